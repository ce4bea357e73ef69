#include "core/dos/image/DiskImage.h"

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <functional>
#include <map>
#include <memory>

#include "core/dos/DosError.h"
#include "core/dos/image/ImageInUse.h"
#include "core/dos/image/Mtools.h"
#include "support/CaseNames.h"
#include "support/DiskImages.h"
#include "support/DosErrorOf.h"
#include "support/ScopedEnvironment.h"
#include "support/Unprivileged.h"

namespace bootdeck {
namespace {

using namespace testing;
using enum DosErrorNumber;

QStringList Path(const char* text) {
  return QString::fromLatin1(text).split(QLatin1Char('\\'), Qt::SkipEmptyParts);
}

QStringList Names(const QList<ImageEntry>& entries) {
  QStringList names;
  for (const ImageEntry& entry : entries) names.append(entry.name);
  return names;
}

void MakeReadOnly(const QString& image, qint64 offset, const QString& mtoolsPath) {
  RunTool(QStringLiteral("mattrib"),
          {QStringLiteral("+r"), QStringLiteral("-i"),
           image + QStringLiteral("@@") + QString::number(offset), mtoolsPath});
}

// A floppy image in a temporary folder, for the tests that need one kind only.
struct Floppy {
  Floppy() { MakeFloppy(path); }
  QTemporaryDir dir;
  QString path = dir.filePath(QStringLiteral("floppy.img"));
  DiskImage image{path};
};

TEST(DiskImageTest, WritesReadsAndDeletesOnEveryKindOfVolume) {
  const EveryImageKind images;
  const auto& [dir, floppy, fat32, disk, vhd, partitions] = images;

  const struct {
    const char* kind;
    QString path;
    int index;
    qint64 offset;
  } volumes[] = {
      {"FAT12 floppy", floppy, 0, 0},
      {"FAT32 volume", fat32, 0, 0},
      {"first FAT16 partition", disk, 0, partitions[0]},
      {"second FAT16 partition", disk, 1, partitions[1]},
      {"fixed-size VHD", vhd, 1, partitions[1]},
  };
  for (const auto& volume : volumes) {
    SCOPED_TRACE(volume.kind);
    const DiskImage image(volume.path, ImageVolume::Index(volume.index));
    ASSERT_TRUE(image.IsReady());
    image.MakeFolder(Path("Windows"));
    image.Write(Path("windows\\Bootdeck.Ini"), "[Preferences]\r\nPreset= 1\r\n");
    image.Write(Path("AutoExec.Bat"), "@ECHO OFF\r\n");
    EXPECT_EQ(FsckProblems(volume.path, volume.offset), QString());

    const QList<ImageEntry> root = image.List({});
    EXPECT_EQ(Names(root),
              (QStringList{QStringLiteral("WINDOWS"), QStringLiteral("AUTOEXEC.BAT")}));
    EXPECT_TRUE(root[0].isDirectory);
    EXPECT_EQ(root[1].size, 11);
    EXPECT_LE(qAbs(root[1].modified.secsTo(QDateTime::currentDateTime())), 120);
    EXPECT_EQ(image.Read(Path("WINDOWS\\BOOTDECK.INI")), "[Preferences]\r\nPreset= 1\r\n");

    image.Write(Path("WINDOWS\\BOOTDECK.INI"), "[Preferences]\r\nPreset=2\r\n");
    EXPECT_EQ(image.Read(Path("windows\\bootdeck.ini")), "[Preferences]\r\nPreset=2\r\n");
    EXPECT_EQ(image.Examine(Path("WINDOWS\\BOOTDECK.INI")).size, 25);
    EXPECT_EQ(NamesInImage(volume.path, volume.offset, QStringLiteral("::/WINDOWS")),
              QStringList{QStringLiteral("BOOTDECK.INI")});  // no temporary is left
    EXPECT_EQ(FsckProblems(volume.path, volume.offset), QString());

    image.Delete(Path("AUTOEXEC.BAT"));
    EXPECT_EQ(Names(image.List({})), QStringList{QStringLiteral("WINDOWS")});
    EXPECT_EQ(FsckProblems(volume.path, volume.offset), QString());
  }
  // Each partition is a volume of its own.
  EXPECT_EQ(NamesInImage(disk, partitions[0], QStringLiteral("::/")),
            QStringList{QStringLiteral("WINDOWS")});
  EXPECT_EQ(NamesInImage(vhd, partitions[0], QStringLiteral("::/")), QStringList());
}

TEST(DiskImageTest, NewNamesArePlainUpperCaseShortEntries) {
  Floppy floppy;
  floppy.image.Write(Path("Config.Sys"), "FILES=30\r\n");
  floppy.image.Write(Path("autoexec.bd$"), "REM\r\n");
  floppy.image.MakeFolder(Path("Dos"));
  // mdir -b prints a long name wherever there is one.
  EXPECT_EQ(NamesInImage(floppy.path, 0, QStringLiteral("::/")),
            (QStringList{QStringLiteral("CONFIG.SYS"), QStringLiteral("AUTOEXEC.BD$"),
                         QStringLiteral("DOS")}));
  EXPECT_EQ(FsckProblems(floppy.path, 0), QString());
  for (const char* name :
       {"Long name.txt", "TOOLONGNAME.TXT", "A.TEXT", "A+B.TXT", "CAF\xc3\xa9.TXT"}) {
    EXPECT_EQ(ErrorOf([&] { floppy.image.Write({QString::fromUtf8(name)}, "x"); }), BadFileName)
        << name;
  }
}

// A DOS name may begin with "-", which a command line reads as an option.
TEST(DiskImageTest, NamesThatBeginWithADashAreWrittenLikeAnyOther) {
  Floppy floppy;
  PutInImage(floppy.path, 0, QStringLiteral("::/-OLD.CFG"), "old");
  floppy.image.Write(Path("-OLD.CFG"), "new");
  floppy.image.Write(Path("-NEW.CFG"), "made");
  EXPECT_EQ(floppy.image.Read(Path("-OLD.CFG")), "new");
  EXPECT_EQ(floppy.image.Read(Path("-NEW.CFG")), "made");
  QStringList names = NamesInImage(floppy.path, 0, QStringLiteral("::/"));
  names.sort();
  EXPECT_EQ(names, (QStringList{QStringLiteral("-NEW.CFG"), QStringLiteral("-OLD.CFG")}));
  EXPECT_EQ(FsckProblems(floppy.path, 0), QString());

  // An interrupted write puts the new content in place under that name too.
  PutInImage(floppy.path, 0, QStringLiteral("::/~BD0A1B2.TMP"), "newer");
  PutInImage(floppy.path, 0, QStringLiteral("::/~BD0A1B2.NAM"), "-GONE.CFG\r\n");
  EXPECT_EQ(floppy.image.Read(Path("-GONE.CFG")), "newer");
}

TEST(DiskImageTest, FailuresCarryTheirDosNumbers) {
  Floppy floppy;
  const DiskImage& image = floppy.image;
  image.MakeFolder(Path("DOS"));
  image.Write(Path("DOS\\HIMEM.SYS"), "driver");
  image.Write(Path("LOCKED.TXT"), "keep");
  MakeReadOnly(floppy.path, 0, QStringLiteral("::/LOCKED.TXT"));
  PutInImage(floppy.path, 0, QStringLiteral("::/IO.SYS"), "hidden");
  RunTool(QStringLiteral("mattrib"),
          {QStringLiteral("+h"), QStringLiteral("-i"), floppy.path, QStringLiteral("::/IO.SYS")});

  // A listing without attributes leaves them to be read when a write needs them.
  for (const ImageEntry& entry : image.List({}, DiskImage::Attributes::kSkipped)) {
    EXPECT_FALSE(entry.readOnly) << entry.name.toStdString();
  }

  const struct {
    const char* what;
    std::function<void()> action;
    testing::ThrownError number;
  } cases[] = {
      {"read a missing file", [&] { image.Read(Path("NONE.TXT")); }, FileNotFound},
      {"read in a missing folder", [&] { image.Read(Path("NONE\\X.TXT")); }, PathNotFound},
      {"list a missing folder", [&] { image.List(Path("NONE")); }, PathNotFound},
      {"list a file", [&] { image.List(Path("DOS\\HIMEM.SYS")); }, PathNotFound},
      {"examine a missing file", [&] { image.Examine(Path("DOS\\NONE")); }, FileNotFound},
      {"read a folder", [&] { image.Read(Path("DOS")); }, PathFileAccessError},
      {"write over a folder", [&] { image.Write(Path("DOS"), "x"); }, PathFileAccessError},
      {"write into a missing folder", [&] { image.Write(Path("NONE\\X"), "x"); }, PathNotFound},
      {"write a read-only file", [&] { image.Write(Path("locked.txt"), "x"); },
       PathFileAccessError},
      {"delete a read-only file", [&] { image.Delete(Path("LOCKED.TXT")); }, PathFileAccessError},
      {"delete a missing file", [&] { image.Delete(Path("NONE.TXT")); }, FileNotFound},
      {"delete a folder", [&] { image.Delete(Path("DOS")); }, FileNotFound},
      {"make an existing folder", [&] { image.MakeFolder(Path("dos")); }, PathFileAccessError},
      {"a wildcard", [&] { image.Read(Path("DOS\\*.SYS")); }, BadFileName},
      {"fill the disk", [&] { image.Write(Path("DOS\\HIMEM.SYS"), QByteArray(2 << 20, 'x')); },
       DiskFull},
      {"read a hidden file", [&] { EXPECT_EQ(image.Read(Path("IO.SYS")), "hidden"); }, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(ErrorOf(c.action), c.number) << c.what;

  // The failed writes changed nothing.
  EXPECT_EQ(image.Read(Path("DOS\\HIMEM.SYS")), "driver");
  EXPECT_EQ(image.Read(Path("LOCKED.TXT")), "keep");
  EXPECT_TRUE(image.Examine(Path("LOCKED.TXT")).readOnly);
  EXPECT_EQ(Names(image.List(Path("DOS"))), QStringList{QStringLiteral("HIMEM.SYS")});
  EXPECT_EQ(FsckProblems(floppy.path, 0), QString());
}

TEST(DiskImageTest, ListingAFolderPutsRightWhatAnInterruptedWriteLeft) {
  using Files = std::map<QString, QByteArray>;
  const QString target = QStringLiteral("AUTOEXEC.BAT");
  const QString temporary = QStringLiteral("~BD0A1B2.TMP");
  const QString old = QStringLiteral("~BD0A1B2.OLD");
  const QString nameFile = QStringLiteral("~BD0A1B2.NAM");
  const QByteArray names = "AUTOEXEC.BAT\r\n";
  const struct {
    const char* moment;
    Files before;
    Files after;
    bool byReading;  // the next access is a read of the target rather than a listing
  } cases[] = {
      {"while the new content was copied",
       {{target, "old"}, {temporary, "ne"}},
       {{target, "old"}},
       false},
      {"a new file's content half copied", {{temporary, "ne"}}, {}, false},
      {"with the new content complete, before it took the file's place",
       {{target, "old"}, {temporary, "new"}},
       {{target, "old"}},
       true},
      // What the four-run commit of earlier versions left.
      {"before the old file was moved aside",
       {{target, "old"}, {temporary, "new"}, {nameFile, names}},
       {{target, "old"}},
       true},
      {"with the old file moved aside",
       {{old, "old"}, {temporary, "new"}, {nameFile, names}},
       {{target, "new"}},
       true},
      {"with the new file in place",
       {{target, "new"}, {old, "old"}, {nameFile, names}},
       {{target, "new"}},
       false},
      {"after the old file was deleted",
       {{target, "new"}, {nameFile, names}},
       {{target, "new"}},
       false},
      {"with only the old file left", {{old, "old"}, {nameFile, names}}, {{target, "old"}}, true},
      {"an old file that nothing names", {{old, "old"}}, {{old, "old"}}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.moment);
    Floppy floppy;
    floppy.image.MakeFolder(Path("DOS"));
    for (const auto& [name, content] : c.before) {
      PutInImage(floppy.path, 0, QStringLiteral("::/DOS/") + name, content);
    }
    if (c.byReading) {
      EXPECT_EQ(floppy.image.Read(Path("DOS\\AUTOEXEC.BAT")), c.after.at(target));
    }
    Files after;
    for (const ImageEntry& entry : floppy.image.List(Path("DOS"))) {
      after[entry.name] = floppy.image.Read(QStringList{QStringLiteral("DOS"), entry.name});
    }
    EXPECT_EQ(after, c.after);
    EXPECT_EQ(FsckProblems(floppy.path, 0), QString());
  }
}

// A batch or driver file is read with the small ones beside it in one run; each must come
// back with its own bytes (a national name too), and a change by another process shows.
TEST(DiskImageTest, FilesReadTogetherKeepEachItsOwnContent) {
  Floppy floppy;
  const QString national = QString::fromUtf8("MEN\xc3\x9c.SYS");
  const std::map<QString, QByteArray> files{
      {QStringLiteral("NET.BAT"), "NET START\r\n"},
      {QStringLiteral("NET.SYS"), "FILES=60\r\n"},
      {QStringLiteral("BIG.SYS"), QByteArray(100 << 10, 'b')},
      {QStringLiteral("README.TXT"), "text"},
      {national, "DEVICE=X\r\n"},
  };
  floppy.image.MakeFolder(Path("CFG"));
  for (const auto& [name, content] : files) {
    PutInImage(floppy.path, 0, QStringLiteral("::/CFG/") + name, content);
  }
  floppy.image.List(Path("CFG"));
  for (const auto& [name, content] : files) {
    EXPECT_EQ(floppy.image.Read({QStringLiteral("CFG"), name}), content) << name.toStdString();
  }
  QThread::msleep(10);  // a change within the same time stamp would not show
  const DiskImage other(floppy.path);
  other.Write(Path("CFG\\NET.SYS"), "FILES=70\r\n");
  EXPECT_EQ(floppy.image.Read(Path("CFG\\NET.SYS")), "FILES=70\r\n");
  EXPECT_EQ(floppy.image.Read(Path("CFG\\NET.BAT")), "NET START\r\n");
}

// DOS names may hold national letters (stored in the disk's code page); the name file must
// bring such a target back as well as a plain one.
TEST(DiskImageTest, AnInterruptedWriteOfANationalNameIsPutRight) {
  Floppy floppy;
  const QString name = QString::fromUtf8("MEN\xc3\x9c.BAT");
  PutInImage(floppy.path, 0, QStringLiteral("::/") + name, "old");
  floppy.image.Write({name}, "new");
  EXPECT_EQ(floppy.image.Read({name}), "new");

  // Interrupted with the old file moved aside: the new content takes its place.
  const DiskImage image(floppy.path);
  const QString target = QString::fromUtf8("\xc3\x84RGER.SYS");
  PutInImage(floppy.path, 0, QStringLiteral("::/~BD0A1B2.OLD"), "old");
  PutInImage(floppy.path, 0, QStringLiteral("::/~BD0A1B2.TMP"), "new");
  PutInImage(floppy.path, 0, QStringLiteral("::/~BD0A1B2.NAM"), (target + "\r\n").toUtf8());
  EXPECT_EQ(Names(image.List({})), (QStringList{name, target}));
  EXPECT_EQ(image.Read({target}), "new");
  EXPECT_EQ(FsckProblems(floppy.path, 0), QString());
}

// Another Bootdeck on the same image takes a staged write's temporaries for an interrupted
// write's and removes them; the commit must then leave the old file in place.
TEST(DiskImageTest, ACommitWhoseStagedContentIsGoneKeepsTheOldFile) {
  Floppy floppy;
  floppy.image.Write(Path("AUTOEXEC.BAT"), "old");
  const DiskImage::StagedWrite staged = floppy.image.Stage(Path("AUTOEXEC.BAT"), "new");
  const DiskImage other(floppy.path);
  other.List({});
  EXPECT_NE(ErrorOf([&] { floppy.image.Commit(staged); }), 0);
  EXPECT_EQ(NamesInImage(floppy.path, 0, QStringLiteral("::/")),
            QStringList{QStringLiteral("AUTOEXEC.BAT")});
  EXPECT_EQ(floppy.image.Read(Path("AUTOEXEC.BAT")), "old");
}

TEST(DiskImageTest, AnImageThatAnotherProcessHoldsIsReadButNotWritten) {
  Floppy floppy;
  floppy.image.Write(Path("CONFIG.SYS"), "FILES=30\r\n");
  {
    // Our own descriptor does not count.
    QFile own(floppy.path);
    ASSERT_TRUE(own.open(QIODevice::ReadOnly));
    EXPECT_FALSE(ImageInUse(floppy.path));
  }

  QProcess emulator;  // holds the image as its standard input, like a running emulator
  emulator.setStandardInputFile(floppy.path);
  emulator.start(QStringLiteral("sleep"), {QStringLiteral("60")});
  ASSERT_TRUE(emulator.waitForStarted());
  EXPECT_TRUE(OpenInAnotherProcess(floppy.path));
  EXPECT_EQ(ErrorOf([&] { floppy.image.Write(Path("CONFIG.SYS"), "FILES=40\r\n"); }),
            FileAlreadyOpen);
  EXPECT_EQ(ErrorOf([&] { floppy.image.Write(Path("NEW.TXT"), "x"); }), FileAlreadyOpen);
  EXPECT_EQ(ErrorOf([&] { floppy.image.Delete(Path("CONFIG.SYS")); }), FileAlreadyOpen);
  EXPECT_EQ(ErrorOf([&] { floppy.image.MakeFolder(Path("DOS")); }), FileAlreadyOpen);
  EXPECT_EQ(floppy.image.Read(Path("CONFIG.SYS")), "FILES=30\r\n");
  emulator.kill();
  emulator.waitForFinished();

  QProcess locker;  // flock(1) locks the image and becomes sleep(1), which keeps the lock
  locker.start(QStringLiteral("flock"),
               {QStringLiteral("--no-fork"), QStringLiteral("-s"), floppy.path,
                QStringLiteral("sleep"), QStringLiteral("60")});
  ASSERT_TRUE(locker.waitForStarted());
  ASSERT_TRUE(QTest::qWaitFor([&] { return LockedByAnotherProcess(floppy.path); }));
  EXPECT_EQ(ErrorOf([&] { floppy.image.Write(Path("CONFIG.SYS"), "FILES=40\r\n"); }),
            FileAlreadyOpen);
  locker.kill();
  locker.waitForFinished();

  EXPECT_FALSE(ImageInUse(floppy.path));
  floppy.image.Write(Path("CONFIG.SYS"), "FILES=40\r\n");
  EXPECT_EQ(floppy.image.Read(Path("CONFIG.SYS")), "FILES=40\r\n");
}

// A child process that holds the image open as another user would (an emulator run under
// another account) until it is killed, with a lock of QEMU's kind (fcntl locks of an open
// file description on single bytes), of flock's, a POSIX fcntl lock, or none. As root it
// runs as uid 65533: neither the suite's unprivileged user (65534) nor root.
enum class HolderLock { kOpenFileDescription, kFlock, kPosix, kNone };
pid_t StartHolder(const QString& image, HolderLock kind) {
  const QByteArray path = QFile::encodeName(image);
  int ready[2];
  if (::pipe(ready) != 0) return -1;
  const pid_t child = ::fork();
  if (child == 0) {
    // Only calls that are safe between fork and exec in a threaded program.
    if (::geteuid() == 0 &&
        (::setgroups(0, nullptr) != 0 || ::setresgid(65533, 65533, 65533) != 0 ||
         ::setresuid(65533, 65533, 65533) != 0)) {
      ::_exit(1);
    }
    const int fd = ::open(path.constData(), O_RDONLY);
    struct flock byte {};
    byte.l_type = F_RDLCK;
    byte.l_whence = SEEK_SET;
    byte.l_start = 100;
    byte.l_len = 1;
    bool held = fd >= 0;
    if (held && kind == HolderLock::kOpenFileDescription)
      held = ::fcntl(fd, F_OFD_SETLK, &byte) == 0;
    if (held && kind == HolderLock::kPosix) held = ::fcntl(fd, F_SETLK, &byte) == 0;
    if (held && kind == HolderLock::kFlock) held = ::flock(fd, LOCK_SH) == 0;
    if (!held || ::write(ready[1], "1", 1) != 1) ::_exit(1);
    for (;;) ::pause();
  }
  ::close(ready[1]);
  char mark = 0;
  const bool started = child > 0 && ::read(ready[0], &mark, 1) == 1;
  ::close(ready[0]);
  return started ? child : -1;
}

struct HolderCase {
  const char* name;
  HolderLock kind;
};
void PrintTo(const HolderCase& holderCase, std::ostream* out) {
  *out << holderCase.name;
}

// Set for the unprivileged run: the image that the other user's process holds.
constexpr char kHeldImage[] = "BOOTDECK_TEST_HELD_IMAGE";

// What a user who cannot see the holder's descriptors finds: a lock of any kind refuses the
// write; a holder without one goes unseen and the write goes ahead (a documented limit).
void CheckHeldImage(const QString& path, HolderLock kind) {
  const DiskImage image(path);
  if (kind == HolderLock::kNone) {
    EXPECT_FALSE(ImageInUse(path));
    image.Write(Path("CONFIG.SYS"), "FILES=50\r\n");
    EXPECT_EQ(image.Read(Path("CONFIG.SYS")), "FILES=50\r\n");
    return;
  }
  EXPECT_TRUE(LockedByAnotherProcess(path));
  EXPECT_EQ(ErrorOf([&] { image.Write(Path("CONFIG.SYS"), "FILES=40\r\n"); }), FileAlreadyOpen);
  EXPECT_EQ(image.Read(Path("CONFIG.SYS")), "FILES=30\r\n");
}

class LockHolderTest : public ::testing::TestWithParam<HolderCase> {};

// As root the check runs as one unprivileged user and the holder as another, so that the
// holder's /proc/PID/fd is closed to the check and only the lock probe can find it.
TEST_P(LockHolderTest, AnotherUsersHolderIsSeenByItsLockAlone) {
  const HolderLock kind = GetParam().kind;
  if (const QByteArray held = qgetenv(kHeldImage); !held.isEmpty()) {
    CheckHeldImage(QFile::decodeName(held), kind);
    return;
  }
  if (::geteuid() != 0 && kind == HolderLock::kNone) {
    GTEST_SKIP() << "a holder of another user needs root to start";
  }
  Floppy floppy;
  floppy.image.Write(Path("CONFIG.SYS"), "FILES=30\r\n");
  ASSERT_EQ(::chmod(QFile::encodeName(floppy.dir.path()).constData(), 0777), 0);
  ASSERT_EQ(::chmod(QFile::encodeName(floppy.path).constData(), 0666), 0);
  const pid_t holder = StartHolder(floppy.path, kind);
  ASSERT_GT(holder, 0);
  QProcessEnvironment extra;
  extra.insert(QString::fromLatin1(kHeldImage), floppy.path);
  if (!RanUnprivileged(extra)) CheckHeldImage(floppy.path, kind);
  ::kill(holder, SIGKILL);
  ::waitpid(holder, nullptr, 0);
  EXPECT_FALSE(ImageInUse(floppy.path));
  floppy.image.Write(Path("CONFIG.SYS"), "FILES=60\r\n");
  EXPECT_EQ(floppy.image.Read(Path("CONFIG.SYS")), "FILES=60\r\n");
}

INSTANTIATE_TEST_SUITE_P(Locks, LockHolderTest,
                         ::testing::Values(HolderCase{"OpenFileDescription",
                                                      HolderLock::kOpenFileDescription},
                                           HolderCase{"Flock", HolderLock::kFlock},
                                           HolderCase{"Posix", HolderLock::kPosix},
                                           HolderCase{"NoLock", HolderLock::kNone}),
                         CaseName());

// Writes staged before the emulator starts and refused at their commit: once it has quit,
// none of them takes effect, a new file no more than a changed one.
TEST(DiskImageTest, AWriteRefusedAtItsCommitNeverTakesEffect) {
  Floppy floppy;
  floppy.image.Write(Path("CONFIG.SYS"), "FILES=30\r\n");
  const DiskImage::StagedWrite changed = floppy.image.Stage(Path("CONFIG.SYS"), "FILES=40\r\n");
  const DiskImage::StagedWrite made = floppy.image.Stage(Path("BDAUTOEX.BAT"), "@ECHO OFF\r\n");
  QProcess emulator;
  emulator.setStandardInputFile(floppy.path);
  emulator.start(QStringLiteral("sleep"), {QStringLiteral("60")});
  ASSERT_TRUE(emulator.waitForStarted());
  EXPECT_EQ(ErrorOf([&] { floppy.image.Commit(changed); }), FileAlreadyOpen);
  EXPECT_EQ(ErrorOf([&] { floppy.image.Commit(made); }), FileAlreadyOpen);
  emulator.kill();
  emulator.waitForFinished();

  EXPECT_EQ(Names(floppy.image.List({})), QStringList{QStringLiteral("CONFIG.SYS")});
  EXPECT_EQ(floppy.image.Read(Path("CONFIG.SYS")), "FILES=30\r\n");
  EXPECT_EQ(FsckProblems(floppy.path, 0), QString());
}

TEST(DiskImageTest, ImagesWithoutAFatVolumeAreNotReady) {
  QTemporaryDir dir;
  const QString text = dir.filePath(QStringLiteral("notes.img"));
  QFile file(text);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(QByteArray(64 * 1024, 'x'));
  file.close();
  for (const QString& path : {text, dir.filePath(QStringLiteral("missing.img")), dir.path()}) {
    const DiskImage image(path);
    EXPECT_FALSE(image.IsReady()) << path.toStdString();
    EXPECT_EQ(ErrorOf([&] { image.List({}); }), DiskNotReady);
    EXPECT_EQ(ErrorOf([&] { image.Write(Path("X.TXT"), "x"); }), DiskNotReady);
  }
}

TEST(DiskImageTest, WhatIsKeptGoesWhenTheImageChanges) {
  Floppy floppy;
  floppy.image.Write(Path("CONFIG.SYS"), "FILES=30\r\n");
  EXPECT_EQ(Names(floppy.image.List({})), QStringList{QStringLiteral("CONFIG.SYS")});
  EXPECT_EQ(floppy.image.Read(Path("CONFIG.SYS")), "FILES=30\r\n");
  // An emulator writes into the image.
  PutInImage(floppy.path, 0, QStringLiteral("::/CONFIG.SYS"), "FILES=99\r\n");
  PutInImage(floppy.path, 0, QStringLiteral("::/AUTOEXEC.BAT"), "@ECHO OFF\r\n");
  EXPECT_EQ(Names(floppy.image.List({})),
            (QStringList{QStringLiteral("CONFIG.SYS"), QStringLiteral("AUTOEXEC.BAT")}));
  EXPECT_EQ(floppy.image.Read(Path("CONFIG.SYS")), "FILES=99\r\n");
}

// mdir is there but cannot start (as when the process may open no more files or start no
// more processes): the notice names the tool and the reason, not a missing package.
TEST(DiskImageTest, AToolThatCannotStartIsToldAsSuch) {
  Floppy floppy;
  const QTemporaryDir bin;
  QFile mdir(bin.filePath(QStringLiteral("mdir")));
  ASSERT_TRUE(mdir.open(QIODevice::WriteOnly));
  mdir.write("#!/nonexistent/interpreter\n");
  mdir.close();
  ASSERT_TRUE(mdir.setPermissions(QFile::ReadOwner | QFile::ExeOwner));
  const ScopedEnvironment path("PATH", QFile::encodeName(bin.path()));
  EXPECT_EQ(ErrorOf([&] { floppy.image.List({}); }), DiskNotReady);
  const QString notice = floppy.image.Mtools().TakeMissingNotice();
  EXPECT_TRUE(notice.startsWith(QStringLiteral("Bootdeck could not start mdir (mtools)")))
      << notice.toStdString();
  EXPECT_FALSE(notice.contains(QStringLiteral("not installed"))) << notice.toStdString();
}

TEST(DiskImageTest, MissingMtoolsIsToldOnce) {
  Floppy floppy;
  const ScopedEnvironment path("PATH", QByteArray("/nonexistent"));
  EXPECT_EQ(ErrorOf([&] { floppy.image.List({}); }), DiskNotReady);
  EXPECT_EQ(ErrorOf([&] { floppy.image.Read(Path("X.TXT")); }), DiskNotReady);
  EXPECT_TRUE(floppy.image.Mtools().TakeMissingNotice().contains(QStringLiteral("mtools")));
  EXPECT_EQ(floppy.image.Mtools().TakeMissingNotice(), QString());
}

// Whether mtools is missing is its runner's to tell: the image drives of one machine share
// one and tell once between them, while another machine's drive tells again.
TEST(DiskImageTest, MissingMtoolsIsToldOncePerRunner) {
  Floppy floppy;
  const auto shared = std::make_shared<MtoolsRunner>();
  const DiskImage first(floppy.path, {}, shared);
  const DiskImage second(floppy.path, {}, shared);
  const ScopedEnvironment path("PATH", QByteArray("/nonexistent"));
  EXPECT_EQ(ErrorOf([&] { first.List({}); }), DiskNotReady);
  EXPECT_TRUE(shared->TakeMissingNotice().contains(QStringLiteral("mtools")));
  EXPECT_EQ(ErrorOf([&] { second.List({}); }), DiskNotReady);
  EXPECT_EQ(shared->TakeMissingNotice(), QString());
  EXPECT_EQ(ErrorOf([&] { floppy.image.List({}); }), DiskNotReady);
  EXPECT_TRUE(floppy.image.Mtools().TakeMissingNotice().contains(QStringLiteral("mtools")));
}

}  // namespace
}  // namespace bootdeck
