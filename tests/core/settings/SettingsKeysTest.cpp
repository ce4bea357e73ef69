#include <gtest/gtest.h>

#include "core/settings/SettingsKeys.h"

namespace bootdeck {
namespace {

TEST(SettingsKeys, NamesPresetSectionsAndDefaultLabels) {
  EXPECT_EQ(settings::PresetSection(3), "Button 3");
  EXPECT_EQ(settings::DefaultPresetLabel(9), "Preset &9");
  EXPECT_EQ(settings::DefaultPresetLabel(10), "Preset 10");
  EXPECT_EQ(settings::DefaultPresetLabel(11), "Preset 11");
  EXPECT_EQ(settings::MainWindowNumber(3), " 3");
  EXPECT_EQ(settings::MainWindowNumber(0), " 0");
  EXPECT_EQ(settings::MainWindowNumber(-2), "-2");
}

}  // namespace
}  // namespace bootdeck
