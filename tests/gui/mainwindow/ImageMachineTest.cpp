// The window on a machine whose drive C is an emulator's disk image: every command that
// writes leaves a volume that fsck.fat finds nothing wrong with, and nothing is written while
// another process has the image open.

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTest>

#include "core/dos/image/Mtools.h"
#include "core/menus/MenuTestSupport.h"
#include "core/menus/MultiConfigCommand.h"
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
                                           DriveCKind::kFat32Image),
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
