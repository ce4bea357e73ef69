#include "core/dos/Flock.h"

#include <sys/file.h>

#include <cerrno>
#include <thread>

namespace bootdeck {

bool Flock(int fd, int operation, bool wait, int& error, bool* waited) {
  using Clock = std::chrono::steady_clock;
  constexpr auto kPoll = std::chrono::milliseconds(5);
  const Clock::time_point deadline = Clock::now() + kLockWait;
  if (waited != nullptr) *waited = false;
  while (::flock(fd, operation | LOCK_NB) != 0) {
    error = errno;
    if (waited != nullptr) *waited = true;
    if ((error != EWOULDBLOCK && error != EINTR) || !wait || Clock::now() >= deadline) {
      return false;
    }
    std::this_thread::sleep_for(kPoll);
  }
  return true;
}

}  // namespace bootdeck
