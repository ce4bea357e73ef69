#pragma once

#include <functional>

#include "core/dos/DosError.h"

namespace bootdeck::testing {

// The DOS error number an action throws, or 0 when it succeeds.
inline int ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const DosError& error) {
    return error.number;
  }
  return 0;
}

}  // namespace bootdeck::testing
