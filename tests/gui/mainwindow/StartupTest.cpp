#include <gtest/gtest.h>

#include "gui/mainwindow/MainWindowFixture.h"

namespace bootdeck::testing {
namespace {

using StartupTest = MainWindowTest;

TEST_F(StartupTest, FirstStartWithoutSettingsFileUsesTheDefaults) {
  MainWindow& w = Start();
  EXPECT_EQ(w.windowTitle(), "Bootdeck");
  EXPECT_EQ(c().directoryList->path(), "C:\\");
  EXPECT_EQ(c().driveList->drive(), "c:");
  EXPECT_EQ(c().filterField->text(), "auto*.*;con*.*;*.bat;*.sys");
  EXPECT_EQ(c().fileList->pattern(), "auto*.*;con*.*;*.bat;*.sys");
  EXPECT_TRUE(w.confirm());
  EXPECT_FALSE(w.autoExit());
  EXPECT_EQ(w.fileSelect(), FileSelectMode::kDrag);
  EXPECT_EQ(w.presets().currentPreset(), 0);  // no live files: no backup preset either
  EXPECT_EQ(w.lineFeed(), "\n");
  EXPECT_TRUE(tm.ui.boxes.isEmpty()) << tm.ui.Texts().join('|').toStdString();
}

TEST_F(StartupTest, FirstCloseWritesTheEightPreferencesInOrder) {
  tm.Put("C:\\CONFIGS\\AUTONET.BAT", "x");
  tm.PutIni("[Preferences]\r\nDefaultPath=C:\\CONFIGS\r\n");
  Start();
  Close();
  EXPECT_EQ(tm.Ini(),
            "[Preferences]\r\n"
            "DefaultPath=C:\\CONFIGS\r\n"
            "DefaultFilter=auto*.*;con*.*;*.bat;*.sys\r\n"
            "Editor=NotePad.Exe\r\n"
            "EditorArgs= 1\r\n"
            "Preset= 0\r\n"
            "Confirm=Yes\r\n"
            "AutoExit=No\r\n"
            "FileSelect=Drag\r\n");
}

struct PreferenceCase {
  const char* ini;
  bool confirm;
  bool autoExit;
  FileSelectMode fileSelect;
  const char* message;  // "" for none
};

TEST_F(StartupTest, EachPreferenceIsReadByTheMainWindowsOwnRule) {
  const PreferenceCase cases[] = {
      {"Confirm=no\r\nAutoExit=yes\r\nFileSelect=click", false, true, FileSelectMode::kClick, ""},
      {"Confirm=Maybe\r\nAutoExit=Y\r\nFileSelect=DblClick", true, false, FileSelectMode::kDrag,
       ""},
      {"Confirm=  No  \r\nAutoExit=YESS\r\nFileSelect=CLICKS", false, true, FileSelectMode::kClick,
       ""},  // cut to 3 and 5 characters
      // A failed read ends the loading: the later flags keep their initial values.
      {"Confirm=\r\nAutoExit=Yes", false, false, FileSelectMode::kClick,
       "Could not get : Preferences:Confirm"},
      {"Confirm=No\r\nAutoExit=   \r\n", false, false, FileSelectMode::kClick,
       "Could not get : Preferences:AutoExit"},
      {"FileSelect=\"\"", true, false, FileSelectMode::kClick,
       "Could not get : Preferences:FileSelect"},
  };
  for (const PreferenceCase& test : cases) {
    SCOPED_TRACE(test.ini);
    tm.ui.Clear();
    tm.PutIni(QByteArray("[Preferences]\r\n") + test.ini + "\r\n[Button 1]\r\nLabel=x\r\n");
    MainWindow& w = Start();
    EXPECT_EQ(w.confirm(), test.confirm);
    EXPECT_EQ(w.autoExit(), test.autoExit);
    EXPECT_EQ(w.fileSelect(), test.fileSelect);
    EXPECT_EQ(tm.ui.Texts().join('|'), test.message);
  }
}

struct DosCase {
  QStringList environment;
  DosVersion version;
  const char* osName;
  int dosVersion;
  bool versionSet = false;  // the version is the machine's own, not the platform's default
};

TEST_F(StartupTest, DetectsTheDosKindFromTheEnvironmentAndTheVersion) {
  const DosCase cases[] = {
      {{"PATH=C:\\DOS"}, {6, 22}, "MSDOS", 6},
      {{"PATH=C:\\DOS"}, {5, 0}, "MSDOS", 5},
      {{"PATH=C:\\DOS", "OS=NWDOS"}, {6, 0}, "NWDOS", 7},
      {{"OS=NWDOS7"}, {5, 0}, "NWDOS", 7},
      {{"os=nwdos"}, {6, 22}, "MSDOS", 6},
      {{"", "OS=NWDOS"}, {6, 22}, "MSDOS", 6},  // the search stops at the first empty string
      // FreeDOS reports 7.10 unless the machine sets a version of its own.
      {{"PATH=C:\\FDOS\\BIN", "OS=FreeDOS"}, {6, 22}, "FREEDOS", 7},
      {{"OS=FREEDOS"}, {5, 0}, "FREEDOS", 5, true},
      {{"OS=FreeDOS 1.3"}, {6, 22}, "FREEDOS", 7},
      {{"OS=NWDOS", "OS=FreeDOS"}, {6, 22}, "NWDOS", 7},  // the first marker found counts
      {{"OS=freedos"}, {6, 22}, "MSDOS", 6},
      {{"OS=FreeDos"}, {6, 22}, "MSDOS", 6},
  };
  for (const DosCase& test : cases) {
    SCOPED_TRACE(test.environment.join(',').toStdString());
    tm.system.environment = test.environment;
    tm.system.version = test.version;
    tm.system.versionSet = test.versionSet;
    MainWindow& w = Start();
    EXPECT_EQ(w.dos().OsName(), test.osName);
    EXPECT_EQ(w.dos().dosVersion, test.dosVersion);
  }
}

struct PathCase {
  const char* defaultPath;
  const char* defaultFilter;
  const char* dir;
  const char* drive;
  const char* filter;
  const char* message;  // "" when the path can be shown
};

TEST_F(StartupTest, DefaultPathAndFilterFromTheSettingsStayOnTheMachinesDrives) {
  tm.Put("C:\\CONFIGS\\A.BAT", "x");
  const PathCase cases[] = {
      {"C:\\CONFIGS", "*.bat;*.sys;", "C:\\CONFIGS", "c:", "*.bat;*.sys ", ""},
      {"c:\\configs", "*.BAT", "C:\\CONFIGS", "c:", "*.BAT", ""},
      {"\\CONFIGS", "*.*", "C:\\CONFIGS", "c:", "*.*", ""},
      {"C:\\..\\..\\..", "*.*", "C:\\", "c:", "*.*", ""},
      {"Q:\\X", "*.*", "C:\\", "c:", "*.*", "Cannot open Q:\\X - Device unavailable."},
      {"C:\\NOWHERE", "*.*", "C:\\", "c:", "*.*", "Cannot open C:\\NOWHERE - Path not found."},
      {"D:\\GAMES", "*.*", "D:\\GAMES", "d:", "*.*", ""},
      // On a drive of its own too, the lists stay where they were.
      {"D:\\GONE", "*.*", "C:\\", "c:", "*.*", "Cannot open D:\\GONE - Path not found."},
  };
  tm.MapDrive('D');
  tm.Put("D:\\GAMES\\B.BAT", "x");
  for (const PathCase& test : cases) {
    SCOPED_TRACE(test.defaultPath);
    tm.ui.Clear();
    tm.PutIni(QByteArray("[Preferences]\r\nDefaultPath=") + test.defaultPath +
              "\r\nDefaultFilter=" + test.defaultFilter + "\r\n[Button 1]\r\nLabel=x\r\n");
    Start();
    EXPECT_EQ(c().directoryList->path(), test.dir);
    EXPECT_EQ(c().fileList->path(), test.dir);
    EXPECT_EQ(c().driveList->drive(), test.drive);
    EXPECT_EQ(c().filterField->text(), test.filter);
    EXPECT_EQ(tm.ui.Texts().join('|'), test.message);
  }
}

TEST_F(StartupTest, EmptyPathAndFilterSettingsAreReportedAndTheProgramGoesOn) {
  tm.PutIni("[Preferences]\r\nDefaultPath=\r\nDefaultFilter=  \r\n[Button 1]\r\nLabel=x\r\n");
  Start();
  EXPECT_EQ(tm.ui.Texts(), QStringList({"Could not get profile string: DefaultPath",
                                        "Could not get profile string: DefaultFilter"}));
  EXPECT_EQ(c().directoryList->path(), "C:\\");
  EXPECT_EQ(c().driveList->drive(), "c:");
}

TEST_F(StartupTest, AFailedSaveStopsAtItsKeyAndTheWindowStillCloses) {
  for (const char* editorArgs : {"0", "abc"}) {
    SCOPED_TRACE(editorArgs);
    tm.ui.Clear();
    const QByteArray ini = QByteArray("[Button 1]\r\nLabel=x\r\n[Preferences]\r\nEditorArgs=") +
                           editorArgs + "\r\nConfirm=no\r\n";
    tm.PutIni(ini);
    Start();
    Close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(tm.ui.Texts(), QStringList{"Could not write : Preferences:EditorArgs"});
    const QByteArray written = tm.Ini();
    EXPECT_TRUE(written.contains("Editor=NotePad.Exe\r\n"));
    EXPECT_FALSE(written.contains("Preset="));
    EXPECT_TRUE(written.contains("Confirm=no\r\n"));  // not saved over
    EXPECT_FALSE(written.contains("FileSelect="));
  }
}

TEST_F(StartupTest, TheEditorAndTheSelectedPresetSurviveAClose) {
  const QByteArray editor = "C:\\TOOLS\\EDITORS\\BIGEDIT\\BIN\\EDIT.EXE /A /B /C";
  tm.Put("C:\\CFG\\A.BAT", "a");
  tm.Put("C:\\CFG\\A.SYS", "a");
  tm.PutIni("[Preferences]\r\nEditor=" + editor +
            "\r\nPreset=3\r\n"
            "[Button 1]\r\nLabel=x\r\n"
            "[Button 3]\r\nLabel=Three\r\nAutoexec=C:\\CFG\\A.BAT\r\nConfig=C:\\CFG\\A.SYS\r\n");
  for (int start = 0; start < 2; ++start) {
    EXPECT_EQ(Start().presets().currentPreset(), 3);
    Close();
  }
  EXPECT_TRUE(tm.Ini().contains("Editor=" + editor + "\r\n"));
  EXPECT_TRUE(tm.Ini().contains("Preset= 3\r\n"));
}

// A window closed while a box of its load step is open (as a termination request closes it)
// has not loaded what it would save, and saves nothing; once the load step has finished,
// also after a failed read in it, closing saves.
TEST_F(StartupTest, OnlyAWindowThatFinishedItsLoadStepSavesOnClose) {
  const QByteArray ini =
      "[Button 1]\r\nLabel=x\r\n[Preferences]\r\nConfirm=\r\nDefaultFilter=*.bat;*.sys\r\n"
      "Preset=3\r\nFileSelect=Drag\r\n";
  tm.PutIni(ini);
  window = std::make_unique<MainWindow>(tm.platform(), tm.ui);
  tm.ui.onBox = [this](const ScriptedUserInterface::Box&) { window->close(); };
  window->Load();
  EXPECT_EQ(tm.ui.Texts(), QStringList{"Could not get : Preferences:Confirm"});
  const QByteArray kept = tm.Ini();
  EXPECT_TRUE(kept.contains("DefaultFilter=*.bat;*.sys\r\nPreset=3\r\nFileSelect=Drag\r\n"))
      << kept.toStdString();
  EXPECT_FALSE(kept.contains("Editor="));
  window.reset();

  tm.ui.onBox = nullptr;
  Start();
  EXPECT_TRUE(window->IsLoaded());
  Close();
  EXPECT_TRUE(tm.Ini().contains("FileSelect=Click\r\n"));  // not loaded after the failed read
}

}  // namespace
}  // namespace bootdeck::testing
