#pragma once

#include <chrono>

namespace bootdeck {

// How long a Bootdeck waits for a lock that another holds before it gives up (and refuses
// with 55, the file being open elsewhere): long enough for another's Use or settings write,
// short enough that a hung holder is told of.
inline constexpr std::chrono::seconds kLockWait{5};

// Takes a flock (LOCK_SH or LOCK_EX) on fd: at once, or, when waiting, polling until
// kLockWait has passed. False, with errno's value in error, when it is not taken. *waited,
// when given, says whether another held it at the first try.
bool Flock(int fd, int operation, bool wait, int& error, bool* waited = nullptr);

}  // namespace bootdeck
