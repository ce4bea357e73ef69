#include "core/settings/ConfirmPreference.h"

#include <gtest/gtest.h>

#include "support/TempMachine.h"

namespace bootdeck::settings {
namespace {

using testing::TempMachine;

// Only "No" turns the questions off; anything else, an absent key too, keeps them; an empty
// value cannot be read and is told.
TEST(ConfirmPreferenceTest, OnlyNoTurnsTheQuestionsOff) {
  const struct {
    const char* ini;
    std::optional<bool> confirm;
    QStringList boxes;
  } cases[] = {
      {"[Preferences]\r\nConfirm=No\r\n", false, {}},
      {"[Preferences]\r\nConfirm= nO \r\n", false, {}},
      {"[Preferences]\r\nConfirm=Yes\r\n", true, {}},
      {"[Preferences]\r\nConfirm=Off\r\n", true, {}},
      {"[Preferences]\r\nConfirm=Nope\r\n", true, {}},  // cut to "Nop"
      {"[Preferences]\r\n", true, {}},
      {"[Preferences]\r\nConfirm=\r\n", std::nullopt, {"Could not get : Preferences:Confirm"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ini);
    TempMachine tm;
    tm.PutIni(c.ini);
    ProfileStore profile(tm.profile(), tm.ui);
    profile.SetProfileFile(kFileName);
    EXPECT_EQ(ReadConfirmPreference(profile, tm.ui), c.confirm);
    EXPECT_EQ(tm.ui.Texts(), c.boxes);
  }
}

}  // namespace
}  // namespace bootdeck::settings
