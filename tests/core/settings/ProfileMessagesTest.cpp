#include "core/settings/ProfileMessages.h"

#include <gtest/gtest.h>

#include "support/ScriptedUserInterface.h"

namespace bootdeck::settings {
namespace {

using testing::ScriptedUserInterface;

TEST(ProfileMessagesTest, NameTheSectionAndTheKeyWithOkAndNoIcon) {
  ScriptedUserInterface ui;
  ShowCouldNotGet(ui, QStringLiteral("Preferences"), QStringLiteral("AutoExit"));
  ShowCouldNotWrite(ui, QStringLiteral("Button 3"), QStringLiteral("Label"));
  ShowCouldNotGetProfileString(ui, QStringLiteral("DefaultPath"));
  ShowCouldNotGetProfile(ui, QStringLiteral("Preferences"), QStringLiteral("EditorArgs"));
  EXPECT_EQ(ui.boxes, (QList<ScriptedUserInterface::Box>{
                          {"Could not get : Preferences:AutoExit", 0, "Bootdeck"},
                          {"Could not write : Button 3:Label", 0, "Bootdeck"},
                          {"Could not get profile string: DefaultPath", 0, "Bootdeck"},
                          {"Could not get profile: Preferences:EditorArgs", 0, "Bootdeck"}}));
}

}  // namespace
}  // namespace bootdeck::settings
