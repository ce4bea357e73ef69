// The window on a machine whose drive C is an emulator's disk image: every command that
// writes leaves a volume that fsck.fat finds nothing wrong with, and nothing is written while
// another process has the image open.

#include <gtest/gtest.h>

#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <csignal>

#include "core/dos/Process.h"
#include "core/dos/SafeSequence.h"
#include "core/dos/image/Mtools.h"
#include "core/menus/MenuTestSupport.h"
#include "core/menus/MultiConfigCommand.h"
#include "core/system/TerminationSignals.h"
#include "gui/mainwindow/MainWindowFixture.h"
#include "support/ScopedEnvironment.h"

namespace bootdeck::testing {
namespace {

using Box = ScriptedUserInterface::Box;

QByteArray ImageBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class ImageMachineTest : public MainWindowTest {
 protected:
  explicit ImageMachineTest(DriveCKind kind = DriveCKind::kFloppyImage) : MainWindowTest(kind) {}
  void SetUp() override {
    PutLiveFiles();
    tm.Put("C:\\CFG\\NET.BAT", "NET START\r\n");
    tm.Put("C:\\CFG\\NET.SYS", "FILES=60\r\n");
    tm.PutIni(
        "[Button 1]\r\nLabel=x\r\n[Button 2]\r\nLabel=Net\r\nAutoexec=C:\\CFG\\NET.BAT\r\n"
        "Config=C:\\CFG\\NET.SYS\r\nDescription=Network\r\n[Preferences]\r\n"
        "DefaultPath=C:\\CFG\r\nDefaultFilter=*.*\r\nConfirm=No\r\n");
  }
  void TearDown() override { EXPECT_EQ(tm.FsckProblems(), QString()); }
  QStringList Listed() const {
    QStringList names;
    for (int i = 0; i < c().fileList->count(); ++i) names.append(c().fileList->item(i)->text());
    return names;
  }
};

// The same commands on the three kinds of volume, each write checked by fsck.fat at once.
class ImageKindTest : public ImageMachineTest, public ::testing::WithParamInterface<DriveCKind> {
 protected:
  ImageKindTest() : ImageMachineTest(GetParam()) {}
};

TEST_P(ImageKindTest, UseSaveAsDeleteAndTheSettingsFileWorkInsideTheImage) {
  Start();
  EXPECT_EQ(Listed(), (QStringList{"NET.BAT", "NET.SYS"}));
  tm.ui.Clear();

  SelectFile("NET.BAT");
  tm.ui.Type("COPY.BAT");
  c().saveAsButton->click();
  EXPECT_EQ(tm.Get("C:\\CFG\\COPY.BAT"), "NET START\r\n");
  EXPECT_EQ(Listed(), (QStringList{"COPY.BAT", "NET.BAT", "NET.SYS"}));
  EXPECT_EQ(tm.FsckProblems(), QString());

  SelectFile("COPY.BAT");
  c().deleteButton->click();
  EXPECT_FALSE(tm.Exists("C:\\CFG\\COPY.BAT"));
  EXPECT_EQ(tm.FsckProblems(), QString());

  Element(2)->click();
  c().useButton->click();
  EXPECT_EQ(tm.Get("C:\\AUTOEXEC.BAT"), "NET START\r\n");
  EXPECT_EQ(tm.Get("C:\\CONFIG.SYS"), "FILES=60\r\n");
  EXPECT_EQ(tm.FsckProblems(), QString());
  EXPECT_EQ(tm.ui.boxes, QList<Box>());

  Close();
  EXPECT_TRUE(tm.Ini().contains("[Preferences]\r\nDefaultPath=C:\\CFG\r\n")) << tm.Ini().data();
  EXPECT_TRUE(tm.Ini().contains("Preset= 2\r\n"));
  EXPECT_EQ(tm.ui.boxes, QList<Box>());
  // Nothing of the safe writes' temporaries is left in any folder they used.
  for (const char* folder : {"C:\\", "C:\\CFG\\", "C:\\WINDOWS\\"}) {
    for (const QString& name : tm.files().Files(folder)) {
      EXPECT_FALSE(name.startsWith("~BD")) << folder << name.toStdString();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, ImageKindTest,
                         ::testing::Values(DriveCKind::kFloppyImage, DriveCKind::kHardDiskImage,
                                           DriveCKind::kFat32Image, DriveCKind::kQcow2Image,
                                           DriveCKind::kDynamicVhdImage),
                         [](const ::testing::TestParamInfo<DriveCKind>& instance) {
                           return DriveCKindName(instance.param);
                         });

// A fresh image has no C:\WINDOWS: the first start makes it, with the settings file and its
// backup preset, and the close adds the preferences.
class FreshImageTest : public MainWindowTest {
 protected:
  FreshImageTest() : MainWindowTest(DriveCKind::kFloppyImage) {}
  void TearDown() override { EXPECT_EQ(tm.FsckProblems(), QString()); }
};

TEST_F(FreshImageTest, TheFirstStartMakesTheSettingsFile) {
  PutLiveFiles();
  Start();
  Close();
  EXPECT_EQ(tm.ui.boxes, QList<Box>());
  EXPECT_TRUE(tm.Ini().startsWith("[Button 1]\r\nLabel=&1 - BD Backup\r\n")) << tm.Ini().data();
  EXPECT_TRUE(tm.Ini().contains("[Preferences]\r\nDefaultPath=C:\\\r\n"));
  EXPECT_EQ(tm.Get("C:\\AUTOEXEC.BD$"), "@ECHO OFF\r\nPATH C:\\DOS\r\n");
}

// An emulator that runs on the image holds it open: Use and Save As are refused with the
// message of an open file, and the close writes no settings, with one message for it.
TEST_F(ImageMachineTest, AnImageThatAnEmulatorHoldsIsNotWritten) {
  Start();
  Element(2)->click();
  QProcess emulator;
  emulator.setStandardInputFile(tm.ImagePath());
  emulator.start(QStringLiteral("sleep"), {QStringLiteral("60")});
  ASSERT_TRUE(emulator.waitForStarted());
  const QByteArray before = ImageBytes(tm.ImagePath());
  const Box openFile{"Cannot copy an open file. Close it and try again.", 48, "Bootdeck"};

  tm.ui.Clear();
  c().useButton->click();
  EXPECT_EQ(tm.ui.boxes, QList<Box>{openFile});
  SelectFile("NET.BAT");
  tm.ui.Clear();
  tm.ui.Type("COPY.BAT");
  c().saveAsButton->click();
  EXPECT_EQ(tm.ui.boxes, QList<Box>{openFile});

  tm.ui.Clear();
  Close();
  EXPECT_EQ(tm.ui.boxes,
            (QList<Box>{{"Could not write : Preferences:DefaultPath", 0, "Bootdeck"}}));
  EXPECT_TRUE(ImageBytes(tm.ImagePath()) == before);
  emulator.kill();
  emulator.waitForFinished();
}

// Without mtools the image cannot be read: the window says so once, in a box of its own,
// before the failure it causes, and not again when it is activated.
TEST_F(ImageMachineTest, MissingMtoolsIsToldOnceInABox) {
  const ScopedEnvironment path("PATH", QByteArray("/nonexistent"));
  Start();
  const QStringList texts = tm.ui.Texts();
  ASSERT_FALSE(texts.isEmpty());
  EXPECT_TRUE(texts.first().contains("sudo apt install mtools")) << texts.first().toStdString();
  EXPECT_EQ(tm.ui.boxes.first().flags, 48);
  EXPECT_EQ(texts.mid(1), QStringList{"Cannot open C:\\ - Disk not ready."});
  window->show();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  EXPECT_EQ(tm.ui.Texts().filter("mtools").size(), 1) << tm.ui.Texts().join('|').toStdString();
  window.reset();  // before PATH comes back: its close could not write anyway
}

// A stand-in for one mtools program: the real one, after first, at its first write into the
// image, an optional shell line of its own and a sleep; its folder goes first on PATH.
class SlowTool {
 public:
  SlowTool(const char* tool, int seconds, const QByteArray& first = {})
      : path_("PATH", dir_.path().toUtf8() + ':' + qgetenv("PATH")) {
    const QByteArray real = QFile::encodeName(QStandardPaths::findExecutable(tool));
    const QByteArray marker = QFile::encodeName(dir_.filePath("ran"));
    QFile script(dir_.filePath(tool));
    EXPECT_TRUE(script.open(QIODevice::WriteOnly));
    // A write names the image's file last ("::/..."), a read a host file.
    script.write("#!/bin/sh\nfor last; do :; done\ncase \"$last\" in ::*)\n  if [ ! -e '" + marker +
                 "' ]; then\n    : > '" + marker + "'\n    " + first + "\n    sleep " +
                 QByteArray::number(seconds) + "\n  fi;;\nesac\nexec '" + real + "' \"$@\"\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }

 private:
  QTemporaryDir dir_;
  ScopedEnvironment path_;
};

// While a Use waits for a slow mcopy, the window goes on painting and its timers run, but a
// click on another preset or on Close, and a key, have no effect, then or afterwards.
TEST_F(ImageMachineTest, TheWindowPaintsButTakesNoInputWhileTheToolsRun) {
  Start();
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  Element(2)->click();
  const SlowTool slow("mcopy", 5);

  int paints = 0;
  bool inputPosted = false;
  struct PaintCounter : QObject {
    explicit PaintCounter(int& count) : count_(count) {}
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Paint) ++count_;
      return false;
    }
    int& count_;
  } counter(paints);
  c().useButton->installEventFilter(&counter);
  QTimer during;
  during.setSingleShot(true);
  QObject::connect(&during, &QTimer::timeout, [&] {
    inputPosted = true;
    c().useButton->update();
    for (QWidget* target :
         {static_cast<QWidget*>(Element(3)), static_cast<QWidget*>(c().closeButton)}) {
      const QPointF at = QRectF(target->rect()).center();
      for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QCoreApplication::postEvent(
            target, new QMouseEvent(type, at, target->mapToGlobal(at), Qt::LeftButton,
                                    Qt::LeftButton, Qt::NoModifier));
      }
    }
    QCoreApplication::postEvent(window.get(),
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_3, Qt::AltModifier));
  });
  during.start(1000);
  c().useButton->click();
  QCoreApplication::processEvents();

  EXPECT_TRUE(inputPosted);
  EXPECT_GT(paints, 0);
  EXPECT_EQ(tm.Get("C:\\AUTOEXEC.BAT"), "NET START\r\n");
  EXPECT_EQ(tm.Get("C:\\CONFIG.SYS"), "FILES=60\r\n");
  EXPECT_TRUE(Element(2)->isChecked());
  EXPECT_FALSE(Element(3)->isChecked());
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(tm.ui.boxes, QList<Box>());
  c().useButton->removeEventFilter(&counter);
}

// A termination request that comes while the Use's first copy is being written into the
// image (the stand-in mcopy sends it) is held until the pair is whole, then honoured once.
TEST_F(ImageMachineTest, ATerminationInTheMiddleOfAWriteIsHonouredAfterIt) {
  Start();
  Element(2)->click();
  const SlowTool slow("mcopy", 1, "kill -TERM $PPID");
  TerminationSignals termination;
  QList<QByteArray> pairWhenHonoured;
  bool duringSequence = false;
  QObject::connect(&termination, &TerminationSignals::terminationRequested, [&](int signal) {
    EXPECT_EQ(signal, SIGTERM);
    duringSequence = SafeSequence::Running();
    pairWhenHonoured = {tm.Get("C:\\AUTOEXEC.BAT"), tm.Get("C:\\CONFIG.SYS")};
  });
  c().useButton->click();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !pairWhenHonoured.isEmpty(); }, 10000));
  EXPECT_FALSE(duringSequence);
  EXPECT_EQ(pairWhenHonoured, (QList<QByteArray>{"NET START\r\n", "FILES=60\r\n"}));
  EXPECT_EQ(tm.ui.boxes, QList<Box>());
}

// One that comes while the window waits for a listing (which holds the drive's lock) is
// honoured after the wait too.
TEST_F(ImageMachineTest, ATerminationDuringAListingIsHonouredAfterIt) {
  const SlowTool slow("mdir", 1, "kill -TERM $PPID");
  TerminationSignals termination;
  int honoured = 0;
  bool duringWait = false;
  QObject::connect(&termination, &TerminationSignals::terminationRequested, [&](int) {
    ++honoured;
    duringWait = Process::Waiting() || SafeSequence::Running();
  });
  Start();
  ASSERT_TRUE(QTest::qWaitFor([&] { return honoured > 0; }, 10000));
  EXPECT_EQ(honoured, 1);
  EXPECT_FALSE(duringWait);
}

// The MS-DOS menu built into a folder of the image, byte for byte the worked example's.
TEST(ImageMenuTest, TheMenuIsBuiltInsideTheImage) {
  MenuMachine m(DriveCKind::kHardDiskImage);
  m.PutWorkedExample("[Preferences]\r\nDefaultPath=C:\\BOOT\r\n");
  RunMultiConfigCommand(DosInfo::Named("MSDOS", 6), WorkedExampleList(2), m.profile, m.tm.machine(),
                        m.tm.ui, m.tm.system);
  EXPECT_EQ(m.tm.Get(kBootAutoexec), ReadFixture(QStringLiteral("msdos/BDAutoEx.Bat")));
  EXPECT_EQ(m.tm.Get(kBootConfig), ReadFixture(QStringLiteral("msdos/BDConfig.Sys")));
  EXPECT_EQ(m.ReadString("Button 11", "Autoexec"), "C:\\BOOT\\BDAutoEx.Bat");
  EXPECT_EQ(m.tm.FsckProblems(), QString());
}

}  // namespace
}  // namespace bootdeck::testing
