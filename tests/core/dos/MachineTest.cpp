#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <utility>

#include "core/dos/DosError.h"
#include "core/dos/Machine.h"
#include "support/DiskImages.h"
#include "support/DosErrorOf.h"
#include "support/ScopedEnvironment.h"
#include "support/TempMachine.h"

namespace bootdeck {
namespace {

using testing::ScopedEnvironment;
using testing::TempMachine;

using testing::ErrorOf;

void MakeDirectory(const QString& path) {
  ASSERT_TRUE(QDir().mkpath(path)) << path.toStdString();
}

void MakeFile(const QString& path) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
}

TEST(MachineTest, FreshMachineGetsDriveCWithWindowsFolders) {
  QTemporaryDir dir;
  const QString root = dir.path() + QStringLiteral("/new/machine");
  const Machine machine(root);

  char target[64] = {};
  ASSERT_GT(::readlink(QFile::encodeName(root + QStringLiteral("/dosdevices/c:")).constData(),
                       target, sizeof target - 1),
            0);
  EXPECT_STREQ(target, "../drive_c");
  EXPECT_TRUE(QFileInfo(root + QStringLiteral("/drive_c/WINDOWS/SYSTEM")).isDir());
  EXPECT_EQ(machine.DriveLetters(), QList<QChar>{QChar('C')});
  EXPECT_EQ(machine.HostPath(QStringLiteral("c:\\windows\\system\\X.DLL")),
            root + QStringLiteral("/drive_c/WINDOWS/SYSTEM/X.DLL"));
}

TEST(MachineTest, OwnDriveCGetsWindowsFoldersItLacks) {
  QTemporaryDir dir;
  MakeDirectory(dir.path() + QStringLiteral("/drive_c/windows"));
  MakeDirectory(dir.path() + QStringLiteral("/dosdevices"));
  ASSERT_TRUE(
      QFile::link(QStringLiteral("../drive_c"), dir.path() + QStringLiteral("/dosdevices/c:")));

  const Machine machine(dir.path());
  // The existing folder is used in whatever case it has; only SYSTEM is new.
  EXPECT_EQ(QDir(dir.path() + QStringLiteral("/drive_c"))
                .entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
            QStringList{QStringLiteral("windows")});
  EXPECT_TRUE(QFileInfo(dir.path() + QStringLiteral("/drive_c/windows/SYSTEM")).isDir());
}

TEST(MachineTest, DriveCMappedElsewhereIsLeftAlone) {
  QTemporaryDir dir;
  const QString elsewhere = dir.path() + QStringLiteral("/dosbox_c");
  MakeDirectory(elsewhere);
  MakeDirectory(dir.path() + QStringLiteral("/m/dosdevices"));
  ASSERT_TRUE(QFile::link(elsewhere, dir.path() + QStringLiteral("/m/dosdevices/c:")));

  const Machine machine(dir.path() + QStringLiteral("/m"));
  EXPECT_TRUE(QDir(elsewhere).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
  EXPECT_FALSE(QFileInfo::exists(dir.path() + QStringLiteral("/m/drive_c")));
  EXPECT_EQ(machine.HostPath(QStringLiteral("C:\\AUTOEXEC.BAT")),
            elsewhere + QStringLiteral("/AUTOEXEC.BAT"));
}

TEST(MachineTest, DrivesComeFromTheDosdevicesEntries) {
  TempMachine tm;
  const QString devices = tm.Root() + QStringLiteral("/dosdevices/");
  tm.MapDrive(QChar('e'));
  MakeDirectory(devices + QStringLiteral("a:"));  // a directory that is the drive
  ASSERT_TRUE(QFile::link(tm.Root() + QStringLiteral("/gone"), devices + QStringLiteral("f:")));
  MakeFile(devices + QStringLiteral("g:"));  // a file is a disk image, this one no FAT volume
  MakeDirectory(devices + QStringLiteral("c::"));
  MakeDirectory(devices + QStringLiteral("com1"));

  EXPECT_EQ(tm.machine().DriveLetters(),
            (QList<QChar>{QChar('A'), QChar('C'), QChar('E'), QChar('F'), QChar('G')}));
  const Drive* e = tm.machine().DriveFor(QChar('e'));
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e, tm.machine().DriveFor(QChar('E')));
  EXPECT_EQ(e->Letter(), QChar('E'));
  EXPECT_TRUE(e->IsReady());
  EXPECT_FALSE(tm.machine().DriveFor(QChar('F'))->IsReady());
  ASSERT_NE(tm.machine().DriveFor(QChar('G')), nullptr);
  EXPECT_FALSE(tm.machine().DriveFor(QChar('G'))->IsReady());
  EXPECT_EQ(tm.machine().DriveFor(QChar('1')), nullptr);

  EXPECT_EQ(ErrorOf([&] { tm.machine().HostPath(QStringLiteral("Q:\\X")); }), 68);
  EXPECT_EQ(ErrorOf([&] { tm.machine().HostPath(QStringLiteral("g:\\X")); }), 71);
  EXPECT_EQ(ErrorOf([&] { tm.machine().HostPath(QStringLiteral("F:\\X")); }), 71);
  // A NUL in a name is error 64 on a ready drive only: a drive not ready says so first.
  const QString nul = QStringLiteral("A") + QChar(0) + QStringLiteral("B");
  for (const auto& [letter, error] : {std::pair{'E', 64}, {'F', 71}, {'G', 71}}) {
    SCOPED_TRACE(letter);
    const QChar drive(letter);  // clang before 16 captures no structured binding in a lambda
    EXPECT_EQ(ErrorOf([&] { tm.machine().HostPath(DosPath{drive, {nul}}); }), error);
  }
}

TEST(MachineTest, ImageEntriesAreDrivesOnTheImagesVolumes) {
  TempMachine tm;
  const QString devices = tm.Root() + QStringLiteral("/dosdevices/");
  const QString disk = tm.Root() + QStringLiteral("/disk.img");
  const QString floppy = tm.Root() + QStringLiteral("/floppy.img");
  testing::MakePartitionedDisk(disk);
  testing::MakeFloppy(floppy);
  // D: and F: link to the same disk: its first and second FAT partitions; E: to another image.
  ASSERT_TRUE(QFile::link(disk, devices + QStringLiteral("d:")));
  ASSERT_TRUE(QFile::link(floppy, devices + QStringLiteral("e:")));
  ASSERT_TRUE(QFile::link(QStringLiteral("../disk.img"), devices + QStringLiteral("f:")));
  const struct {
    char letter;
    const char* label;
  } drives[] = {{'D', "PART1"}, {'E', "FLOPPY"}, {'F', "PART2"}};
  for (const auto& d : drives) {
    Drive* drive = tm.machine().DriveFor(QChar(d.letter));
    ASSERT_NE(drive, nullptr) << d.letter;
    EXPECT_TRUE(drive->IsReady()) << d.letter;
    const auto replacement = drive->Replace({QStringLiteral("LABEL.TXT")});
    replacement->Write(d.label);
    replacement->Commit();
  }
  for (const auto& d : drives) {
    EXPECT_EQ(tm.machine().DriveFor(QChar(d.letter))->ReadFile({QStringLiteral("label.txt")}),
              d.label);
  }
  EXPECT_TRUE(tm.machine().DriveFor(QChar('C'))->IsReady());  // the folder drive stays one
}

TEST(MachineTest, DefaultDirectoryFollowsTheEnvironment) {
  const ScopedEnvironment home("HOME", QByteArray("/home/someone"));
  {
    const ScopedEnvironment prefix("BOOTDECK_PREFIX", QByteArray("/srv/pc"));
    const ScopedEnvironment data("XDG_DATA_HOME", QByteArray("/data"));
    EXPECT_EQ(Machine::DefaultDirectory(), QStringLiteral("/srv/pc"));
  }
  {
    const ScopedEnvironment prefix("BOOTDECK_PREFIX", std::nullopt);
    const ScopedEnvironment data("XDG_DATA_HOME", QByteArray("/data"));
    EXPECT_EQ(Machine::DefaultDirectory(), QStringLiteral("/data/bootdeck"));
  }
  {
    const ScopedEnvironment prefix("BOOTDECK_PREFIX", QByteArray(""));
    const ScopedEnvironment data("XDG_DATA_HOME", std::nullopt);
    EXPECT_EQ(Machine::DefaultDirectory(), QStringLiteral("/home/someone/.local/share/bootdeck"));
  }
}

// A drive whose names differ from the DOS spelling in case, some of them twice.
class HostResolutionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    c_ = tm_.DriveC();
    MakeDirectory(c_ + QStringLiteral("/Config/Net"));
    MakeFile(c_ + QStringLiteral("/Config/Net/Startup.Bat"));
    MakeDirectory(c_ + QStringLiteral("/dup"));
    MakeDirectory(c_ + QStringLiteral("/DUP"));
    MakeDirectory(c_ + QStringLiteral("/Dup"));
    MakeFile(c_ + QStringLiteral("/readme.txt"));
    MakeFile(c_ + QStringLiteral("/README.TXT"));
    for (const QString& name :
         {QStringLiteral("key.txt"), QStringLiteral("KEY.TXT"),
          QChar(0x212A) + QStringLiteral("EY.TXT"), QChar(0x212A) + QStringLiteral("elvin.txt"),
          QStringLiteral("Kelvin.txt")}) {
      MakeFile(c_ + u'/' + name);
    }
  }
  QString Host(const char* dosPath) {
    return tm_.machine().HostPath(QString::fromLatin1(dosPath)).mid(c_.size());
  }

  TempMachine tm_;
  QString c_;
};

TEST_F(HostResolutionTest, MatchesEachComponentCaseInsensitively) {
  const struct {
    const char* dos;
    const char* host;
  } cases[] = {
      {"C:\\", ""},
      {"c:\\CONFIG\\NET\\STARTUP.BAT", "/Config/Net/Startup.Bat"},
      {"C:\\config\\net\\startup.bat", "/Config/Net/Startup.Bat"},
      // Names differing only in case: the exact spelling, else the first in sorted order.
      {"C:\\Dup", "/Dup"},
      {"C:\\dUP", "/DUP"},
      {"C:\\readme.txt", "/readme.txt"},
      {"C:\\ReadMe.Txt", "/README.TXT"},
      // The Kelvin sign folds to a k: a look-alike beyond ASCII sorts after every ASCII name.
      {"C:\\Key.Txt", "/KEY.TXT"},
      {"C:\\kelvin.txt", "/Kelvin.txt"},
      // What does not exist is kept as written, below an existing folder too.
      {"C:\\CONFIG\\New\\File.Txt", "/Config/New/File.Txt"},
      {"C:\\Config\\Net\\Startup.Bat\\X", "/Config/Net/Startup.Bat/X"},
  };
  for (const auto& c : cases) EXPECT_EQ(Host(c.dos), QString::fromLatin1(c.host)) << c.dos;
}

TEST_F(HostResolutionTest, NoPathLeavesTheDrive) {
  const char* attempts[] = {
      "C:\\..\\..\\..\\etc\\passwd",         "..\\..\\etc\\passwd",      "C:/../../etc/passwd",
      "C:\\CONFIG\\..\\..\\..\\etc\\passwd", "C:\\...\\..\\etc\\passwd",
  };
  for (const char* attempt : attempts) {
    const QString host = tm_.machine().HostPath(QString::fromLatin1(attempt));
    EXPECT_TRUE(host.startsWith(c_ + QLatin1Char('/'))) << attempt << " -> " << host.toStdString();
    EXPECT_FALSE(host.contains(QStringLiteral("/../"))) << attempt;
  }

  // Components handed to a drive directly get the same treatment.
  const Drive* drive = tm_.machine().DriveFor(QChar('C'));
  EXPECT_EQ(drive->HostPath({QStringLiteral(".."), QStringLiteral(".."), QStringLiteral("etc")}),
            c_ + QStringLiteral("/etc"));
  EXPECT_EQ(drive->HostPath({QStringLiteral("../../etc"), QStringLiteral("passwd")}),
            c_ + QStringLiteral("/etc/passwd"));
  EXPECT_EQ(ErrorOf([&] {
              drive->HostPath({QStringLiteral("a") + QChar(0) + QStringLiteral("/../../x")});
            }),
            64);
}

// A drive reached through a second link ("current", switched between two emulators' drives)
// follows it when that one changes, though the dosdevices entry stays as it was.
TEST(MachineTest, ALinkFurtherOnThatChangesIsFollowed) {
  TempMachine tm;
  const QString root = tm.Root();
  MakeDirectory(root + QStringLiteral("/one"));
  MakeDirectory(root + QStringLiteral("/two"));
  MakeFile(root + QStringLiteral("/two/TWO.TXT"));
  ASSERT_TRUE(QFile::link(QStringLiteral("one"), root + QStringLiteral("/current")));
  ASSERT_TRUE(QFile::link(QStringLiteral("../current"), root + QStringLiteral("/dosdevices/d:")));
  EXPECT_EQ(tm.machine().HostPath(QStringLiteral("D:\\X")), root + QStringLiteral("/one/X"));

  ASSERT_TRUE(QFile::remove(root + QStringLiteral("/current")));
  ASSERT_TRUE(QFile::link(QStringLiteral("two"), root + QStringLiteral("/current")));
  EXPECT_EQ(tm.machine().HostPath(QStringLiteral("D:\\X")), root + QStringLiteral("/two/X"));
  EXPECT_EQ(tm.machine().DriveFor(QChar('D'))->Examine({QStringLiteral("two.txt")}).name,
            QStringLiteral("TWO.TXT"));
}

TEST(MachineTest, DriveRemovedWhileRunningBecomesUnavailable) {
  TempMachine tm;
  tm.MapDrive(QChar('E'));
  const Drive* before = tm.machine().DriveFor(QChar('E'));
  ASSERT_NE(before, nullptr);
  ASSERT_TRUE(QFile::remove(tm.Root() + QStringLiteral("/dosdevices/e:")));
  EXPECT_EQ(tm.machine().DriveFor(QChar('E')), nullptr);
  EXPECT_EQ(ErrorOf([&] { tm.machine().HostPath(QStringLiteral("E:\\")); }), 68);
  EXPECT_EQ(before->Letter(), QChar('E'));  // a pointer handed out earlier stays valid
}

}  // namespace
}  // namespace bootdeck
