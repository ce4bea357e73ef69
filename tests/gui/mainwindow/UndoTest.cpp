#include <gtest/gtest.h>

#include <QAction>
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
    tm.PutIni(
        "[Button 1]\r\nLabel=x\r\n[Button 2]\r\nLabel=Net\r\nAutoexec=C:\\CFG\\NET.BAT\r\n"
        "Config=C:\\CFG\\NET.SYS\r\nDescription=Network\r\n[Preferences]\r\nConfirm=No\r\n");
  }
  void UseNet() {
    Element(2)->click();
    c().useButton->click();
    tm.ui.Clear();
  }
  QAction* Action(const char* name) const { return window->findChild<QAction*>(name); }
  QByteArray LiveAutoexec() const { return tm.Get("C:\\AUTOEXEC.BAT"); }
  QByteArray LiveConfig() const { return tm.Get("C:\\CONFIG.SYS"); }
  const ScriptedUserInterface::Box question{
      "Put back c:\\autoexec.bat and c:\\config.sys as they were before the Use of "
      "7/4/1994 12:30:00 PM?",
      4 + 32 + 256, "Confirm"};
};

TEST_F(UndoTest, WithoutHistoryThereIsNothingToUndo) {
  Start();
  tm.ui.Clear();
  Action("undoAction")->trigger();
  EXPECT_EQ(tm.ui.boxes,
            (QList<ScriptedUserInterface::Box>{{"There is no Use to undo.", 0, "Bootdeck"}}));
}

// Ctrl+Z asks even with Confirm off; No leaves everything, Yes puts the pair back and keeps
// Exit Win as it is.
TEST_F(UndoTest, CtrlZAsksAndPutsThePairBack) {
  Start();
  window->show();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  UseNet();
  ASSERT_FALSE(c().exitButton->isHidden());

  QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(tm.ui.boxes, (QList<ScriptedUserInterface::Box>{question}));
  EXPECT_EQ(LiveAutoexec(), "NET START\r\n");

  tm.ui.AnswerYes();
  QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(tm.ui.boxes.size(), 2);
  EXPECT_EQ(LiveAutoexec(), "@ECHO OFF\r\nPATH C:\\DOS\r\n");
  EXPECT_EQ(LiveConfig(), "FILES=30\r\n");
  EXPECT_FALSE(c().exitButton->isHidden());
  EXPECT_EQ(c().infoPanel->caption(), "On E&xit:  Network");
}

// A live file the Use created goes again; the undo is an entry of its own, so undoing it
// brings the Use's files back.
TEST_F(UndoTest, AnUndoRemovesWhatTheUseCreatedAndCanItselfBeUndone) {
  tm.files().Kill("C:\\CONFIG.SYS");
  Start();
  UseNet();
  tm.ui.AnswerYes();
  Action("undoAction")->trigger();
  EXPECT_EQ(LiveAutoexec(), "@ECHO OFF\r\nPATH C:\\DOS\r\n");
  EXPECT_FALSE(tm.Exists("C:\\CONFIG.SYS"));

  tm.ui.AnswerYes();
  Action("undoAction")->trigger();
  EXPECT_EQ(tm.ui.boxes.last().text,
            "Put back c:\\autoexec.bat and c:\\config.sys as they were before the Use of "
            "7/4/1994 12:30:00 PM?");
  EXPECT_EQ(LiveAutoexec(), "NET START\r\n");
  EXPECT_EQ(LiveConfig(), "FILES=60\r\n");
}

TEST_F(UndoTest, TheUseButtonsMenuOffersUndoChangesAndTheCheck) {
  tm.Put("C:\\CFG\\DRV.SYS", "DEVICE=C:\\DOS\\HIMEM.SYS\r\n");
  Start();
  const QMenu* menu = window->findChild<QMenu*>("useMenu");
  ASSERT_NE(menu, nullptr);
  QStringList texts;
  for (const QAction* action : menu->actions()) texts.append(action->text());
  EXPECT_EQ(texts, QStringList({"Undo Last Use", "Show Changes", "Check Files"}));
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
