#include <gtest/gtest.h>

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
  EXPECT_TRUE(tm.system.restartRequests.isEmpty());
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
  QByteArray savedAtRestart;
  tm.system.onExitWindows = [&] { savedAtRestart = tm.Ini(); };
  Use("C:\\CFG\\NET.BAT", "C:\\CFG\\NET.SYS");
  EXPECT_EQ(tm.ui.boxes.size(), 2);  // the two overwrites, no "Exit Windows and Reboot?"
  EXPECT_EQ(tm.system.restartRequests, QList<int>{67});
  EXPECT_FALSE(window->isVisible());
  EXPECT_TRUE(savedAtRestart.contains("FileSelect=Drag")) << savedAtRestart.toStdString();
  const QByteArray afterClose = tm.Ini();
  EXPECT_EQ(afterClose, savedAtRestart);  // saved once
}

TEST_F(UseCommandTest, ExitWinAsksAndStaysOpenWhenTheRestartIsRefused) {
  StartWith("Confirm=Yes\r\n");
  window->show();
  tm.ui.AnswerNo();
  c().exitButton->click();
  EXPECT_EQ(tm.ui.boxes.last(),
            (ScriptedUserInterface::Box{"Exit Windows and Reboot?", 4 + 32 + 256, "Confirm"}));
  EXPECT_TRUE(tm.system.restartRequests.isEmpty());

  tm.system.restartAccepted = false;
  tm.ui.AnswerYes();
  c().exitButton->click();
  EXPECT_EQ(tm.system.restartRequests, QList<int>{67});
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
  EXPECT_TRUE(tm.system.restartRequests.isEmpty());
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
    if (box.text.startsWith("Overwrite c:\\autoexec.bat")) tm.files().Kill("C:\\CFG\\NET.BAT");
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

TEST_F(UseCommandTest, ACopyThatFailsIsReportedByNumberAndCopiesMadeStayMade) {
  StartWith("Confirm=No\r\n");
  // A directory in the way of the live CONFIG.SYS: the copy cannot replace it.
  tm.files().Kill("C:\\CONFIG.SYS");
  tm.Put("C:\\CONFIG.SYS\\X", "x");
  Use("C:\\CFG\\NET.BAT", "C:\\CFG\\NET.SYS");
  EXPECT_EQ(tm.ui.boxes,
            (QList<ScriptedUserInterface::Box>{{"Error during Use: 75: Path/File access error\n"
                                                "Please report this error to the Author.",
                                                MsgBoxFlag::kStop, "Bootdeck"}}));
  EXPECT_EQ(LiveAutoexec(), "NET START\r\n");
  EXPECT_EQ(tm.Get("C:\\CONFIG.SYS\\X"), "x");
  EXPECT_TRUE(c().exitButton->isHidden());
}

}  // namespace
}  // namespace bootdeck::testing
