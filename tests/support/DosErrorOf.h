#pragma once

#include <functional>
#include <ostream>

#include "core/dos/DosError.h"

namespace bootdeck {

// Prints an error as its name's number, not as raw bytes, in a failed expectation.
inline void PrintTo(DosErrorNumber error, std::ostream* out) {
  *out << Number(error);
}

namespace testing {

// What an action threw: the DOS error, or none (equal to 0) when it succeeded. It compares
// with an error by name, and with a bare number where a table lists success as 0.
struct ThrownError {
  constexpr ThrownError() = default;
  constexpr ThrownError(int thrown) : number(thrown) {}  // NOLINT: a table's bare number
  constexpr ThrownError(DosErrorNumber thrown) : number(Number(thrown)) {}  // NOLINT: by name
  friend bool operator==(ThrownError, ThrownError) = default;
  friend void PrintTo(ThrownError thrown, std::ostream* out) { *out << thrown.number; }
  int number = 0;
};

inline ThrownError ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const DosError& error) {
    return error.number;
  }
  return {};
}

}  // namespace testing
}  // namespace bootdeck
