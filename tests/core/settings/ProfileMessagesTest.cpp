#include "core/settings/ProfileMessages.h"

#include <gtest/gtest.h>

#include "support/ScriptedUserInterface.h"

namespace bootdeck::settings {
namespace {

using testing::ScriptedUserInterface;
using Box = ScriptedUserInterface::Box;

TEST(ProfileMessagesTest, EachWordingNamesTheSectionAndTheKeyWithOkAndNoIcon) {
  const SettingsFailure autoExit{SettingsAccess::kReadText, "Preferences", "AutoExit"};
  const SettingsFailure label{SettingsAccess::kWrite, "Button 3", "Label"};
  const struct {
    SettingsFailure failure;
    FailureWording wording;
    const char* text;
  } cases[] = {
      {autoExit, FailureWording::kGet, "Could not get : Preferences:AutoExit"},
      {label, FailureWording::kWrite, "Could not write : Button 3:Label"},
      {{SettingsAccess::kReadNumber, "Preferences", "EditorArgs"},
       FailureWording::kGetProfile,
       "Could not get profile: Preferences:EditorArgs"},
      {{SettingsAccess::kReadText, "Preferences", "DefaultPath"},
       FailureWording::kGetProfileStringKey,
       "Could not get profile string: DefaultPath"},
      {{SettingsAccess::kReadText, "Button 2", "Config"},
       FailureWording::kGetProfileString,
       "Could not get profile string: Button 2:Config"},
      {{SettingsAccess::kWrite, "Button 11", "Label"},
       FailureWording::kWriteProfileString,
       "Could not write profile string: Button 11:Label"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    ScriptedUserInterface ui;
    ReportSettingsFailure(ui, c.failure, c.wording);
    EXPECT_EQ(ui.boxes, (QList<Box>{{c.text, 0, "Bootdeck"}}));
    EXPECT_EQ(ui.beeps, 0);
  }
}

// A refused access beeps and says which access was refused, in a box of its own before the
// failure's message; a reader without a message of its own tells only the refusal.
TEST(ProfileMessagesTest, ARefusalBeepsAndIsToldFirst) {
  const struct {
    SettingsAccess access;
    const char* refusal;
  } cases[] = {
      {SettingsAccess::kReadNumber, "Application name not specified in getprofileint"},
      {SettingsAccess::kReadText, "Application name not specified in getprofilestring"},
      {SettingsAccess::kWrite, "Application name not specified in writeprofilestring"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.refusal);
    const SettingsFailure failure{c.access, "Preferences", "Editor", true};
    ScriptedUserInterface ui;
    ReportSettingsFailure(ui, failure, FailureWording::kGet);
    EXPECT_EQ(ui.beeps, 1);
    EXPECT_EQ(ui.boxes, (QList<Box>{{c.refusal, 48, "ERROR"},
                                    {"Could not get : Preferences:Editor", 0, "Bootdeck"}}));
    ui.Clear();
    ReportRefusal(ui, failure);
    EXPECT_EQ(ui.beeps, 1);
    EXPECT_EQ(ui.boxes, (QList<Box>{{c.refusal, 48, "ERROR"}}));
    ui.Clear();
    ReportRefusal(ui, SettingsFailure{c.access, "Preferences", "Editor", false});
    EXPECT_EQ(ui.beeps, 0);
    EXPECT_TRUE(ui.boxes.isEmpty());
  }
}

}  // namespace
}  // namespace bootdeck::settings
