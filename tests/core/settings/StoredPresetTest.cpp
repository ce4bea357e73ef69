#include "core/settings/StoredPreset.h"

#include <gtest/gtest.h>

#include "cli/OpenSettings.h"
#include "support/TempMachine.h"

namespace bootdeck::settings {
namespace {

using testing::TempMachine;

QString FailedKey(const PresetReading& reading) {
  return reading.failure ? reading.failure->key : QString();
}

TEST(StoredPresetTest, ReadsTheKeysInOrderWithTheirDefaultsAndStopsAtTheFirstEmptyOne) {
  const struct {
    const char* ini;
    int keysRead;
    const char* failedKey;
    QStringList fields;  // label, autoexec, config, description
  } cases[] = {
      {"[Button 3]\r\nLabel=&3 Games\r\nAutoexec=C:\\G.BAT\r\nConfig=C:\\G.SYS\r\n"
       "Description=Games\r\n",
       4,
       "",
       {"&3 Games", "C:\\G.BAT", "C:\\G.SYS", "Games"}},
      {"", 4, "", {"Preset &3", "(None)", "(None)", ""}},
      {"[Button 3]\r\nLabel=A label longer than twenty\r\n"
       "Description=A description that is longer than forty-three characters\r\n",
       4,
       "",
       {"A label longer than", "(None)", "(None)", "A description that is longer than forty-thr"}},
      {"[Button 3]\r\nAutoexec=\r\nConfig=C:\\G.SYS\r\n", 1, "Autoexec", {"Preset &3", "", "", ""}},
      {"[Button 3]\r\nLabel=\r\n", 0, "Label", {"", "", "", ""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ini);
    TempMachine tm;
    tm.PutIni(c.ini);
    ProfileStore profile(tm.profile());
    profile.SetProfileFile(kFileName);
    const PresetReading reading = ReadStoredPreset(profile, 3);
    EXPECT_EQ(reading.keysRead, c.keysRead);
    EXPECT_EQ(FailedKey(reading), QString::fromLatin1(c.failedKey));
    const StoredPreset& p = reading.preset;
    EXPECT_EQ((QStringList{p.label, p.autoexec, p.config, p.description}), c.fields);
  }
}

TEST(StoredPresetTest, AWholePresetOrTheMessageNamingTheKey) {
  TempMachine tm;
  tm.PutIni("[Button 2]\r\nConfig=\r\n[Button 4]\r\nLabel=&4 Net\r\n");
  ProfileStore profile(tm.profile());
  profile.SetProfileFile(kFileName);
  EXPECT_FALSE(cli::ReadWholePreset(profile, tm.ui, 2));
  EXPECT_EQ(tm.ui.Texts(), QStringList{"Could not get profile string: Button 2:Config"});
  const std::optional<StoredPreset> preset = cli::ReadWholePreset(profile, tm.ui, 4);
  ASSERT_TRUE(preset);
  EXPECT_EQ(preset->number, 4);
  EXPECT_EQ(preset->label, "&4 Net");
  EXPECT_EQ(tm.ui.Texts().size(), 1);
}

// Set mode lets a label be stored empty: the window's load stops at it, a command reads the
// preset with its empty label.
TEST(StoredPresetTest, AnEmptyLabelStopsOnlyTheWindowsLoad) {
  TempMachine tm;
  tm.PutIni("[Button 5]\r\nLabel=\r\nAutoexec=C:\\G.BAT\r\nConfig=C:\\G.SYS\r\n");
  ProfileStore profile(tm.profile());
  profile.SetProfileFile(kFileName);
  EXPECT_EQ(FailedKey(ReadStoredPreset(profile, 5)), "Label");
  const std::optional<StoredPreset> preset = cli::ReadWholePreset(profile, tm.ui, 5);
  ASSERT_TRUE(preset);
  EXPECT_EQ((QStringList{preset->label, preset->autoexec, preset->config}),
            (QStringList{"", "C:\\G.BAT", "C:\\G.SYS"}));
  EXPECT_EQ(tm.ui.Texts(), QStringList());
}

}  // namespace
}  // namespace bootdeck::settings
