#include "core/dos/SafeSequence.h"

#include <csignal>
#include <utility>

namespace bootdeck {

namespace {

// Read by the termination signal's handler, which must not arm its deadline meanwhile.
volatile sig_atomic_t depth = 0;
std::function<void()> whenFinished;

}  // namespace

SafeSequence::SafeSequence() {
  depth = depth + 1;
}

SafeSequence::~SafeSequence() {
  depth = depth - 1;
  if (depth != 0 || !whenFinished) return;
  const std::function<void()> finished = std::exchange(whenFinished, {});
  finished();
}

bool SafeSequence::Running() {
  return depth > 0;
}

void SafeSequence::SetWhenFinished(std::function<void()> finished) {
  whenFinished = std::move(finished);
}

}  // namespace bootdeck
