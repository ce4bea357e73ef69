#include "core/use/BackupPreset.h"

#include <gtest/gtest.h>

#include "core/settings/SettingsKeys.h"
#include "support/TempMachine.h"

namespace bootdeck::testing {
namespace {

// The preset waits for its backup while its label reads empty, whatever else it holds.
TEST(BackupPreset, WantedWhileTheLabelReadsEmpty) {
  const struct {
    const char* ini;
    bool wanted;
  } cases[] = {
      {"", true},
      {"[Button 1]\r\nAutoexec=c:\\A.BAT\r\n", true},
      {"[Button 1]\r\nLabel=   \r\n", true},
      {"[Button 1]\r\nLabel=Mine\r\n", false},
      {"[Button 2]\r\nLabel=Mine\r\n", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ini);
    TempMachine tm;
    tm.PutIni(c.ini);
    ProfileStore profile(tm.profile());
    profile.SetProfileFile(settings::kFileName);
    EXPECT_EQ(BackupPresetWanted(profile, 1), c.wanted);
  }
}

// The live pair is copied, FreeDOS's own where it boots from it, and the preset names the
// copies with today's date; without both live files nothing is written at all.
TEST(BackupPreset, CopiesBothLiveFilesOrNeither) {
  const struct {
    const char* name;
    QStringList environment;
    QStringList files;  // put on drive C, each holding its own name
    const char* autoexecFrom;
    const char* configFrom;
  } cases[] = {
      {"standard pair",
       {},
       {"C:\\AUTOEXEC.BAT", "C:\\CONFIG.SYS"},
       "C:\\AUTOEXEC.BAT",
       "C:\\CONFIG.SYS"},
      {"FreeDOS's own pair",
       {"OS=FreeDOS"},
       {"C:\\AUTOEXEC.BAT", "C:\\CONFIG.SYS", "C:\\FDAUTO.BAT", "C:\\FDCONFIG.SYS"},
       "C:\\FDAUTO.BAT",
       "C:\\FDCONFIG.SYS"},
      {"FreeDOS on the standard config",
       {"OS=FreeDOS"},
       {"C:\\FDAUTO.BAT", "C:\\CONFIG.SYS"},
       "C:\\FDAUTO.BAT",
       "C:\\CONFIG.SYS"},
      {"no config", {}, {"C:\\AUTOEXEC.BAT"}, nullptr, nullptr},
      {"no autoexec", {}, {"C:\\CONFIG.SYS"}, nullptr, nullptr},
      {"FreeDOS's config only", {"OS=FreeDOS"}, {"C:\\FDCONFIG.SYS"}, nullptr, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempMachine tm;
    tm.system.environment = c.environment;
    for (const QString& file : c.files) tm.Put(file, file.toLatin1());

    const std::optional<settings::StoredPreset> backup = MakeBackupCopies(tm.platform(), 1);

    if (c.autoexecFrom == nullptr) {
      EXPECT_FALSE(backup.has_value());
      EXPECT_FALSE(tm.Exists("C:\\AutoExec.BD$"));
      EXPECT_FALSE(tm.Exists("C:\\Config.BD$"));
      continue;
    }
    ASSERT_TRUE(backup.has_value());
    EXPECT_EQ(backup->number, 1);
    EXPECT_EQ(backup->label, "&1 - BD Backup");
    EXPECT_EQ(backup->autoexec, "c:\\AutoExec.BD$");
    EXPECT_EQ(backup->config, "c:\\Config.BD$");
    EXPECT_EQ(backup->description, "BD Backup Dated: 07-04-1994");
    EXPECT_EQ(tm.Get("C:\\AutoExec.BD$"), c.autoexecFrom);
    EXPECT_EQ(tm.Get("C:\\Config.BD$"), c.configFrom);
    EXPECT_TRUE(tm.ui.boxes.isEmpty());
  }
}

// Without the window the backup is stored with the keys its Set stores, once: a preset 1
// already labelled, by the backup or by the user, is left as it is.
TEST(BackupPreset, StoredOnceWithTheWindowsKeys) {
  TempMachine tm;
  tm.Put("C:\\AUTOEXEC.BAT", "@ECHO OFF\r\n");
  tm.Put("C:\\CONFIG.SYS", "FILES=30\r\n");
  ProfileStore profile(tm.profile());
  profile.SetProfileFile(settings::kFileName);

  ASSERT_TRUE(StoreBackupPreset(tm.platform(), profile, 1).has_value());
  const settings::PresetReading stored = settings::ReadStoredPreset(profile, 1);
  ASSERT_TRUE(stored.complete());
  EXPECT_EQ(stored.preset.label, "&1 - BD Backup");
  EXPECT_EQ(stored.preset.autoexec, "c:\\AutoExec.BD$");
  EXPECT_EQ(stored.preset.config, "c:\\Config.BD$");
  EXPECT_EQ(stored.preset.description, "BD Backup Dated: 07-04-1994");

  const QByteArray ini = tm.Ini();
  tm.Put("C:\\AUTOEXEC.BAT", "REM changed\r\n");
  EXPECT_FALSE(StoreBackupPreset(tm.platform(), profile, 1).has_value());
  EXPECT_EQ(tm.Ini(), ini);
  EXPECT_EQ(tm.Get("C:\\AutoExec.BD$"), "@ECHO OFF\r\n");
  EXPECT_TRUE(tm.ui.boxes.isEmpty());
}

}  // namespace
}  // namespace bootdeck::testing
