#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QListWidgetItem>
#include <QMouseEvent>
#include <QTest>

#include "gui/layouts/Icons.h"
#include "gui/mainwindow/MainWindowFixture.h"

namespace bootdeck::testing {
namespace {

class FileBrowserTest : public MainWindowTest {
 protected:
  void SetUp() override {
    for (const char* name : {"AUTOEXEC.BAT", "CONFIG.SYS", "CONFIG.BAT", "AUTOEXEC.SYS", "AUTOEXEC",
                             "README.TXT", "SETUP.EXE", "net.sys", "Games.Bat"}) {
      tm.Put(QStringLiteral("C:\\CFG\\") + name, "REM\r\n");
    }
    tm.PutIni(
        "[Preferences]\r\nDefaultPath=C:\\CFG\r\nDefaultFilter=*.*\r\n"
        "[Button 1]\r\nLabel=x\r\n");
  }
  void UseClickMode() {
    tm.PutIni(
        "[Preferences]\r\nDefaultPath=C:\\CFG\r\nDefaultFilter=*.*\r\nFileSelect=Click\r\n"
        "[Button 1]\r\nLabel=x\r\n");
  }
  void DoubleClickFile(const QString& name) {
    SelectFile(name);
    emit c().fileList->fileDoubleClicked();
  }
};

struct AssignmentCase {
  const char* file;
  const char* autoexec;  // caption afterwards
  const char* config;
  const char* message;
};

TEST_F(FileBrowserTest, DoubleClickAssignsByNameAfterTheAcceptanceCheck) {
  const char* refusedLive =
      "Sorry, you can't assign your current AUTOEXEC.BAT to a preset.  Use  SAVE AS  first, "
      "and then assign the file you create.";
  const AssignmentCase cases[] = {
      {"CONFIG.BAT", "C:\\CFG\\CONFIG.BAT", "(None)", ""},      // by its extension
      {"AUTOEXEC.SYS", "C:\\CFG\\AUTOEXEC.SYS", "(None)", ""},  // by its name
      {"AUTOEXEC", "C:\\CFG\\AUTOEXEC", "(None)", ""},
      {"net.sys", "(None)", "C:\\CFG\\net.sys", ""},
      {"Games.Bat", "C:\\CFG\\Games.Bat", "(None)", ""},
      {"README.TXT", "(None)", "(None)", ""},
      {"AUTOEXEC.BAT", "(None)", "(None)", refusedLive},
      {"SETUP.EXE", "(None)", "(None)",
       "Sorry, a file of type EXE is not a valid file type to use in a boot configuration."},
  };
  UseClickMode();
  Start();
  for (const AssignmentCase& test : cases) {
    SCOPED_TRACE(test.file);
    c().autoexecField->setCaption("(None)");
    c().configField->setCaption("(None)");
    tm.ui.Clear();
    DoubleClickFile(test.file);
    EXPECT_EQ(c().autoexecField->caption(), test.autoexec);
    EXPECT_EQ(c().configField->caption(), test.config);
    EXPECT_EQ(tm.ui.Texts().join('|'), test.message);
    if (*test.message) {
      EXPECT_EQ(tm.ui.boxes.first().flags, MsgBoxFlag::kExclamation);
    }
  }
}

// FreeDOS boots from FDAUTO.BAT and FDCONFIG.SYS: on a FreeDOS machine they are live files
// too, elsewhere ordinary ones.
TEST_F(FileBrowserTest, FreedosLiveFilesAreRefusedOnFreedosOnly) {
  for (const char* name : {"FDAUTO.BAT", "fdconfig.sys"}) {
    tm.Put(QStringLiteral("C:\\CFG\\") + name, "REM\r\n");
  }
  UseClickMode();
  for (const bool freedos : {true, false}) {
    SCOPED_TRACE(freedos ? "FreeDOS" : "MS-DOS");
    tm.system.environment = {freedos ? "OS=FreeDOS" : "PATH=C:\\DOS"};
    Start();
    c().autoexecField->setCaption("(None)");
    c().configField->setCaption("(None)");
    tm.ui.Clear();
    DoubleClickFile("FDAUTO.BAT");
    DoubleClickFile("fdconfig.sys");
    DoubleClickFile("CONFIG.SYS");
    const QString refused = QStringLiteral(
        "Sorry, you can't assign your current %1 to a preset.  "
        "Use  SAVE AS  first, and then assign the file you "
        "create.");
    const QStringList expected =
        freedos ? QStringList{refused.arg("FDAUTO.BAT"), refused.arg("FDCONFIG.SYS"),
                              refused.arg("CONFIG.SYS")}
                : QStringList{refused.arg("CONFIG.SYS")};
    EXPECT_EQ(tm.ui.Texts(), expected);
    EXPECT_EQ(c().autoexecField->caption(), freedos ? "(None)" : "C:\\CFG\\FDAUTO.BAT");
    EXPECT_EQ(c().configField->caption(), freedos ? "(None)" : "C:\\CFG\\fdconfig.sys");
  }
}

TEST_F(FileBrowserTest, ClickShowsTheFileAndSelectsManual) {
  tm.PutIni(
      "[Preferences]\r\nDefaultPath=C:\\CFG\r\nDefaultFilter=*.*\r\nFileSelect=Click\r\n"
      "Preset=2\r\n[Button 1]\r\nLabel=x\r\n[Button 2]\r\nAutoexec=(None)\r\nConfig=(None)\r\n");
  Start();
  ASSERT_EQ(SelectedPreset(), 2);
  ClickFile("README.TXT");
  EXPECT_EQ(SelectedPreset(), 0);
  EXPECT_TRUE(Element(0)->isChecked());
  const QString date = tm.system.GeneralDate(tm.files().FileDateTime("C:\\CFG\\README.TXT"));
  EXPECT_EQ(c().statusPanel->caption(), " README.TXT  5 bytes " + date);
}

// Moving the pointer with the button held moves the selection; the status follows it, so
// that it names the file that Save As, Edit and Delete then act on.
TEST_F(FileBrowserTest, ASelectionMovedWithTheButtonHeldIsClickedToo) {
  UseClickMode();
  Start();
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  FileListBox* list = c().fileList;
  const auto centreOf = [list](const char* name) {
    return list->visualItemRect(list->findItems(name, Qt::MatchFixedString).first()).center();
  };
  QTest::mousePress(list->viewport(), Qt::LeftButton, {}, centreOf("README.TXT"));
  const QPoint to = centreOf("SETUP.EXE");
  QMouseEvent move(QEvent::MouseMove, to, list->viewport()->mapToGlobal(to), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(list->viewport(), &move);
  QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, to);
  EXPECT_EQ(list->fileName(), "SETUP.EXE");
  EXPECT_TRUE(c().statusPanel->caption().startsWith(" SETUP.EXE  "))
      << c().statusPanel->caption().toStdString();
}

TEST_F(FileBrowserTest, FilterRuleAndRootPaths) {
  Start();
  c().filterField->setText("");
  EXPECT_EQ(c().filterField->text(), "*.*");
  EXPECT_EQ(c().fileList->pattern(), "*.*");
  c().filterField->setText("*.sys;");
  EXPECT_EQ(c().fileList->pattern(), "*.*");  // the user is typing the next pattern
  c().filterField->setText("*.sys;*.txt");
  EXPECT_EQ(c().fileList->pattern(), "*.sys;*.txt");

  tm.Put("C:\\AUTOGAME.BAT", "x");
  c().directoryList->setPath("C:\\");
  c().filterField->setText("*.*");
  SelectFile("AUTOGAME.BAT");
  emit c().fileList->fileDoubleClicked();
  EXPECT_EQ(c().autoexecField->caption(), "C:\\AUTOGAME.BAT");
}

TEST_F(FileBrowserTest, TheFileListFollowsTheDirectoryAndTheActivation) {
  Start();
  c().directoryList->setPath("C:\\");
  EXPECT_EQ(c().fileList->path(), "C:\\");
  c().directoryList->setPath("C:\\CFG");
  tm.Put("C:\\CFG\\NEW.BAT", "x");
  window->show();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  EXPECT_EQ(c().fileList->findItems("NEW.BAT", Qt::MatchFixedString).size(), 1);
  // What an editor saved into copies of files inside disk images is looked at too.
  EXPECT_GE(tm.system.editLooks, 1);
  // And once more as the window closes: a save made just before is not left behind.
  const int looks = tm.system.editLooks;
  window->close();
  EXPECT_EQ(tm.system.editLooks, looks + 1);
}

// Drag and drop, driven by press, move and release as a user would.
class DragTest : public FileBrowserTest {
 protected:
  void Press(const QString& name) {
    const auto items = c().fileList->findItems(name, Qt::MatchFixedString);
    ASSERT_FALSE(items.isEmpty());
    QTest::mousePress(c().fileList->viewport(), Qt::LeftButton, {},
                      c().fileList->visualItemRect(items.first()).center());
  }
  // A point of the control that no child covers (a frame's centre may lie on a field).
  QPoint FreePoint(QWidget* target) const {
    return target == c().presetFrame ? QPoint(target->width() - 6, target->height() - 6)
                                     : target->rect().center();
  }
  void MoveTo(QWidget* target) { QTest::mouseMove(target, FreePoint(target)); }
  // A drag is on while the application's own pointer shows over every control.
  static bool Dragging() { return QApplication::overrideCursor() != nullptr; }
  // The drag icon or no-drop pointer shown now, told apart by its picture; the plain drag
  // outline (kNone) takes the size of the drag marker.
  DragFeedback PointerShown() const {
    const QCursor* cursor = QApplication::overrideCursor();
    if (cursor == nullptr) {
      ADD_FAILURE() << "no drag pointer shown";
      return DragFeedback::kNone;
    }
    if (cursor->shape() == Qt::ForbiddenCursor) return DragFeedback::kNoDrop;
    const auto picture = [](const QPixmap& pixmap) {
      return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    };
    const std::pair<QPixmap, DragFeedback> icons[] = {{FieldIcon(), DragFeedback::kFieldIcon},
                                                      {CommandIcon(), DragFeedback::kCommandIcon},
                                                      {FileIcon(), DragFeedback::kFileIcon}};
    const QImage shown = picture(cursor->pixmap());
    for (const auto& [icon, feedback] : icons) {
      if (shown == picture(icon)) return feedback;
    }
    EXPECT_EQ(shown.size(), c().dragMarker->size());
    return DragFeedback::kNone;
  }
  void ReleaseOn(QWidget* target) {
    QTest::mouseRelease(target, Qt::LeftButton, {}, FreePoint(target));
  }
  void SetUp() override {
    FileBrowserTest::SetUp();
    Start();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  }
};

TEST_F(DragTest, DropOnAFieldAssignsTheFileWhateverItsName) {
  Press("README.TXT");
  ASSERT_TRUE(Dragging());
  MoveTo(c().configField);
  EXPECT_EQ(PointerShown(), DragFeedback::kFieldIcon);
  ReleaseOn(c().configField);
  EXPECT_FALSE(Dragging());
  EXPECT_EQ(c().configField->caption(), "C:\\CFG\\README.TXT");
  EXPECT_EQ(c().fileList->fileName(), "README.TXT");
}

TEST_F(DragTest, FeedbackFollowsTheControlUnderThePointer) {
  Press("Games.Bat");
  const std::pair<QWidget*, DragFeedback> path[] = {
      {c().autoexecCaption, DragFeedback::kFieldIcon},
      {c().saveAsButton, DragFeedback::kCommandIcon},
      {c().presetButtons[4], DragFeedback::kFileIcon},
      {c().directoryList, DragFeedback::kNoDrop},
      {c().presetList, DragFeedback::kNoDrop},
      {c().presetFrame, DragFeedback::kFileIcon},
      {c().useButton, DragFeedback::kNone},  // leaving the frame cleared the icon
      {c().filterField, DragFeedback::kNoDrop},
  };
  for (const auto& [target, feedback] : path) {
    SCOPED_TRACE(target->objectName().toStdString());
    MoveTo(target);
    EXPECT_EQ(PointerShown(), feedback);
  }
  ReleaseOn(c().filterField);
  EXPECT_EQ(c().autoexecField->caption(), "");  // no drop action there
  EXPECT_EQ(c().configField->caption(), "");
}

TEST_F(DragTest, DropOnTheFrameOrAPresetButtonAssignsByPattern) {
  Press("net.sys");
  MoveTo(c().presetFrame);
  ReleaseOn(c().presetFrame);
  EXPECT_EQ(c().configField->caption(), "C:\\CFG\\net.sys");
  Press("Games.Bat");
  MoveTo(c().presetButtons[3]);
  ReleaseOn(c().presetButtons[3]);
  EXPECT_EQ(c().autoexecField->caption(), "C:\\CFG\\Games.Bat");
  EXPECT_FALSE(c().presetButtons[3]->isChecked());  // the drop does not select the button
}

TEST_F(DragTest, ARefusedFileChangesNothing) {
  Press("SETUP.EXE");
  MoveTo(c().autoexecField);
  ReleaseOn(c().autoexecField);
  EXPECT_EQ(c().autoexecField->caption(), "");
  EXPECT_EQ(tm.ui.Texts(),
            QStringList{"Sorry, a file of type EXE is not a valid file type to use in a boot "
                        "configuration."});
}

// With a preset selected, a drop without a file would hand the commands the preset's files.
TEST_F(DragTest, APressWithoutASelectedFileDragsNothing) {
  tm.PutIni(
      "[Preferences]\r\nDefaultPath=C:\\CFG\r\nDefaultFilter=*.xyz\r\nConfirm=No\r\n"
      "Preset=2\r\n[Button 1]\r\nLabel=x\r\n"
      "[Button 2]\r\nAutoexec=C:\\CFG\\Games.Bat\r\nConfig=C:\\CFG\\net.sys\r\n");
  Start();
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  ASSERT_EQ(SelectedPreset(), 2);
  ASSERT_EQ(c().fileList->count(), 0);
  QWidget* const targets[] = {c().deleteButton, c().editButton, c().saveAsButton, c().configField};
  for (QWidget* target : targets) {
    SCOPED_TRACE(target->objectName().toStdString());
    QTest::mousePress(c().fileList->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_FALSE(Dragging());
    MoveTo(target);
    ReleaseOn(target);
  }
  EXPECT_TRUE(tm.Exists("C:\\CFG\\Games.Bat"));
  EXPECT_TRUE(tm.Exists("C:\\CFG\\net.sys"));
  EXPECT_TRUE(tm.ui.boxes.isEmpty()) << tm.ui.Texts().join('|').toStdString();
  EXPECT_TRUE(tm.ui.inputs.isEmpty());
  EXPECT_TRUE(tm.system.started.isEmpty());
  EXPECT_EQ(c().configField->caption(), "C:\\CFG\\net.sys");
}

// Any button that picks a file clicks it: the status shows it and Manual is selected, so a
// drop on Delete deletes the file that was dragged and not the selected preset's pair.
TEST_F(DragTest, AnyButtonThatPicksAFileClicksIt) {
  tm.PutIni(
      "[Preferences]\r\nDefaultPath=C:\\CFG\r\nDefaultFilter=*.*\r\nConfirm=No\r\n"
      "Preset=2\r\n[Button 1]\r\nLabel=x\r\n"
      "[Button 2]\r\nAutoexec=C:\\CFG\\Games.Bat\r\nConfig=C:\\CFG\\net.sys\r\n");
  Start();
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  const std::pair<Qt::MouseButton, const char*> cases[] = {{Qt::RightButton, "README.TXT"},
                                                           {Qt::MiddleButton, "CONFIG.BAT"}};
  for (const auto& [button, name] : cases) {
    SCOPED_TRACE(name);
    Element(2)->click();
    ASSERT_EQ(SelectedPreset(), 2);
    const auto items = c().fileList->findItems(name, Qt::MatchFixedString);
    ASSERT_EQ(items.size(), 1);
    QTest::mousePress(c().fileList->viewport(), button, {},
                      c().fileList->visualItemRect(items.first()).center());
    EXPECT_EQ(c().fileList->fileName(), name);
    EXPECT_TRUE(c().statusPanel->caption().startsWith(QStringLiteral(" ") + name + "  "));
    EXPECT_EQ(SelectedPreset(), 0);
    MoveTo(c().deleteButton);
    QTest::mouseRelease(c().deleteButton, button, {}, FreePoint(c().deleteButton));
    EXPECT_FALSE(tm.Exists(QStringLiteral("C:\\CFG\\") + name));
  }
  EXPECT_TRUE(tm.Exists("C:\\CFG\\Games.Bat"));
  EXPECT_TRUE(tm.Exists("C:\\CFG\\net.sys"));
}

// A press of another button while dragging neither moves the selection under the dragged
// file nor starts a second drag whose pointer would outlive the first.
TEST_F(DragTest, ASecondPressBelongsToTheDragInProgress) {
  Press("Games.Bat");
  QTest::mousePress(c().fileList->viewport(), Qt::RightButton, {}, QPoint(10, 10));
  MoveTo(c().autoexecField);
  ReleaseOn(c().autoexecField);
  QTest::mouseRelease(c().fileList->viewport(), Qt::RightButton, {}, QPoint(10, 10));
  EXPECT_FALSE(Dragging());
  EXPECT_EQ(c().autoexecField->caption(), "C:\\CFG\\Games.Bat");
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(DragTest, ClickModeStartsNoDrag) {
  UseClickMode();
  Start();
  window->show();
  Press("Games.Bat");
  EXPECT_FALSE(Dragging());
  QTest::mouseRelease(c().fileList->viewport(), Qt::LeftButton);
}

}  // namespace
}  // namespace bootdeck::testing
