#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include "gui/mainwindow/MainWindowFixture.h"

namespace bootdeck::testing {
namespace {

class UndoTest : public MainWindowTest {
 protected:
  void SetUp() override {
    PutLiveFiles();
    tm.Put("C:\\CFG\\NET.BAT", "NET START\r\n");
    tm.Put("C:\\CFG\\NET.SYS", "FILES=60\r\n");
    tm.Put("C:\\CFG\\GAME.BAT", "MOUSE\r\n");
    tm.Put("C:\\CFG\\GAME.SYS", "FILES=20\r\n");
    tm.PutIni(
        "[Button 1]\r\nLabel=x\r\n[Button 2]\r\nLabel=Net\r\nAutoexec=C:\\CFG\\NET.BAT\r\n"
        "Config=C:\\CFG\\NET.SYS\r\nDescription=Network\r\n[Button 3]\r\nLabel=&Games\r\n"
        "Autoexec=C:\\CFG\\GAME.BAT\r\nConfig=C:\\CFG\\GAME.SYS\r\nDescription=Games\r\n"
        "[Preferences]\r\nConfirm=No\r\n");
  }
  void Use(int n) {
    Element(n)->click();
    c().useButton->click();
    tm.ui.Clear();
  }
  // Starts the window, shown and active, so that Ctrl+Z reaches it as the keyboard's would.
  void StartActive() {
    Start();
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }
  void CtrlZ(QWidget* focus) { QTest::keyClick(focus, Qt::Key_Z, Qt::ControlModifier); }
  QAction* Action(const char* name) const { return window->findChild<QAction*>(name); }
  QByteArray LiveAutoexec() const { return tm.Get("C:\\AUTOEXEC.BAT"); }
  QByteArray LiveConfig() const { return tm.Get("C:\\CONFIG.SYS"); }
  // What Info and Exit Win show: the caption, or "-" for the idle window (no caption, no
  // Exit Win).
  QString Pending() const {
    if (c().exitButton->isHidden()) return c().infoPanel->caption().isEmpty() ? "-" : "?";
    return c().infoPanel->caption();
  }
  const ScriptedUserInterface::Box question{
      "Put back c:\\autoexec.bat and c:\\config.sys as they were before the Use of "
      "preset 2 (Net) on 7/4/1994 12:30:00 PM?",
      4 + 32 + 256, "Confirm"};
};

TEST_F(UndoTest, WithoutHistoryThereIsNothingToUndo) {
  Start();
  tm.ui.Clear();
  Action("undoAction")->trigger();
  EXPECT_EQ(tm.ui.boxes,
            (QList<ScriptedUserInterface::Box>{{"There is no Use to undo.", 0, "Bootdeck"}}));
  tm.ui.Clear();
  Action("redoAction")->trigger();
  EXPECT_EQ(tm.ui.boxes,
            (QList<ScriptedUserInterface::Box>{{"There is no undo to redo.", 0, "Bootdeck"}}));
}

// Ctrl+Z asks even with Confirm off; No leaves everything, Yes puts the pair back, and the
// window, no Use of it being pending any more, is idle again.
TEST_F(UndoTest, CtrlZAsksAndPutsThePairBack) {
  StartActive();
  Use(2);
  ASSERT_EQ(Pending(), "On E&xit:  Network");

  CtrlZ(window.get());
  EXPECT_EQ(tm.ui.boxes, (QList<ScriptedUserInterface::Box>{question}));
  EXPECT_EQ(LiveAutoexec(), "NET START\r\n");
  EXPECT_EQ(Pending(), "On E&xit:  Network");

  tm.ui.AnswerYes();
  CtrlZ(window.get());
  EXPECT_EQ(tm.ui.boxes.size(), 2);
  EXPECT_EQ(LiveAutoexec(), "@ECHO OFF\r\nPATH C:\\DOS\r\n");
  EXPECT_EQ(LiveConfig(), "FILES=30\r\n");
  EXPECT_EQ(Pending(), "-");
}

// After each undo and redo, Info and Exit Win show what they showed after the Use whose
// pair is live now, or the idle window where that is no Use of this session.
TEST_F(UndoTest, AfterAnUndoOrRedoTheWindowShowsTheUseNowLive) {
  StartActive();
  Use(2);
  Use(3);
  ASSERT_EQ(Pending(), "On E&xit:  Games");
  const struct {
    const char* action;
    const char* pending;
    const char* autoexec;
  } steps[] = {
      {"undoAction", "On E&xit:  Network", "NET START\r\n"},
      {"undoAction", "-", "@ECHO OFF\r\nPATH C:\\DOS\r\n"},
      {"redoAction", "On E&xit:  Network", "NET START\r\n"},
      {"redoAction", "On E&xit:  Games", "MOUSE\r\n"},
      {"undoAction", "On E&xit:  Network", "NET START\r\n"},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.pending);
    tm.system.now = tm.system.now.addSecs(1);
    tm.ui.AnswerYes();
    if (QString(step.action) == "undoAction") {
      CtrlZ(c().useButton);
    } else {
      Action(step.action)->trigger();
    }
    EXPECT_EQ(tm.ui.boxes.size(), 1);
    tm.ui.Clear();
    EXPECT_EQ(Pending(), step.pending);
    EXPECT_EQ(LiveAutoexec(), step.autoexec);
  }
}

// A text box keeps Ctrl+Z for its own undo: the typing goes, the live files stay.
TEST_F(UndoTest, CtrlZInATextBoxUndoesTheTyping) {
  StartActive();
  Use(2);
  c().setBox->setChecked(true);
  for (QLineEdit* box : {c().labelEntry, c().descriptionEntry}) {
    SCOPED_TRACE(box->objectName().toStdString());
    box->setFocus();
    ASSERT_TRUE(box->hasFocus());
    const QString before = box->text();
    QTest::keyClicks(box, "abc");
    ASSERT_EQ(box->text(), before + "abc");
    tm.ui.AnswerYes();
    CtrlZ(box);
    EXPECT_EQ(box->text(), before);
    EXPECT_TRUE(tm.ui.boxes.isEmpty());
    tm.ui.answers.clear();
  }
  EXPECT_EQ(LiveAutoexec(), "NET START\r\n");
}

// A live file the Use created goes again; a redo brings the Use's files back.
TEST_F(UndoTest, AnUndoRemovesWhatTheUseCreatedAndARedoBringsItBack) {
  tm.files().Remove("C:\\CONFIG.SYS");
  Start();
  Use(2);
  tm.ui.AnswerYes();
  Action("undoAction")->trigger();
  EXPECT_EQ(LiveAutoexec(), "@ECHO OFF\r\nPATH C:\\DOS\r\n");
  EXPECT_FALSE(tm.Exists("C:\\CONFIG.SYS"));

  tm.ui.AnswerYes();
  Action("redoAction")->trigger();
  EXPECT_EQ(tm.ui.boxes.last().text,
            "Make preset 2 (Net) live again, as the undone Use of 7/4/1994 12:30:00 PM left it?");
  EXPECT_EQ(LiveAutoexec(), "NET START\r\n");
  EXPECT_EQ(LiveConfig(), "FILES=60\r\n");
  EXPECT_EQ(Pending(), "On E&xit:  Network");
}

TEST_F(UndoTest, TheUseButtonsMenuOffersUndoChangesAndTheCheck) {
  tm.Put("C:\\CFG\\DRV.SYS", "DEVICE=C:\\DOS\\HIMEM.SYS\r\n");
  Start();
  const QMenu* menu = window->findChild<QMenu*>("useMenu");
  ASSERT_NE(menu, nullptr);
  QStringList texts;
  for (const QAction* action : menu->actions()) texts.append(action->text());
  EXPECT_EQ(texts, QStringList({"Undo Last Use", "Redo Last Undo", "Show Changes", "Check Files"}));
  EXPECT_EQ(c().useButton->contextMenuPolicy(), Qt::CustomContextMenu);

  Element(2)->click();
  tm.ui.Clear();
  Action("showChangesAction")->trigger();
  ASSERT_EQ(tm.ui.boxes.size(), 1);
  EXPECT_EQ(
      tm.ui.boxes[0],
      (ScriptedUserInterface::Box{
          "The changes that Use makes to c:\\autoexec.bat and c:\\config.sys.", 64, "Bootdeck"}));
  EXPECT_EQ(tm.ui.boxes[0].details,
            "--- c:\\autoexec.bat\n+++ C:\\CFG\\NET.BAT\n@@ -1,2 +1 @@\n-@ECHO OFF\n"
            "-PATH C:\\DOS\n+NET START\n"
            "--- c:\\config.sys\n+++ C:\\CFG\\NET.SYS\n@@ -1 +1 @@\n-FILES=30\n+FILES=60\n");

  tm.ui.Clear();
  Action("checkFilesAction")->trigger();
  EXPECT_EQ(tm.ui.Texts(), QStringList{"No file is missing on the DOS machine."});
  c().configField->setCaption("C:\\CFG\\DRV.SYS");
  tm.ui.Clear();
  Action("checkFilesAction")->trigger();
  EXPECT_EQ(tm.ui.boxes, (QList<ScriptedUserInterface::Box>{
                             {"These files are missing on the DOS machine:\nC:\\DOS\\HIMEM.SYS",
                              MsgBoxFlag::kExclamation, "Bootdeck"}}));
  EXPECT_EQ(LiveConfig(), "FILES=30\r\n");  // looking changes nothing
}

}  // namespace
}  // namespace bootdeck::testing
