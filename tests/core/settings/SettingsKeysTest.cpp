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

TEST(SettingsKeys, LabelsAsTheWindowShowsThem) {
  const struct {
    const char* stored;
    const char* shown;
  } cases[] = {{"&3 Drivers", "3 Drivers"},
               {"Net && &Games", "Net & Games"},
               {"DOS &MultiConfig", "DOS MultiConfig"},
               {"Last&", "Last&"},
               {"&&&", "&&"},
               {"", ""}};
  for (const auto& [stored, shown] : cases) {
    EXPECT_EQ(settings::LabelAsShown(QString::fromUtf8(stored)), QString::fromUtf8(shown))
        << stored;
  }
}

}  // namespace
}  // namespace bootdeck
