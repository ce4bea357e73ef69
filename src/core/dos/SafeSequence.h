#pragma once

#include <functional>

namespace bootdeck {

// Marks writes that must finish, or be rolled back, before the program may end (and each
// wait for a child that runs the event loop, see Process): a request to end that comes
// meanwhile (TerminationSignals) is held until the last such scope is left.
// Scopes nest; only the thread of the event loop makes them.
class SafeSequence {
 public:
  SafeSequence();
  ~SafeSequence();
  SafeSequence(const SafeSequence&) = delete;
  SafeSequence& operator=(const SafeSequence&) = delete;

  // Whether a sequence is under way; safe to call from a signal handler.
  static bool Running();
  // Called once, when the last sequence under way ends next (empty: nothing).
  static void SetWhenFinished(std::function<void()> finished);
};

}  // namespace bootdeck
