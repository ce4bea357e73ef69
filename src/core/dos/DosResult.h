#pragma once

#include <type_traits>
#include <utility>
#include <variant>

#include "core/dos/DosError.h"

namespace bootdeck {

// A file service's value, or the DosError it failed with, for a caller that decides by the
// error and carries on (a missing file compares as empty, say) rather than catching it. It
// has the shape of std::expected<T, DosError>, so that it can become one.
template <typename T>
class DosResult {
 public:
  DosResult(T value) : state_(std::in_place_index<0>, std::move(value)) {}  // NOLINT: as expected
  DosResult(DosError error) : state_(std::in_place_index<1>, std::move(error)) {}  // NOLINT

  bool has_value() const { return state_.index() == 0; }
  explicit operator bool() const { return has_value(); }

  // The value; a failed result throws its error, the one exception of the program.
  const T& value() const& {
    if (!has_value()) throw error();
    return std::get<0>(state_);
  }
  T&& value() && {
    if (!has_value()) throw error();
    return std::get<0>(std::move(state_));
  }
  const T& operator*() const& { return std::get<0>(state_); }
  const T* operator->() const { return &std::get<0>(state_); }

  // Only on a failed result.
  const DosError& error() const { return std::get<1>(state_); }

  template <typename U>
  T value_or(U&& fallback) const& {
    return has_value() ? std::get<0>(state_) : static_cast<T>(std::forward<U>(fallback));
  }

 private:
  std::variant<T, DosError> state_;
};

// Runs action and holds what it returns, or the DosError it throws.
template <typename Action>
auto Attempt(Action&& action) -> DosResult<std::invoke_result_t<Action>> {
  try {
    return std::forward<Action>(action)();
  } catch (const DosError& error) {
    return error;
  }
}

}  // namespace bootdeck
