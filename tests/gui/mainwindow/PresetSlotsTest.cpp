#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSignalBlocker>

#include "core/settings/SettingsKeys.h"
#include "gui/mainwindow/MainWindowFixture.h"
#include "gui/setup/SetupDialog.h"

namespace bootdeck::testing {
namespace {

// Presets 2, 3 and 10 described, 4 without a description, the rest never assigned.
const QByteArray kFourPresets =
    "[Button 1]\r\nLabel=&1 - BD Backup\r\nAutoexec=c:\\AutoExec.BD$\r\nConfig=c:\\Config.BD$\r\n"
    "Description=BD Backup Dated: 07-04-1994\r\n"
    "[Button 2]\r\nLabel=&Network\r\nAutoexec=C:\\CFG\\NET.BAT\r\nConfig=C:\\CFG\\NET.SYS\r\n"
    "Description=Network\r\n"
    "[Button 3]\r\nLabel=&Games\r\nAutoexec=C:\\CFG\\GAME.BAT\r\nConfig=C:\\CFG\\GAME.SYS\r\n"
    "Description=Games\r\n"
    "[Button 4]\r\nLabel=Plain\r\nAutoexec=(None)\r\nConfig=C:\\CFG\\NET.SYS\r\n"
    "[Button 10]\r\nLabel=Ten\r\nAutoexec=C:\\CFG\\NET.BAT\r\nConfig=C:\\CFG\\NET.SYS\r\n"
    "Description=Tenth\r\n";

class PresetSlotsTest : public MainWindowTest {
 protected:
  void SetUp() override {
    for (const char* file : {"C:\\CFG\\NET.BAT", "C:\\CFG\\NET.SYS", "C:\\CFG\\GAME.BAT",
                             "C:\\CFG\\GAME.SYS", "C:\\AutoExec.BD$", "C:\\Config.BD$"}) {
      tm.Put(file, "REM\r\n");
    }
  }
  QByteArray Section(int n) const {
    const QByteArray ini = tm.Ini();
    const QByteArray header = "[Button " + QByteArray::number(n) + "]\r\n";
    const qsizetype start = ini.indexOf(header);
    if (start < 0) return {};
    const qsizetype end = ini.indexOf("\r\n[", start + 1);
    return ini.mid(start + header.size(), end < 0 ? -1 : end + 2 - start - header.size());
  }
  void TypeIntoSetBoxes(const QString& label, const QString& description) {
    c().setBox->setChecked(true);
    c().labelEntry->setText(label);
    c().descriptionEntry->setText(description);
  }
};

TEST_F(PresetSlotsTest, ListAndCaptionsAreBuiltFromTheSettings) {
  tm.PutIni(kFourPresets +
            "[Button 5]\r\nLabel=A label of 25 characters\r\n"
            "[Button 6]\r\nDescription=(deleted)\r\n");
  Start();
  EXPECT_EQ(PresetEntries(),
            QStringList({"(None)", "BD Backup Dated: 07-04-1994", "Network", "Games", "Tenth"}));
  EXPECT_EQ(Element(2)->text(), "&Network");
  EXPECT_EQ(Element(2)->accessibleName(), "Network");  // a screen reader hears no marker
  EXPECT_EQ(Element(5)->text(), "A label of 25 charac");
  EXPECT_EQ(Element(6)->text(), "Preset &6");
  EXPECT_EQ(Element(9)->text(), "Preset &9");
  EXPECT_EQ(Element(10)->text(), "Ten");
  EXPECT_TRUE(Element(11)->isHidden());
}

TEST_F(PresetSlotsTest, SelectingAPresetLoadsItsFieldsAndListEntry) {
  tm.PutIni(kFourPresets);
  Start();
  Element(3)->click();
  EXPECT_EQ(SelectedPreset(), 3);
  EXPECT_EQ(c().labelField->caption(), "&Games");
  EXPECT_EQ(c().autoexecField->caption(), "C:\\CFG\\GAME.BAT");
  EXPECT_EQ(c().configField->caption(), "C:\\CFG\\GAME.SYS");
  EXPECT_EQ(c().presetList->currentText(), "Games");

  Element(4)->click();  // no description: the list shows "(None)"
  EXPECT_EQ(c().autoexecField->caption(), "(None)");
  EXPECT_EQ(c().presetList->currentText(), "(None)");

  c().presetList->setCurrentIndex(0);
  emit c().presetList->activated(0);  // the user picks "(None)"
  EXPECT_EQ(SelectedPreset(), 0);
  EXPECT_TRUE(Element(0)->isChecked());
  EXPECT_EQ(c().configField->caption(), "C:\\CFG\\NET.SYS");  // the fields keep their captions
  EXPECT_TRUE(tm.ui.boxes.isEmpty()) << tm.ui.Texts().join('|').toStdString();
}

TEST_F(PresetSlotsTest, AMissingPresetFileIsNamedAndTheOtherStillChecked) {
  tm.PutIni(kFourPresets +
            "[Button 7]\r\nAutoexec=c:\\gone\\auto.bat\r\nConfig=C:\\CFG\\MISSING.SYS\r\n");
  Start();
  Element(7)->click();
  const QString tail =
      " could not be located. \nYou must re-Set this preset button in order to Use it.";
  EXPECT_EQ(tm.ui.boxes,
            (QList<ScriptedUserInterface::Box>{
                {"The file C:\\GONE\\AUTO.BAT" + tail, MsgBoxFlag::kStop, "Bootdeck"},
                {"The file C:\\CFG\\MISSING.SYS" + tail, MsgBoxFlag::kStop, "Bootdeck"}}));
  EXPECT_EQ(c().autoexecField->caption(), "c:\\gone\\auto.bat");
  EXPECT_EQ(c().labelField->caption(), "Preset &7");
}

TEST_F(PresetSlotsTest, SetStoresTheFieldsOnTheClickedButton) {
  tm.PutIni(kFourPresets);
  Start();
  Element(2)->click();  // fields from preset 2
  TypeIntoSetBoxes("&Office", "Office work");
  EXPECT_TRUE(InSetMode());
  EXPECT_EQ(SelectedPreset(), 0);
  EXPECT_TRUE(c().labelField->isHidden());
  EXPECT_FALSE(c().descriptionEntry->isHidden());

  Element(5)->click();
  EXPECT_FALSE(InSetMode());
  EXPECT_EQ(SelectedPreset(), 5);
  EXPECT_EQ(Section(5),
            "Label=&Office\r\nAutoexec=C:\\CFG\\NET.BAT\r\nConfig=C:\\CFG\\NET.SYS\r\n"
            "Description=Office work\r\n");
  EXPECT_EQ(Element(5)->text(), "&Office");
  EXPECT_EQ(PresetEntries(), QStringList({"(None)", "BD Backup Dated: 07-04-1994", "Network",
                                          "Games", "Office work", "Tenth"}));
  EXPECT_EQ(c().presetList->currentText(), "Office work");
}

TEST_F(PresetSlotsTest, SetWhileAPresetIsSelectedStoresItOnTheSameButton) {
  tm.PutIni(kFourPresets);
  Start();
  Element(3)->click();
  TypeIntoSetBoxes("&Games 2", "Games again");
  Element(3)->click();  // Set selected Manual first, so this click stores
  EXPECT_EQ(SelectedPreset(), 3);
  EXPECT_TRUE(Section(3).contains("Label=&Games 2\r\n"));
  EXPECT_EQ(PresetEntries().at(3), "Games again");  // replaced in place
  EXPECT_EQ(c().presetList->currentIndex(), 3);
}

TEST_F(PresetSlotsTest, SetIntoTheMultiConfigButtonIsRefused) {
  tm.PutIni(kFourPresets +
            "[Button 11]\r\nLabel=DOS &MultiConfig\r\nAutoexec=C:\\CFG\\NET.BAT\r\n"
            "Config=C:\\CFG\\NET.SYS\r\nDescription=Multi\r\n");
  Start();
  ASSERT_FALSE(Element(11)->isHidden());
  const QByteArray before = tm.Ini();
  TypeIntoSetBoxes("X", "Y");
  Element(11)->click();
  EXPECT_EQ(tm.ui.boxes, (QList<ScriptedUserInterface::Box>{
                             {"Sorry, this button is reserved.", MsgBoxFlag::kStop, "Bootdeck"}}));
  EXPECT_EQ(SelectedPreset(), 0);
  EXPECT_TRUE(Element(0)->isChecked());
  EXPECT_EQ(tm.Ini(), before);
}

TEST_F(PresetSlotsTest, UncheckingSetStoresNothing) {
  tm.PutIni(kFourPresets);
  Start();
  const QByteArray before = tm.Ini();
  TypeIntoSetBoxes("Typed", "Never stored");
  c().setBox->setChecked(false);
  EXPECT_EQ(c().labelField->caption(), "Typed");
  EXPECT_FALSE(c().labelField->isHidden());
  EXPECT_TRUE(c().labelEntry->isHidden());
  EXPECT_EQ(SelectedPreset(), 0);
  EXPECT_EQ(tm.Ini(), before);
}

// The Setup command selects the startup preset again. In Set mode that selection must load
// the preset, not store the fields over it unasked.
TEST_F(PresetSlotsTest, TheSetupCommandInSetModeLoadsThePresetItSelects) {
  tm.PutIni(kFourPresets);
  Start();
  Element(2)->click();
  TypeIntoSetBoxes("Typed", "Never stored");
  const QByteArray games = Section(3);
  tm.ui.WhileModal([](QDialog& form) {
    const SetupDialogControls& setup = static_cast<SetupDialog&>(form).controls();
    setup.defaultConfigList->setCurrentIndex(3);  // "Games": preset 3 becomes the startup preset
    setup.okButton->click();
  });
  c().setupButton->click();
  EXPECT_EQ(Section(3), games);
  EXPECT_FALSE(InSetMode());
  EXPECT_EQ(SelectedPreset(), 3);
  EXPECT_EQ(c().labelField->caption(), "&Games");
  EXPECT_EQ(c().autoexecField->caption(), "C:\\CFG\\GAME.BAT");
  EXPECT_EQ(c().presetList->currentText(), "Games");
}

// The dialog left the startup preset at Manual, the preset of Set mode: nothing is selected
// anew, so Set mode, the entry boxes and what was typed into them all stay.
TEST_F(PresetSlotsTest, SetModeSurvivesASetupThatKeepsManual) {
  const std::pair<const char*, bool> closings[] = {{"Cancel", false}, {"Ok", true}};
  for (const auto& [closing, ok] : closings) {
    SCOPED_TRACE(closing);
    tm.PutIni(kFourPresets);
    Start();
    Element(2)->click();
    TypeIntoSetBoxes("Typed", "Kept");
    const QByteArray network = Section(2);
    tm.ui.WhileModal([ok = ok](QDialog& form) {
      const SetupDialogControls& setup = static_cast<SetupDialog&>(form).controls();
      (ok ? setup.okButton : setup.cancelButton)->click();
    });
    c().setupButton->click();
    EXPECT_TRUE(InSetMode());
    EXPECT_EQ(SelectedPreset(), 0);
    EXPECT_FALSE(c().labelEntry->isHidden());
    EXPECT_FALSE(c().descriptionEntry->isHidden());
    EXPECT_EQ(c().labelEntry->text(), "Typed");
    EXPECT_EQ(c().descriptionEntry->text(), "Kept");
    EXPECT_EQ(Section(2), network);
    Element(4)->click();  // the Set goes on as if the dialog had never opened
    EXPECT_EQ(Section(4),
              "Label=Typed\r\nAutoexec=C:\\CFG\\NET.BAT\r\nConfig=C:\\CFG\\NET.SYS\r\n"
              "Description=Kept\r\n");
    window.reset();
  }
}

TEST_F(PresetSlotsTest, ClearFreesPresetsAndRebuildsTheList) {
  tm.PutIni(kFourPresets);
  Start();
  for (int n : {2, 3, 10}) {
    SCOPED_TRACE(n);
    Element(n)->click();
    c().clearButton->click();
    EXPECT_EQ(SelectedPreset(), n);
    EXPECT_EQ(Section(n), "Label=" + settings::DefaultPresetLabel(n).toLatin1() +
                              "\r\nAutoexec=(None)\r\nConfig=(None)\r\nDescription=(Deleted)\r\n");
    EXPECT_EQ(Element(n)->text(), settings::DefaultPresetLabel(n));
    EXPECT_EQ(c().presetList->currentText(), "(None)");
  }
  EXPECT_EQ(PresetEntries(), QStringList({"(None)", "BD Backup Dated: 07-04-1994"}));
}

TEST_F(PresetSlotsTest, ClearOfManualEmptiesTheFieldsOnly) {
  tm.PutIni(kFourPresets);
  Start();
  Element(2)->click();
  Element(0)->click();
  const QByteArray before = tm.Ini();
  c().clearButton->click();
  EXPECT_EQ(c().labelField->caption(), "(None)");
  EXPECT_EQ(c().autoexecField->caption(), "(None)");
  EXPECT_EQ(c().configField->caption(), "(None)");
  EXPECT_EQ(tm.Ini(), before);
}

TEST_F(PresetSlotsTest, ClearOfTheMultiConfigPresetHidesItAndSelectsPresetOne) {
  tm.PutIni(kFourPresets +
            "[Button 11]\r\nLabel=DOS &MultiConfig\r\nAutoexec=C:\\CFG\\NET.BAT\r\n"
            "Config=C:\\CFG\\NET.SYS\r\nDescription=Multi\r\n"
            "[Preferences]\r\nPreset=11\r\n");
  Start();
  ASSERT_EQ(SelectedPreset(), 11);
  EXPECT_EQ(PresetEntries().last(), "Multi");
  c().clearButton->click();
  EXPECT_TRUE(Element(11)->isHidden());
  EXPECT_FALSE(PresetEntries().contains("Multi"));
  EXPECT_EQ(SelectedPreset(), 1);
  EXPECT_EQ(Section(11),
            "Label=Preset 11\r\nAutoexec=(None)\r\nConfig=(None)\r\n"
            "Description=(Deleted)\r\n");
  // The next start lists no entry for the hidden element.
  Start();
  EXPECT_FALSE(PresetEntries().contains("(Deleted)"));
  EXPECT_TRUE(Element(11)->isHidden());
}

struct StartupPresetCase {
  const char* ini;
  DosVersion version;
  int selected;
  bool multiConfigShown;
  bool multiConfigListed;
};

TEST_F(PresetSlotsTest, TheStartupPresetComesFromTheSettings) {
  const QByteArray multi =
      "[Button 11]\r\nLabel=DOS &MultiConfig\r\nAutoexec=C:\\CFG\\NET.BAT\r\n"
      "Config=C:\\CFG\\NET.SYS\r\nDescription=Multi\r\n";
  const StartupPresetCase cases[] = {
      {"Preset= 3", {6, 22}, 3, false, false}, {"Preset=3", {6, 22}, 3, false, false},
      {"Preset=11", {6, 22}, 1, false, false},  // slot 11 undefined
      {"Preset=42", {6, 22}, 0, false, false},  // no such element: Manual
      {"Preset=-1", {6, 22}, 0, false, false},
  };
  for (const StartupPresetCase& test : cases) {
    SCOPED_TRACE(test.ini);
    tm.PutIni(kFourPresets + "[Preferences]\r\n" + test.ini + "\r\n");
    tm.system.version = test.version;
    Start();
    EXPECT_EQ(SelectedPreset(), test.selected);
    EXPECT_TRUE(Element(test.selected)->isChecked());
  }
  const StartupPresetCase multiCases[] = {
      {"Preset=11", {6, 22}, 11, true, true},
      {"Preset=11", {5, 0}, 11, true, false},  // MS-DOS 5: shown but not listed
  };
  for (const StartupPresetCase& test : multiCases) {
    SCOPED_TRACE(test.version.Text().toStdString());
    tm.PutIni(kFourPresets + multi + "[Preferences]\r\n" + test.ini + "\r\n");
    tm.system.version = test.version;
    Start();
    EXPECT_EQ(SelectedPreset(), test.selected);
    EXPECT_EQ(!Element(11)->isHidden(), test.multiConfigShown);
    EXPECT_EQ(PresetEntries().contains("Multi"), test.multiConfigListed);
  }
}

TEST_F(PresetSlotsTest, FirstStartBacksUpTheLiveFilesOnPresetOne) {
  PutLiveFiles();
  Start();
  EXPECT_EQ(tm.Get("C:\\AutoExec.BD$"), tm.Get("C:\\AUTOEXEC.BAT"));
  EXPECT_EQ(tm.Get("C:\\Config.BD$"), tm.Get("C:\\CONFIG.SYS"));
  EXPECT_EQ(Section(1),
            "Label=&1 - BD Backup\r\nAutoexec=c:\\AutoExec.BD$\r\n"
            "Config=c:\\Config.BD$\r\nDescription=BD Backup Dated: 07-04-1994\r\n");
  EXPECT_EQ(SelectedPreset(), 1);
  EXPECT_TRUE(Element(1)->isChecked());
  EXPECT_EQ(Element(1)->text(), "&1 - BD Backup");
  EXPECT_EQ(c().presetList->currentText(), "BD Backup Dated: 07-04-1994");
  EXPECT_FALSE(InSetMode());
  EXPECT_TRUE(tm.ui.boxes.isEmpty()) << tm.ui.Texts().join('|').toStdString();

  // The second start makes no backup, even when the live files have changed.
  tm.Put("C:\\AUTOEXEC.BAT", "changed");
  Start();
  EXPECT_NE(tm.Get("C:\\AutoExec.BD$"), "changed");
}

// A backup is of both live files or of neither: half a backup leaves the slot free, and the
// next start would copy a changed AUTOEXEC.BAT over the only copy of the original.
TEST_F(PresetSlotsTest, BacksUpBothLiveFilesOrNeither) {
  enum class Config { kMissing, kFile, kFolder, kFailsWhileRead };
  const struct {
    const char* name;
    bool autoexec;  // whether C:\AUTOEXEC.BAT is there
    Config config;
  } cases[] = {
      {"no CONFIG.SYS", true, Config::kMissing},
      {"no AUTOEXEC.BAT", false, Config::kFile},
      {"CONFIG.SYS a folder", true, Config::kFolder},
      {"CONFIG.SYS fails while read", true, Config::kFailsWhileRead},
  };
  const QString autoexecHost = tm.machine().HostPath("C:\\AUTOEXEC.BAT");
  const QString configHost = tm.machine().HostPath("C:\\CONFIG.SYS");
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    QFile::remove(autoexecHost);
    QFile::remove(configHost);
    QDir().rmdir(configHost);
    tm.Put("C:\\AutoExec.BD$", "REM\r\n");
    tm.Put("C:\\Config.BD$", "REM\r\n");
    if (test.autoexec) tm.Put("C:\\AUTOEXEC.BAT", "@ECHO OFF\r\n");
    if (test.config == Config::kFile) tm.Put("C:\\CONFIG.SYS", "FILES=30\r\n");
    if (test.config == Config::kFolder) QDir().mkpath(configHost);
    // Reading this file fails part-way with EIO (nothing is mapped at address 0); links may
    // lead there once the machine lets them.
    tm.machine().SetLinkFolders({QStringLiteral("/proc/self")});
    if (test.config == Config::kFailsWhileRead) QFile::link("/proc/self/mem", configHost);
    const QStringList entries = QDir(tm.DriveC()).entryList(QDir::AllEntries | QDir::Hidden);

    Start();

    EXPECT_EQ(tm.Get("C:\\AutoExec.BD$"), "REM\r\n");  // the earlier copies stay as they were
    EXPECT_EQ(tm.Get("C:\\Config.BD$"), "REM\r\n");
    EXPECT_EQ(QDir(tm.DriveC()).entryList(QDir::AllEntries | QDir::Hidden), entries);
    EXPECT_FALSE(tm.Ini().contains("[Button 1]"));
    EXPECT_TRUE(tm.ui.boxes.isEmpty());
  }
}

TEST_F(PresetSlotsTest, NoBackupWithoutLiveFilesAndNoMessage) {
  Start();
  EXPECT_EQ(c().autoexecField->caption(), "c:\\AutoExec.BD$");
  EXPECT_EQ(SelectedPreset(), 0);
  EXPECT_FALSE(tm.Ini().contains("[Button 1]"));
  EXPECT_TRUE(tm.ui.boxes.isEmpty());
}

}  // namespace
}  // namespace bootdeck::testing
