#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QSignalSpy>
#include <QStyleOptionViewItem>
#include <QTest>

#include "core/dos/DosError.h"
#include "gui/controls/DirListBox.h"
#include "gui/controls/DriveListBox.h"
#include "gui/controls/FileListBox.h"
#include "gui/controls/FileNameDelegate.h"
#include "support/DosErrorOf.h"
#include "support/TempMachine.h"
#include "support/Unprivileged.h"

namespace bootdeck::testing {
namespace {

QStringList Texts(const QListWidget& list) {
  QStringList texts;
  for (int i = 0; i < list.count(); ++i) texts.append(list.item(i)->text());
  return texts;
}

QStringList Texts(const QComboBox& combo) {
  QStringList texts;
  for (int i = 0; i < combo.count(); ++i) texts.append(combo.itemText(i));
  return texts;
}

using testing::ErrorOf;

QPoint CentreOf(const QListWidget& list, const QString& text) {
  const auto items = list.findItems(text, Qt::MatchExactly);
  if (items.isEmpty()) ADD_FAILURE() << "no entry " << text.toStdString();
  return items.isEmpty() ? QPoint() : list.visualItemRect(items.first()).center();
}

// The events of a real double-click: press, release, double-click, release.
void DoubleClick(QWidget* viewport, const QPoint& pos) {
  QTest::mouseClick(viewport, Qt::LeftButton, {}, pos);
  QTest::mouseDClick(viewport, Qt::LeftButton, {}, pos);
  QTest::mouseRelease(viewport, Qt::LeftButton, {}, pos);
}

void Show(QWidget& widget) {
  widget.resize(240, 320);
  widget.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
}

class ListControlsTest : public ::testing::Test {
 protected:
  // A drive letter whose folder is gone: mapped, but not ready.
  void MapDeadDrive(QChar letter) { QDir(tm.MapDrive(letter)).removeRecursively(); }
  void Remove(const QString& dosPath) { QDir(tm.machine().HostPath(dosPath)).removeRecursively(); }

  TempMachine tm;
};

TEST_F(ListControlsTest, DriveListShowsMappedDrivesAndSignalsRealChangesOnly) {
  tm.MapDrive('D');
  MapDeadDrive('E');
  DriveListBox list(tm.files());
  QSignalSpy changed(&list, &DriveListBox::driveChanged);
  EXPECT_EQ(list.accessibleName(), "Drives");
  EXPECT_EQ(Texts(list), QStringList({"c:", "d:", "e:"}));
  EXPECT_EQ(list.drive(), "c:");

  list.setDrive("D:\\CFG");  // only the first character counts
  EXPECT_EQ(list.drive(), "d:");
  EXPECT_EQ(list.currentText(), "d:");
  list.setDrive("d");
  ASSERT_EQ(changed.count(), 1);
  EXPECT_EQ(changed.first().first().toString(), "d:");

  EXPECT_EQ(ErrorOf([&] { list.setDrive("q:"); }), DosErrorNumber::DeviceUnavailable);
  EXPECT_EQ(ErrorOf([&] { list.setDrive(""); }), DosErrorNumber::DeviceUnavailable);
  EXPECT_EQ(ErrorOf([&] { list.setDrive("e:"); }), DosErrorNumber::DiskNotReady);
  EXPECT_EQ(list.drive(), "d:");
  EXPECT_EQ(list.currentText(), "d:");
  EXPECT_EQ(changed.count(), 1);
}

TEST_F(ListControlsTest, DriveListPicksUpDrivesMappedLater) {
  DriveListBox list(tm.files());
  tm.MapDrive('F');
  list.setDrive("f:");
  EXPECT_EQ(Texts(list), QStringList({"c:", "f:"}));
  EXPECT_EQ(list.currentText(), "f:");
}

TEST_F(ListControlsTest, DriveListRevertsAUserPickThatCannotBeRead) {
  tm.MapDrive('D');
  MapDeadDrive('E');
  DriveListBox list(tm.files());
  Show(list);
  QSignalSpy changed(&list, &DriveListBox::driveChanged);
  QSignalSpy failed(&list, &DriveListBox::accessFailed);

  QTest::keyClick(&list, Qt::Key_E);
  ASSERT_EQ(failed.count(), 1);
  EXPECT_EQ(failed.first().first().toInt(), Number(DosErrorNumber::DiskNotReady));
  EXPECT_EQ(failed.first().at(1).toString(), "e:");  // names the drive that failed
  EXPECT_EQ(list.currentText(), "c:");
  EXPECT_EQ(list.drive(), "c:");
  EXPECT_EQ(changed.count(), 0);

  QTest::keyClick(&list, Qt::Key_Down);
  ASSERT_EQ(changed.count(), 1);
  EXPECT_EQ(changed.first().first().toString(), "d:");
  EXPECT_EQ(failed.count(), 1);
}

class DirListTest : public ListControlsTest {
 protected:
  void SetUp() override {
    tm.Put("C:\\CONFIGS\\NET\\A.BAT", "");
    tm.Put("C:\\CONFIGS\\Games\\B.BAT", "");
    tm.Put("C:\\CONFIGS\\.git\\HEAD", "");
    tm.Put("C:\\CONFIGS\\FILE.TXT", "");
  }
};

TEST_F(DirListTest, ShowsTheFoldersDownFromTheRootSpelledAsOnTheHost) {
  DirListBox list(tm.files());
  QSignalSpy changed(&list, &DirListBox::pathChanged);
  EXPECT_EQ(list.accessibleName(), "Directories");

  list.setPath("c:\\configs\\");
  EXPECT_EQ(list.path(), "C:\\CONFIGS");
  EXPECT_EQ(Texts(list), QStringList({"c:\\", "CONFIGS", "Games", "NET"}));
  EXPECT_EQ(DirListBox::entryPath(list.item(3)), "C:\\CONFIGS\\NET");
  EXPECT_EQ(list.currentItem(), list.item(1));
  ASSERT_EQ(changed.count(), 1);
  EXPECT_EQ(changed.first().first().toString(), "C:\\CONFIGS");

  list.setPath("C:/Configs/net/..");
  EXPECT_EQ(changed.count(), 1);

  list.setPath("c:");
  EXPECT_EQ(list.path(), "C:\\");
  EXPECT_EQ(Texts(list), QStringList({"c:\\", "CONFIGS", "WINDOWS"}));
  EXPECT_EQ(changed.count(), 2);
}

TEST_F(DirListTest, RefusedPathKeepsTheOldOne) {
  const struct {
    const char* path;
    DosErrorNumber error;
  } cases[] = {
      {"C:\\CONFIGS\\MISSING", DosErrorNumber::PathNotFound},
      {"C:\\CONFIGS\\FILE.TXT\\SUB", DosErrorNumber::PathNotFound},
      {"Q:\\", DosErrorNumber::DeviceUnavailable},
  };
  DirListBox list(tm.files());
  list.setPath("C:\\CONFIGS\\NET");
  QSignalSpy changed(&list, &DirListBox::pathChanged);
  for (const auto& test : cases) {
    SCOPED_TRACE(test.path);
    EXPECT_EQ(ErrorOf([&] { list.setPath(test.path); }), test.error);
    EXPECT_EQ(list.path(), "C:\\CONFIGS\\NET");
    EXPECT_EQ(Texts(list), QStringList({"c:\\", "CONFIGS", "NET"}));
  }
  EXPECT_EQ(changed.count(), 0);
}

TEST_F(DirListTest, UnreadableFolderIsRefused) {
  if (testing::RanUnprivileged()) return;
  const QByteArray host = tm.machine().HostPath("C:\\CONFIGS\\NET").toLocal8Bit();
  ASSERT_EQ(chmod(host.constData(), 0), 0);
  DirListBox list(tm.files());
  EXPECT_EQ(ErrorOf([&] { list.setPath("C:\\CONFIGS\\NET"); }),
            DosErrorNumber::PathFileAccessError);
  EXPECT_EQ(list.path(), "C:\\");
  chmod(host.constData(), 0700);
}

TEST_F(DirListTest, DoubleClickOrEnterOpensAnEntry) {
  DirListBox list(tm.files());
  list.setPath("C:\\CONFIGS");
  Show(list);
  QSignalSpy changed(&list, &DirListBox::pathChanged);
  QSignalSpy failed(&list, &DirListBox::accessFailed);

  DoubleClick(list.viewport(), CentreOf(list, "NET"));
  EXPECT_EQ(list.path(), "C:\\CONFIGS\\NET");
  DoubleClick(list.viewport(), CentreOf(list, "c:\\"));
  EXPECT_EQ(list.path(), "C:\\");
  list.setCurrentRow(1);  // CONFIGS
  QTest::keyClick(&list, Qt::Key_Return);
  EXPECT_EQ(list.path(), "C:\\CONFIGS");
  EXPECT_EQ(changed.count(), 3);

  // A folder removed since it was listed: the list says so and stays.
  Remove("C:\\CONFIGS\\Games");
  DoubleClick(list.viewport(), CentreOf(list, "Games"));
  ASSERT_EQ(failed.count(), 1);
  EXPECT_EQ(failed.first().first().toInt(), Number(DosErrorNumber::PathNotFound));
  EXPECT_EQ(list.path(), "C:\\CONFIGS");
  EXPECT_EQ(changed.count(), 3);

  list.refresh();
  EXPECT_EQ(Texts(list), QStringList({"c:\\", "CONFIGS", "NET"}));
}

class FileListTest : public ListControlsTest {
 protected:
  void SetUp() override {
    for (const char* name : {"AUTOEXEC.BAT", "b.bat", "Config.Sys", "README", "README.TXT",
                             ".hidden.bat", "SETUP.EXE", "SUB.BAT\\X"}) {
      tm.Put(QStringLiteral("C:\\CFG\\") + name, "");
    }
    list.setPath("c:\\cfg");
  }
  void Select(const QString& name) {
    const auto items = list.findItems(name, Qt::MatchExactly);
    ASSERT_FALSE(items.isEmpty()) << name.toStdString();
    list.setCurrentItem(items.first());
  }

  FileListBox list{tm.files()};
};

TEST_F(FileListTest, ListsMatchingFilesSortedWithoutDotFiles) {
  const struct {
    const char* pattern;
    QStringList names;
  } cases[] = {
      {"*.*", {"AUTOEXEC.BAT", "b.bat", "Config.Sys", "README", "README.TXT", "SETUP.EXE"}},
      {"*.BAT; con*.*", {"AUTOEXEC.BAT", "b.bat", "Config.Sys"}},
      {"*.", {"README"}},
      {"readme.*", {"README", "README.TXT"}},
      {"*.com", {}},
  };
  EXPECT_EQ(list.accessibleName(), "Files");
  EXPECT_EQ(list.path(), "C:\\CFG");
  for (const auto& test : cases) {
    SCOPED_TRACE(test.pattern);
    list.setPattern(test.pattern);
    EXPECT_EQ(list.pattern(), test.pattern);
    EXPECT_EQ(Texts(list), test.names);
  }
}

TEST_F(FileListTest, RefreshKeepsTheSelectedNameWhileItIsListed) {
  Select("Config.Sys");
  tm.Put("C:\\CFG\\A.SYS", "");
  list.refresh();
  EXPECT_EQ(Texts(list).first(), "A.SYS");
  EXPECT_EQ(list.fileName(), "Config.Sys");

  list.setPath("C:\\CFG");  // the same directory keeps the selection too
  EXPECT_EQ(list.fileName(), "Config.Sys");
  list.setPattern("*.sys");
  EXPECT_EQ(list.fileName(), "Config.Sys");

  tm.files().Remove("C:\\CFG\\Config.Sys");
  list.refresh();
  EXPECT_EQ(list.fileName(), "");
  EXPECT_EQ(Texts(list), QStringList({"A.SYS"}));
}

// A new pattern picks among the names read last; only a refresh (or a path) reads the disk.
TEST_F(FileListTest, APatternChangeDoesNotReadTheDirectoryAgain) {
  tm.Put("C:\\CFG\\NEW.BAT", "");
  list.setPattern("*.bat");
  EXPECT_EQ(Texts(list), QStringList({"AUTOEXEC.BAT", "b.bat"}));
  list.refresh();
  EXPECT_EQ(Texts(list), QStringList({"AUTOEXEC.BAT", "b.bat", "NEW.BAT"}));
}

// Gives the test the option that the delegate paints an entry with.
class PaintedOption : public FileNameDelegate {
 public:
  QStyleOptionViewItem For(const QStyleOptionViewItem& view, const QModelIndex& index) const {
    QStyleOptionViewItem option = view;
    initStyleOption(&option, index);
    return option;
  }
};

// Entries are sized by a shortcut; a name cut short (elided) would be the fault. Wide and
// narrow letters, pairs that kern apart or together, names outside ASCII, at two sizes.
TEST_F(FileListTest, EveryEntryIsWideEnoughForItsNameAsPainted) {
  const QStringList names = {
      "WWWWWWWW.WWW", "iiiiiiii.iii",    "AVATAR.TXT",     "AAAAAAAA.AAA",
      "-J-J-J-J.-J-", "To-Do 1 (x).bat", "\u00c4rger.bat", "\u00c6\u00de\u00df\u00d0.bat"};
  for (const QString& name : names) tm.Put("C:\\W\\" + name, "");
  list.setPath("C:\\W");
  ASSERT_EQ(list.count(), names.size());
  const PaintedOption painted;
  for (const int points : {8, 14}) {
    QStyleOptionViewItem view;
    view.font = list.font();
    view.font.setPointSize(points);
    view.fontMetrics = QFontMetrics(view.font);
    for (int row = 0; row < list.count(); ++row) {
      const QModelIndex index = list.model()->index(row, 0);
      const QStyleOptionViewItem option = painted.For(view, index);
      SCOPED_TRACE(option.text.toStdString() + " at " + std::to_string(points));
      const QSize size = list.itemDelegate()->sizeHint(view, index);
      EXPECT_GE(size.width(), option.fontMetrics.horizontalAdvance(option.text) + 6);
      EXPECT_EQ(size.height(), view.fontMetrics.height());
    }
  }
}

TEST_F(FileListTest, RefusedPathKeepsPathAndFiles) {
  Select("b.bat");
  EXPECT_EQ(ErrorOf([&] { list.setPath("C:\\NOWHERE"); }), DosErrorNumber::PathNotFound);
  EXPECT_EQ(list.path(), "C:\\CFG");
  EXPECT_EQ(list.count(), 6);
  EXPECT_EQ(list.fileName(), "b.bat");

  list.setPath("C:\\");
  EXPECT_EQ(list.path(), "C:\\");
  EXPECT_EQ(list.fileName(), "");
}

TEST_F(FileListTest, MouseSignalsFollowTheSelection) {
  Show(list);
  int clicks = 0;
  int doubleClicks = 0;
  struct Press {
    Qt::MouseButton button;
    QPoint pos;
    QString selected;
  };
  QList<Press> presses;
  QString clickedName;
  QObject::connect(&list, &FileListBox::fileClicked, [&] {
    ++clicks;
    clickedName = list.fileName();
  });
  QObject::connect(&list, &FileListBox::fileDoubleClicked, [&] { ++doubleClicks; });
  QObject::connect(&list, &FileListBox::mouseButtonDown, [&](Qt::MouseButton button, QPoint pos) {
    presses.append({button, pos, list.fileName()});
  });

  const QPoint readme = CentreOf(list, "README");
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, readme);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(clickedName, "README");
  ASSERT_EQ(presses.size(), 1);
  EXPECT_EQ(presses[0].button, Qt::LeftButton);
  EXPECT_EQ(presses[0].pos, list.viewport()->mapTo(&list, readme));
  EXPECT_EQ(presses[0].selected, "README");

  QTest::mousePress(list.viewport(), Qt::RightButton, {}, CentreOf(list, "b.bat"));
  QTest::mouseRelease(list.viewport(), Qt::RightButton, {}, CentreOf(list, "b.bat"));
  ASSERT_EQ(presses.size(), 2);
  EXPECT_EQ(presses[1].button, Qt::RightButton);
  EXPECT_EQ(presses[1].selected, "b.bat");
  EXPECT_EQ(clicks, 2);  // the selection moved: any button clicks
  EXPECT_EQ(clickedName, "b.bat");

  DoubleClick(list.viewport(), CentreOf(list, "SETUP.EXE"));
  EXPECT_EQ(doubleClicks, 1);
  EXPECT_EQ(list.fileName(), "SETUP.EXE");

  // Below the last file: a press, but no file clicked.
  const int clicksBefore = clicks;
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, QPoint(5, list.viewport()->height() - 2));
  EXPECT_EQ(clicks, clicksBefore);
  EXPECT_EQ(presses.last().button, Qt::LeftButton);

  // Changes by the program are no clicks.
  const int pressesBefore = static_cast<int>(presses.size());
  Select("AUTOEXEC.BAT");
  list.refresh();
  EXPECT_EQ(clicks, clicksBefore);
  EXPECT_EQ(presses.size(), pressesBefore);
  EXPECT_EQ(doubleClicks, 1);
}

TEST_F(FileListTest, KeyboardMovesAndOpensLikeTheMouse) {
  Show(list);
  QSignalSpy clicked(&list, &FileListBox::fileClicked);
  QSignalSpy doubleClicked(&list, &FileListBox::fileDoubleClicked);
  Select("AUTOEXEC.BAT");
  QTest::keyClick(&list, Qt::Key_Down);
  EXPECT_EQ(list.fileName(), "b.bat");
  EXPECT_EQ(clicked.count(), 1);
  QTest::keyClick(&list, Qt::Key_Return);
  EXPECT_EQ(doubleClicked.count(), 1);
}

}  // namespace
}  // namespace bootdeck::testing
