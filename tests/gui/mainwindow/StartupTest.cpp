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
  EXPECT_EQ(SelectedPreset(), 0);  // no live files: no backup preset either
  EXPECT_TRUE(tm.ui.boxes.isEmpty()) << tm.ui.Texts().join('|').toStdString();
  Close();  // the flags as the window holds them, written back
  EXPECT_TRUE(tm.Ini().contains("Preset= 0\r\nConfirm=Yes\r\nAutoExit=No\r\nFileSelect=Drag\r\n"))
      << tm.Ini().toStdString();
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
    Start();
    EXPECT_EQ(tm.ui.Texts().join('|'), test.message);
    // The flags as read, seen in what the close writes back.
    Close();
    const QByteArray saved = tm.Ini();
    const QByteArray lines[] = {
        QByteArray("\r\nConfirm=") + (test.confirm ? "Yes" : "No") + "\r\n",
        QByteArray("\r\nAutoExit=") + (test.autoExit ? "Yes" : "No") + "\r\n",
        QByteArray("\r\nFileSelect=") +
            (test.fileSelect == FileSelectMode::kClick ? "Click" : "Drag") + "\r\n",
    };
    for (const QByteArray& line : lines) {
      EXPECT_TRUE(saved.contains(line)) << line.toStdString() << " in " << saved.toStdString();
    }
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
    Start();
    EXPECT_EQ(SelectedPreset(), 3);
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
