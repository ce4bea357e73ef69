#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>

#include "gui/mainwindow/MainWindowFixture.h"

namespace bootdeck::testing {
namespace {

class UseCommandTest : public MainWindowTest {
 protected:
  void SetUp() override {
    PutLiveFiles();
    tm.Put("C:\\CFG\\NET.BAT", "NET START\r\n");
    tm.Put("C:\\CFG\\NET.SYS", "FILES=60\r\n");
    tm.Put("C:\\CFG\\EMPTY.BAT", "");
  }
  void StartWith(const QByteArray& preferences) {
    tm.PutIni(
        "[Button 1]\r\nLabel=x\r\n[Button 2]\r\nLabel=Net\r\nAutoexec=C:\\CFG\\NET.BAT\r\n"
        "Config=C:\\CFG\\NET.SYS\r\nDescription=Network\r\n[Preferences]\r\n" +
        preferences);
    Start();
  }
  void Use(const QString& autoexec, const QString& config) {
    c().autoexecField->setCaption(autoexec);
    c().configField->setCaption(config);
    tm.ui.Clear();
    c().useButton->click();
  }
  QByteArray LiveAutoexec() const { return tm.Get("C:\\AUTOEXEC.BAT"); }
  QStringList HistoryEntries() const {
    return QDir(tm.Root() + "/history").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
  }
  static QByteArray HostFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  // No write bit at all: read-only, as DOS sees it, whoever runs the tests.
  void MakeReadOnly(const QString& dosPath) {
    QFile::setPermissions(tm.machine().HostPath(dosPath), QFileDevice::ReadOwner);
  }
  void MakeWritable(const QString& dosPath) {
    QFile::setPermissions(tm.machine().HostPath(dosPath),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  }
  QByteArray LiveConfig() const { return tm.Get("C:\\CONFIG.SYS"); }
  const QByteArray oldAutoexec = "@ECHO OFF\r\nPATH C:\\DOS\r\n";
  const QByteArray oldConfig = "FILES=30\r\n";
};

TEST_F(UseCommandTest, ConfirmedUseCopiesBothFilesAndOffersExitWin) {
  StartWith("Confirm=Yes\r\n");
  Element(2)->click();
  tm.ui.Clear();
  tm.ui.AnswerYes();
  tm.ui.AnswerYes();
  c().useButton->click();
  EXPECT_EQ(tm.ui.boxes,
            (QList<ScriptedUserInterface::Box>{
                {"Overwrite c:\\autoexec.bat with C:\\CFG\\NET.BAT?", 4 + 32 + 256, "Confirm"},
                {"Overwrite c:\\config.sys with C:\\CFG\\NET.SYS?", 4 + 32 + 256, "Confirm"}}));
  EXPECT_EQ(LiveAutoexec(), "NET START\r\n");
  EXPECT_EQ(LiveConfig(), "FILES=60\r\n");
  EXPECT_EQ(c().infoPanel->caption(), "On E&xit:  Network");
  EXPECT_FALSE(c().exitButton->isHidden());
  EXPECT_EQ(tm.system.restartRequests, 0);
}

struct RefusedUseCase {
  const char* autoexec;
  const char* config;
  QStringList messages;
};

TEST_F(UseCommandTest, UnusableSelectionsCopyNothing) {
  const QString located = " could not be located. \nUse Aborted.";
  const RefusedUseCase cases[] = {
      {"(None)",
       "C:\\CFG\\NET.SYS",
       {"Autoexec and Config require valid file names to perform Use."}},
      {"C:\\CFG\\NET.BAT", "(x", {"Autoexec and Config require valid file names to perform Use."}},
      {"", "C:\\CFG\\NET.SYS", {"Autoexec and Config require valid file names to perform Use."}},
      {"C:\\CFG\\NET.BAT", "C:\\CFG\\gone.sys", {"The file C:\\CFG\\GONE.SYS" + located}},
      {"c:\\a.bat",
       "c:\\nodir\\b.sys",
       {"The file C:\\A.BAT" + located, "The file C:\\NODIR\\B.SYS" + located}},
      {"C:\\CFG\\EMPTY.BAT", "C:\\CFG\\NET.SYS", {}},  // an empty file ends it silently
  };
  StartWith("Confirm=No\r\n");
  for (const RefusedUseCase& test : cases) {
    SCOPED_TRACE(test.config);
    Use(test.autoexec, test.config);
    EXPECT_EQ(tm.ui.Texts(), test.messages);
    EXPECT_EQ(LiveAutoexec(), oldAutoexec);
    EXPECT_EQ(LiveConfig(), oldConfig);
    EXPECT_TRUE(c().exitButton->isHidden());
    EXPECT_EQ(c().infoPanel->caption(), "");
  }
}

TEST_F(UseCommandTest, DecliningOneOverwriteStillCopiesTheOther) {
  StartWith("Confirm=Yes\r\n");
  tm.ui.AnswerNo();
  tm.ui.AnswerYes();
  Use("C:\\CFG\\NET.BAT", "C:\\CFG\\NET.SYS");
  EXPECT_EQ(LiveAutoexec(), oldAutoexec);
  EXPECT_EQ(LiveConfig(), "FILES=60\r\n");
  EXPECT_EQ(c().infoPanel->caption(), "On E&xit:  (None)");  // a manual selection
  EXPECT_FALSE(c().exitButton->isHidden());
}

TEST_F(UseCommandTest, AutoExitRestartsAtOnceWithoutAQuestion) {
  StartWith("Confirm=Yes\r\nAutoExit=Yes\r\n");
  window->show();
  tm.ui.AnswerYes();
  tm.ui.AnswerYes();
  // The preferences are saved before the restart command may take drive C away.
  // So is what an editor saved into a copy of a file inside an image, before the restart
  // command may start the emulator on it.
  QByteArray savedAtRestart;
  int closingLooksAtRestart = 0;
  tm.system.onRestartRequest = [&] {
    savedAtRestart = tm.Ini();
    closingLooksAtRestart = tm.system.closingLooks;
  };
  Use("C:\\CFG\\NET.BAT", "C:\\CFG\\NET.SYS");
  EXPECT_EQ(closingLooksAtRestart, 1);
  EXPECT_EQ(tm.ui.boxes.size(), 2);  // the two overwrites, no "Exit Windows and Reboot?"
  EXPECT_EQ(tm.system.restartRequests, 1);
  EXPECT_FALSE(window->isVisible());
  EXPECT_TRUE(savedAtRestart.contains("FileSelect=Drag")) << savedAtRestart.toStdString();
  const QByteArray afterClose = tm.Ini();
  EXPECT_EQ(afterClose, savedAtRestart);  // saved once
}

// A termination request that arrives while the restart command runs (the program waits a
// moment for a refusal) closes the window, which saved its preferences already: nothing more
// is written to drive C, which the restart command may have taken over by then.
TEST_F(UseCommandTest, ATerminationDuringTheRestartWritesNothingMore) {
  StartWith("Confirm=No\r\nAutoExit=Yes\r\n");
  window->show();
  const QString ini = tm.machine().HostPath("C:\\WINDOWS\\BOOTDECK.INI");
  tm.system.onRestartRequest = [&] {
    QFile::remove(ini);  // the settings file as the restart command leaves it: gone
    window->close();     // what the termination request does
  };
  Use("C:\\CFG\\NET.BAT", "C:\\CFG\\NET.SYS");
  EXPECT_EQ(tm.system.restartRequests, 1);
  EXPECT_FALSE(QFile::exists(ini));
  EXPECT_EQ(tm.system.closingLooks, 1);
  EXPECT_FALSE(window->isVisible());
}

TEST_F(UseCommandTest, ExitWinAsksAndStaysOpenWhenTheRestartIsRefused) {
  StartWith("Confirm=Yes\r\n");
  window->show();
  tm.ui.AnswerNo();
  c().exitButton->click();
  EXPECT_EQ(tm.ui.boxes.last(),
            (ScriptedUserInterface::Box{"Exit Windows and Reboot?", 4 + 32 + 256, "Confirm"}));
  EXPECT_EQ(tm.system.restartRequests, 0);

  tm.system.restartAccepted = false;
  tm.ui.AnswerYes();
  c().exitButton->click();
  EXPECT_EQ(tm.system.restartRequests, 1);
  EXPECT_TRUE(window->isVisible());
}

// Without a restart command nothing restarts: the user learns where to set one, the copies
// stay made, nothing is unloaded and the window stays open.
TEST_F(UseCommandTest, WithoutARestartCommandNothingRestartsAndTheWindowStaysOpen) {
  const QString message =
      "No restart command is set for this machine. Add Restart= under [Machine] in " + tm.Root() +
      "/bootdeck.conf (see the README).";
  tm.system.restartCommandSet = false;
  StartWith("Confirm=No\r\nAutoExit=Yes\r\n");
  window->show();
  const QByteArray settings = tm.Ini();
  Use("C:\\CFG\\NET.BAT", "C:\\CFG\\NET.SYS");
  EXPECT_EQ(tm.ui.boxes, (QList<ScriptedUserInterface::Box>{{message, 48, "Bootdeck"}}));
  EXPECT_EQ(LiveAutoexec(), "NET START\r\n");
  tm.ui.Clear();
  c().exitButton->click();
  EXPECT_EQ(tm.ui.boxes, (QList<ScriptedUserInterface::Box>{{message, 48, "Bootdeck"}}));
  EXPECT_EQ(tm.system.restartRequests, 0);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(tm.Ini(), settings);
}

TEST_F(UseCommandTest, UsingTheLiveFilesThemselvesLeavesThemWhole) {
  StartWith("Confirm=No\r\n");
  Use("C:\\AUTOEXEC.BAT", "c:\\config.sys");
  EXPECT_EQ(LiveAutoexec(), oldAutoexec);
  EXPECT_EQ(LiveConfig(), oldConfig);
  EXPECT_TRUE(tm.ui.boxes.isEmpty()) << tm.ui.Texts().join('|').toStdString();
}

TEST_F(UseCommandTest, ASourceThatVanishesAfterTheChecksEndsTheCommandAtOnce) {
  StartWith("Confirm=Yes\r\n");
  tm.ui.onBox = [this](const ScriptedUserInterface::Box& box) {
    if (box.text.startsWith("Overwrite c:\\autoexec.bat")) tm.files().Remove("C:\\CFG\\NET.BAT");
  };
  tm.ui.AnswerYes();
  tm.ui.AnswerYes();
  Use("C:\\CFG\\NET.BAT", "C:\\CFG\\NET.SYS");
  EXPECT_EQ(tm.ui.Texts(),
            QStringList({"Overwrite c:\\autoexec.bat with C:\\CFG\\NET.BAT?",
                         "The file C:\\CFG\\NET.BAT could not be located. \nUse Aborted."}));
  EXPECT_EQ(tm.ui.boxes.last().flags, MsgBoxFlag::kExclamation);
  EXPECT_EQ(LiveAutoexec(), oldAutoexec);
  EXPECT_EQ(LiveConfig(), oldConfig);
  EXPECT_TRUE(c().exitButton->isHidden());
}

// A directory in the way of the live CONFIG.SYS: the history cannot keep it, so the Use
// ends before either live file is touched.
TEST_F(UseCommandTest, ALiveFileTheHistoryCannotKeepEndsTheUseBeforeAnyCopy) {
  StartWith("Confirm=No\r\n");
  tm.files().Remove("C:\\CONFIG.SYS");
  tm.Put("C:\\CONFIG.SYS\\X", "x");
  Use("C:\\CFG\\NET.BAT", "C:\\CFG\\NET.SYS");
  EXPECT_EQ(tm.ui.boxes,
            (QList<ScriptedUserInterface::Box>{{"Error during Use: 75: Path/File access error\n"
                                                "Please report this error to the Author.",
                                                MsgBoxFlag::kStop, "Bootdeck"}}));
  EXPECT_EQ(LiveAutoexec(), oldAutoexec);
  EXPECT_EQ(tm.Get("C:\\CONFIG.SYS\\X"), "x");
  EXPECT_TRUE(c().exitButton->isHidden());
  EXPECT_TRUE(HistoryEntries().isEmpty());
}

TEST_F(UseCommandTest, UseKeepsTheFilesItReplacesInTheHistory) {
  tm.files().Remove("C:\\CONFIG.SYS");  // a live file that does not exist yet
  StartWith("Confirm=No\r\n");
  Element(2)->click();
  tm.ui.Clear();
  c().useButton->click();
  EXPECT_EQ(LiveConfig(), "FILES=60\r\n");
  ASSERT_EQ(HistoryEntries(), QStringList{"1994-07-04T12-30-00"});
  const QString entry = tm.Root() + "/history/1994-07-04T12-30-00/";
  EXPECT_EQ(HostFile(entry + "AUTOEXEC.BAT"), oldAutoexec);
  EXPECT_FALSE(QFile::exists(entry + "CONFIG.SYS"));
  EXPECT_EQ(HostFile(entry + "use.ini"),
            "[Use]\r\nTime=1994-07-04T12:30:00\r\nPreset=2\r\nLabel=Net\r\n"
            "Autoexec=C:\\CFG\\NET.BAT\r\nConfig=C:\\CFG\\NET.SYS\r\n"
            "Files=c:\\autoexec.bat;c:\\config.sys\r\nCreated=c:\\config.sys\r\n");
}

TEST_F(UseCommandTest, AnEntryHoldsOnlyTheFilesTheUseReplaced) {
  StartWith("Confirm=Yes\r\n");
  tm.ui.AnswerNo();
  tm.ui.AnswerYes();
  Use("C:\\CFG\\NET.BAT", "C:\\CFG\\NET.SYS");
  const QString entry = tm.Root() + "/history/1994-07-04T12-30-00/";
  EXPECT_FALSE(QFile::exists(entry + "AUTOEXEC.BAT"));
  EXPECT_EQ(HostFile(entry + "CONFIG.SYS"), oldConfig);
  EXPECT_TRUE(HostFile(entry + "use.ini").contains("\r\nFiles=c:\\config.sys\r\n"));

  // Both declined: nothing was replaced, no entry is made.
  tm.ui.AnswerNo();
  tm.ui.AnswerNo();
  Use("C:\\CFG\\NET.BAT", "C:\\CFG\\NET.SYS");
  EXPECT_EQ(HistoryEntries(), QStringList{"1994-07-04T12-30-00"});
}

// What a kill or a crash leaves while the first Overwrite question waits: no entry, since
// nothing was replaced; one would offer an undo of a Use that never happened, which removes
// a live file made since as one "the Use created".
TEST_F(UseCommandTest, NoEntryStandsWhileTheFirstQuestionWaits) {
  tm.files().Remove("C:\\CONFIG.SYS");
  StartWith("Confirm=Yes\r\n");
  QList<QStringList> entriesAtQuestions;
  tm.ui.onBox = [&](const ScriptedUserInterface::Box&) {
    entriesAtQuestions.append(HistoryEntries());
  };
  tm.ui.AnswerYes();
  tm.ui.AnswerYes();
  Use("C:\\CFG\\NET.BAT", "C:\\CFG\\NET.SYS");
  tm.ui.onBox = nullptr;
  ASSERT_GE(entriesAtQuestions.size(), 2);
  EXPECT_EQ(entriesAtQuestions.at(0), QStringList());
  EXPECT_EQ(entriesAtQuestions.at(1), QStringList{"1994-07-04T12-30-00"});
  EXPECT_EQ(LiveConfig(), "FILES=60\r\n");
}

// The Config copy fails after the Autoexec copy: the Autoexec goes back before the error.
TEST_F(UseCommandTest, AFailedConfigCopyPutsTheAutoexecBack) {
  StartWith("Confirm=No\r\n");
  MakeReadOnly("C:\\CONFIG.SYS");
  Use("C:\\CFG\\NET.BAT", "C:\\CFG\\NET.SYS");
  EXPECT_EQ(tm.ui.boxes,
            (QList<ScriptedUserInterface::Box>{{"Error during Use: 75: Path/File access error\n"
                                                "Please report this error to the Author.",
                                                MsgBoxFlag::kStop, "Bootdeck"}}));
  EXPECT_EQ(LiveAutoexec(), oldAutoexec);
  EXPECT_EQ(LiveConfig(), oldConfig);
  EXPECT_TRUE(c().exitButton->isHidden());
  EXPECT_TRUE(HistoryEntries().isEmpty());
}

// The program is asked to end while the Config question is open, after the Autoexec copy:
// nobody declined that copy, so the Autoexec goes back, and no entry stands for the Use.
// A No the user gives still keeps the other copy.
TEST_F(UseCommandTest, AQuestionLeftUnansweredPutsTheCopiesBack) {
  StartWith("Confirm=Yes\r\n");
  tm.ui.AnswerYes();
  tm.ui.onBox = [this](const ScriptedUserInterface::Box& box) {
    if (box.text.startsWith("Overwrite c:\\config.sys")) tm.ui.Withdraw();
  };
  Use("C:\\CFG\\NET.BAT", "C:\\CFG\\NET.SYS");
  tm.ui.onBox = nullptr;
  EXPECT_EQ(tm.ui.boxes.size(), 2) << tm.ui.Texts().join('|').toStdString();
  EXPECT_EQ(LiveAutoexec(), oldAutoexec);
  EXPECT_EQ(LiveConfig(), oldConfig);
  EXPECT_TRUE(c().exitButton->isHidden());
  EXPECT_TRUE(HistoryEntries().isEmpty());
}

// When putting the Autoexec back fails too, both errors show and the entry stays, so that a
// later undo restores the old pair.
TEST_F(UseCommandTest, AFailedPutBackIsShownAndLeftToTheUndo) {
  StartWith("Confirm=Yes\r\n");
  tm.ui.onBox = [this](const ScriptedUserInterface::Box& box) {
    if (!box.text.startsWith("Overwrite c:\\config.sys")) return;
    MakeReadOnly("C:\\AUTOEXEC.BAT");
    MakeReadOnly("C:\\CONFIG.SYS");
  };
  tm.ui.AnswerYes();
  tm.ui.AnswerYes();
  Use("C:\\CFG\\NET.BAT", "C:\\CFG\\NET.SYS");
  const QString failure =
      "Error during Use: 75: Path/File access error\nPlease report this error to the Author.";
  EXPECT_EQ(tm.ui.Texts().mid(2), QStringList({failure, failure}));
  // Each box names its own file in the details: the Config that failed, the Autoexec that
  // could not be put back.
  ASSERT_EQ(tm.ui.boxes.size(), 4);
  EXPECT_TRUE(tm.ui.boxes[2].details.startsWith(tm.DriveC() + "/CONFIG.SYS"))
      << tm.ui.boxes[2].details.toStdString();
  EXPECT_TRUE(tm.ui.boxes[3].details.startsWith(tm.DriveC() + "/AUTOEXEC.BAT"))
      << tm.ui.boxes[3].details.toStdString();
  EXPECT_EQ(LiveAutoexec(), "NET START\r\n");
  EXPECT_EQ(HistoryEntries().size(), 1);

  tm.ui.onBox = nullptr;
  MakeWritable("C:\\AUTOEXEC.BAT");
  MakeWritable("C:\\CONFIG.SYS");
  tm.ui.AnswerYes();
  window->findChild<QAction*>("undoAction")->trigger();
  EXPECT_EQ(LiveAutoexec(), oldAutoexec);
  EXPECT_EQ(LiveConfig(), oldConfig);
}

TEST_F(UseCommandTest, FailingToKeepTheHistoryEndsTheUseBeforeAnyCopy) {
  StartWith("Confirm=No\r\n");
  QFile blocker(tm.Root() + "/history");  // a file where the history's folder belongs
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  Use("C:\\CFG\\NET.BAT", "C:\\CFG\\NET.SYS");
  ASSERT_EQ(tm.ui.boxes.size(), 1);
  EXPECT_TRUE(tm.ui.boxes.first().text.startsWith("Error during Use: "))
      << tm.ui.Texts().first().toStdString();
  EXPECT_EQ(tm.ui.boxes.first().flags, MsgBoxFlag::kStop);
  EXPECT_EQ(LiveAutoexec(), oldAutoexec);
  EXPECT_EQ(LiveConfig(), oldConfig);
}

// The check runs with Confirm off too: a missing driver is no question of confirmation.
TEST_F(UseCommandTest, MissingBootFilesAreAskedAboutFirst) {
  tm.Put("C:\\CFG\\DRV.SYS",
         "DEVICE=C:\\DOS\\HIMEM.SYS\r\nDEVICE=C:\\DOS\\EMM386.EXE NOEMS\r\nDOS=UMB\r\n");
  tm.Put("C:\\CFG\\DRV.BAT", "LH C:\\NET\\NET.EXE\r\nC:\\DOS\\MSCDEX.EXE\r\n");
  tm.Put("C:\\DOS\\EMM386.EXE", "x");
  StartWith("Confirm=No\r\n");
  const ScriptedUserInterface::Box question{
      "These files are missing on the DOS machine:\nC:\\DOS\\HIMEM.SYS\n"
      "C:\\NET\\NET.EXE\nC:\\DOS\\MSCDEX.EXE\nUse anyway?",
      4 + 32 + 256, "Confirm"};
  Use("C:\\CFG\\DRV.BAT", "C:\\CFG\\DRV.SYS");  // answered No
  EXPECT_EQ(tm.ui.boxes, (QList<ScriptedUserInterface::Box>{question}));
  EXPECT_EQ(LiveAutoexec(), oldAutoexec);
  EXPECT_EQ(LiveConfig(), oldConfig);
  EXPECT_TRUE(c().exitButton->isHidden());
  EXPECT_TRUE(HistoryEntries().isEmpty());

  tm.ui.AnswerYes();
  Use("C:\\CFG\\DRV.BAT", "C:\\CFG\\DRV.SYS");
  EXPECT_EQ(tm.ui.boxes, (QList<ScriptedUserInterface::Box>{question}));
  EXPECT_EQ(LiveConfig(), tm.Get("C:\\CFG\\DRV.SYS"));
  EXPECT_FALSE(c().exitButton->isHidden());
}

// An error asks and lists the warnings with it; warnings alone ask nothing.
TEST_F(UseCommandTest, TheQuestionListsErrorsAndWarnings) {
  tm.Put("C:\\COMMAND.COM", "MZ");
  tm.Put("C:\\CFG\\SHELL.SYS", "SHELL=C:\\COMMAND.COM /E:512\r\nDOS=HIGH\r\n");
  StartWith("Confirm=No\r\n");
  Element(2)->click();  // preset 2
  tm.ui.Clear();
  c().configField->setCaption("C:\\CFG\\SHELL.SYS");
  c().useButton->click();  // answered No
  EXPECT_EQ(tm.ui.boxes, (QList<ScriptedUserInterface::Box>{
                             {"These problems were found in the files of preset 2:\n"
                              "C:\\CONFIG.SYS line 1: SHELL= has no /P, so AUTOEXEC.BAT will "
                              "not run\n"
                              "C:\\CONFIG.SYS line 2: DOS=HIGH with no XMS driver loaded "
                              "before it: DOS stays low\n"
                              "Use anyway?",
                              4 + 32 + 256, "Confirm"}}));
  EXPECT_EQ(LiveConfig(), oldConfig);

  tm.Put("C:\\CFG\\SHELL.SYS", "SHELL=C:\\COMMAND.COM /E:512 /P\r\nDOS=HIGH\r\n");
  tm.ui.Clear();
  c().useButton->click();
  EXPECT_EQ(tm.ui.boxes, QList<ScriptedUserInterface::Box>());
  EXPECT_EQ(LiveConfig(), tm.Get("C:\\CFG\\SHELL.SYS"));
}

TEST_F(UseCommandTest, OverwriteQuestionsShowTheChangesInTheirDetails) {
  tm.Put("C:\\CFG\\SAME.BAT", "@ECHO OFF\nPATH C:\\DOS\n");  // LF endings only
  StartWith("Confirm=Yes\r\n");
  Use("C:\\CFG\\SAME.BAT", "C:\\CFG\\NET.SYS");
  ASSERT_EQ(tm.ui.boxes.size(), 2);
  EXPECT_EQ(tm.ui.boxes[0].text, "Overwrite c:\\autoexec.bat with C:\\CFG\\SAME.BAT?");
  EXPECT_EQ(tm.ui.boxes[0].details, "The files are identical.");
  EXPECT_EQ(tm.ui.boxes[1].details,
            "--- c:\\config.sys\n+++ C:\\CFG\\NET.SYS\n@@ -1 +1 @@\n-FILES=30\n+FILES=60\n");
}

}  // namespace
}  // namespace bootdeck::testing
