#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <ostream>
#include <string>
#include <type_traits>

namespace bootdeck::testing {

// The name of one case of a table of cases: its `name`, text or QString.
template <typename Case>
std::string CaseNameOf(const Case& one) {
  if constexpr (std::is_same_v<std::decay_t<decltype(one.name)>, QString>) {
    return one.name.toStdString();
  } else {
    return std::string(one.name);
  }
}

// Names each instance of a parameterised test after its case, as the last argument of
// INSTANTIATE_TEST_SUITE_P. (A lambda there would shadow the macro's own parameter.)
struct CaseName {
  template <typename Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& instance) const {
    return CaseNameOf(instance.param);
  }
};

// gtest prints a case it cannot print as its bytes; it finds this one beside the case type
// once the test file says `using ::bootdeck::testing::PrintTo;` in the case's namespace.
template <typename Case>
requires requires(const Case& one) {
  one.name;
}
void PrintTo(const Case& one, std::ostream* out) {
  *out << CaseNameOf(one);
}

}  // namespace bootdeck::testing
