// Drive C as a disk image of the formats emulators keep, read and written through QEMU's raw
// view by the real executable: what it refuses and why, a running QEMU's lock, a kill in the
// middle of a Use, and a view that a killed run left.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <functional>

#include "core/dos/image/ImageInUse.h"
#include "support/CaseNames.h"
#include "support/DiskImages.h"
#include "support/HostFiles.h"

namespace bootdeck {
namespace {

using testing::QemuFormat;

struct Outcome {
  int code = -1;
  QString err;
  QString out;
};

Outcome RunBootdeck(
    const QString& machine, const QStringList& command,
    const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
  QProcess program;
  program.setProcessEnvironment(environment);
  program.start(BOOTDECK_EXECUTABLE, QStringList{"--machine", machine} + command);
  program.closeWriteChannel();
  EXPECT_TRUE(program.waitForFinished(60000));
  return {program.exitCode(), QString::fromLocal8Bit(program.readAllStandardError()),
          QString::fromLocal8Bit(program.readAllStandardOutput())};
}

// Whether a process other than this one has text in its command line: a run's go-between,
// its image daemon and the mtools commands it started all name its machine's folder.
bool SomeProcessNames(const QByteArray& text) {
  const QString self = QString::number(::getpid());
  for (const QString& pid : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    if (pid == self || pid.toInt() == 0) continue;
    QFile cmdline("/proc/" + pid + "/cmdline");
    if (cmdline.open(QIODevice::ReadOnly) && cmdline.readAll().contains(text)) return true;
  }
  return false;
}

// A floppy with preset 1 (A.BAT and C.SYS, whose contents are bigger than a cluster so that
// a torn copy would show) and the live pair; returns the raw image's path.
QString MakeDosDisk(const QString& dir) {
  QString raw = dir + "/disk.img";
  testing::MakeFloppy(raw);
  for (const char* folder : {"::/WINDOWS", "::/CFG"}) {
    testing::RunTool("mmd", {"-i", raw, folder});
  }
  testing::PutInImage(raw, 0, "::/WINDOWS/BOOTDECK.INI",
                      "[Button 1]\r\nLabel=&1 One\r\nAutoexec=C:\\CFG\\A.BAT\r\n"
                      "Config=C:\\CFG\\C.SYS\r\n");
  testing::PutInImage(raw, 0, "::/CFG/A.BAT", QByteArray(3000, 'a'));
  testing::PutInImage(raw, 0, "::/CFG/C.SYS", QByteArray(3000, 'c'));
  testing::PutInImage(raw, 0, "::/AUTOEXEC.BAT", QByteArray(2000, 'o'));
  testing::PutInImage(raw, 0, "::/CONFIG.SYS", QByteArray(2000, 'p'));
  return raw;
}

// A machine directory whose drive C links to the image at image.
QString MakeMachine(const QString& dir, const QString& image) {
  QString machine = dir + "/machine";
  EXPECT_TRUE(QDir().mkpath(machine + "/dosdevices"));
  EXPECT_TRUE(QFile::link(image, machine + "/dosdevices/c:"));
  return machine;
}

QStringList ViewFiles(const QString& machine) {
  return QDir(machine + "/views").entryList(QDir::Files | QDir::Hidden);
}

TEST(ImageFormats, ImagesQemuCannotServeAreRefusedWithWhatToDo) {
  const struct {
    const char* name;
    std::function<void(const QString& raw, const QString& image)> make;
    QString says;  // with %1 for the image's folder
  } cases[] = {
      {"UnknownQcow2Version",
       [](const QString&, const QString& image) {
         testing::WriteHostFile(image, "QFI\xfb" + QByteArray(65532, '\0'));
       },
       "QEMU cannot open the qcow2 image: Unsupported qcow2 version 0"},
      {"EncryptedQcow2",
       [](const QString& raw, const QString& image) {
         // Its header's crypt_method (byte 32) says AES: the format is told by the header.
         testing::RunTool("qemu-img", {"convert", "-O", "qcow2", raw, image});
         QFile file(image);
         ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.seek(35) && file.putChar(1));
       },
       "the image is an encrypted qcow2 image, which Bootdeck does not open; make a copy without "
       "encryption (qemu-img convert) and link that one instead"},
      {"MissingBackingFile",
       [](const QString&, const QString& image) {
         testing::RunTool("qemu-img", {"create", "-q", "-u", "-f", "qcow2", "-b", "gone.qcow2",
                                       "-F", "qcow2", image, "1440K"});
       },
       "its backing file %1/gone.qcow2 cannot be opened (No such file or directory); put it back "
       "where the image names it, as qemu-img info shows"},
      {"DifferencingVhd",
       [](const QString&, const QString& image) { testing::MakeDifferencingVhd(image, 1474560); },
       "the image is a differencing VHD (a snapshot on top of a parent image), which QEMU reads "
       "without its parent"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QTemporaryDir dir;
    const QString image = dir.path() + "/dos.img";  // the name says nothing of the format
    c.make(MakeDosDisk(dir.path()), image);
    const QByteArray before = testing::ReadHostFile(image);
    const QString machine = MakeMachine(dir.path(), image);
    for (const QStringList& command : {QStringList{"list"}, QStringList{"use", "1", "--yes"}}) {
      const Outcome run = RunBootdeck(machine, command);
      EXPECT_EQ(run.code, 1) << run.err.toStdString();
      EXPECT_TRUE(
          run.err.contains("bootdeck: " + image + ": " + QString(c.says).replace("%1", dir.path())))
          << run.err.toStdString();
      EXPECT_TRUE(run.err.contains("drive C is not ready (71: Disk not ready)."))
          << run.err.toStdString();
    }
    EXPECT_EQ(testing::ReadHostFile(image), before);
    EXPECT_EQ(ViewFiles(machine), QStringList());
  }
}

// Without QEMU on the search path a qcow2 drive says what to install, and a raw one works.
TEST(ImageFormats, WithoutQemuRawImagesStillWork) {
  const QTemporaryDir dir;
  const QString bin = dir.path() + "/bin";
  ASSERT_TRUE(QDir().mkpath(bin));
  for (const char* tool : {"mdir", "mattrib", "mcopy", "mmove", "mren", "mdel", "mtype", "mmd"}) {
    ASSERT_TRUE(QFile::link("/usr/bin/" + QString(tool), bin + "/" + tool));
  }
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("PATH", bin);
  const QString raw = MakeDosDisk(dir.path());
  const QString qcow2 = dir.path() + "/dos.qcow2";
  testing::RunTool("qemu-img", {"convert", "-O", "qcow2", raw, qcow2});

  const QString rawMachine = MakeMachine(dir.path() + "/raw", raw);
  const Outcome used = RunBootdeck(rawMachine, {"use", "1", "--yes"}, environment);
  EXPECT_EQ(used.code, 0) << used.err.toStdString();
  const Outcome listed =
      RunBootdeck(MakeMachine(dir.path() + "/qcow2", qcow2), {"list"}, environment);
  EXPECT_EQ(listed.code, 1);
  EXPECT_TRUE(listed.err.contains(
      "Bootdeck reads this image through QEMU's qemu-storage-daemon, which is not installed. "
      "Install the packages qemu-system-common and fuse3 (on Debian or Ubuntu: sudo apt install "
      "qemu-system-common fuse3), then start Bootdeck again."))
      << listed.err.toStdString();
  EXPECT_TRUE(listed.err.contains("drive C is not ready (71: Disk not ready)."));
}

// QEMU's own lock: the image is read, but nothing is written into it while QEMU runs.
TEST(ImageFormats, AnImageARunningQemuHoldsIsReadButNotWritten) {
  const QTemporaryDir dir;
  const QString image = dir.path() + "/dos.qcow2";
  testing::RunTool("qemu-img", {"convert", "-O", "qcow2", MakeDosDisk(dir.path()), image});
  const QString machine = MakeMachine(dir.path(), image);
  QProcess qemu;
  qemu.start("qemu-storage-daemon", {"--blockdev", "driver=file,node-name=f,filename=" + image,
                                     "--blockdev", "driver=qcow2,node-name=d,file=f"});
  ASSERT_TRUE(qemu.waitForStarted());
  QElapsedTimer clock;
  clock.start();
  while (!LockedByAnotherProcess(image) && clock.elapsed() < 20000) QThread::msleep(5);
  ASSERT_TRUE(LockedByAnotherProcess(image));
  const QByteArray before = testing::ReadHostFile(image);

  const Outcome listed = RunBootdeck(machine, {"list"});
  EXPECT_EQ(listed.code, 0) << listed.err.toStdString();
  EXPECT_TRUE(listed.out.contains("1 One")) << listed.out.toStdString();
  const Outcome used = RunBootdeck(machine, {"use", "1", "--yes"});
  EXPECT_EQ(used.code, 1);
  EXPECT_TRUE(used.err.contains("Cannot copy an open file")) << used.err.toStdString();
  EXPECT_EQ(testing::ReadHostFile(image), before);
  qemu.terminate();
  qemu.waitForFinished();
  EXPECT_EQ(ViewFiles(machine), QStringList());
}

// A Use, its undo and the history by the program itself, on each format: the live pair in
// the image is the new one, then the old one again, and the image stays whole.
TEST(ImageFormats, UseAndUndoWorkOnEveryFormat) {
  for (const QemuFormat format : {QemuFormat::kQcow2WithBacking, QemuFormat::kDynamicVhd,
                                  QemuFormat::kVmdk, QemuFormat::kVmdkFlat, QemuFormat::kVdi}) {
    SCOPED_TRACE(testing::QemuFormatName(format));
    const QTemporaryDir dir;
    const QString image = dir.path() + "/dos.img";
    testing::MakeQemuImage(MakeDosDisk(dir.path()), image, format);
    const QString machine = MakeMachine(dir.path(), image);
    const QString raw = dir.path() + "/now.img";
    const auto livePair = [&] {
      QFile::remove(raw);
      testing::ConvertToRaw(image, raw);
      return testing::RunTool("mtype", {"-i", raw, "::/AUTOEXEC.BAT"}) +
             testing::RunTool("mtype", {"-i", raw, "::/CONFIG.SYS"});
    };
    const Outcome used = RunBootdeck(machine, {"use", "1", "--yes"});
    EXPECT_EQ(used.code, 0) << used.err.toStdString();
    EXPECT_EQ(livePair(), QByteArray(3000, 'a') + QByteArray(3000, 'c'));
    const Outcome undone = RunBootdeck(machine, {"undo", "--yes"});
    EXPECT_EQ(undone.code, 0) << undone.err.toStdString();
    EXPECT_EQ(livePair(), QByteArray(2000, 'o') + QByteArray(2000, 'p'));
    EXPECT_EQ(RunBootdeck(machine, {"history"}).out.count('\n'), 2);
    EXPECT_EQ(testing::FsckProblems(raw, 0), QString());
    EXPECT_EQ(ViewFiles(machine), QStringList());
  }
}

// The window on a qcow2 holds its view while it uses the image; every way out ends the view,
// flushed: SIGTERM and SIGINT close the window in order, SIGHUP ends it at once.
TEST(ImageFormats, EveryWayOutOfTheWindowEndsTheView) {
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(signal);
    const QTemporaryDir dir;
    const QString image = dir.path() + "/dos.qcow2";
    testing::RunTool("qemu-img", {"convert", "-O", "qcow2", MakeDosDisk(dir.path()), image});
    const QString machine = MakeMachine(dir.path(), image);
    QProcess window;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    window.setProcessEnvironment(environment);
    window.start(BOOTDECK_EXECUTABLE, {"--machine", machine});
    ASSERT_TRUE(window.waitForStarted());
    // Its load reads the settings file through the view.
    QElapsedTimer clock;
    clock.start();
    while (ViewFiles(machine).filter(".raw").isEmpty() && clock.elapsed() < 20000) {
      QThread::msleep(5);
    }
    ASSERT_FALSE(ViewFiles(machine).filter(".raw").isEmpty());
    ::kill(static_cast<pid_t>(window.processId()), signal);
    ASSERT_TRUE(window.waitForFinished(20000));
    clock.restart();
    while (ImageInUse(image) && clock.elapsed() < 20000) QThread::msleep(5);
    EXPECT_FALSE(ImageInUse(image));
    QString report;
    EXPECT_EQ(testing::QemuImgCheck(image, &report), 0) << report.toStdString();
    // What the window wrote at its first start is in the image.
    testing::ConvertToRaw(image, dir.path() + "/after.img");
    EXPECT_EQ(testing::FsckProblems(dir.path() + "/after.img", 0), QString());
  }
}

struct KillCase {
  const char* name;
  QemuFormat format;
};
void PrintTo(const KillCase& c, std::ostream* out) {
  *out << c.name;
}

class KillDuringUse : public ::testing::TestWithParam<KillCase> {};

// kill -9 at moments spread over a Use: the daemon goes with Bootdeck, flushed; QEMU's check
// finds at most leaked clusters, the FAT is clean, and each live file is old or new once the
// next run has looked at it.
TEST_P(KillDuringUse, LeavesEachLiveFileOldOrNewAndTheImageWhole) {
  int killedMidway = 0;
  for (const int delayMs : {15, 30, 45, 60, 80, 100}) {
    SCOPED_TRACE(delayMs);
    const QTemporaryDir dir;
    const QString raw = MakeDosDisk(dir.path());
    const QString image = dir.path() + "/dos.img";
    testing::MakeQemuImage(raw, image, GetParam().format);
    const QString machine = MakeMachine(dir.path(), image);
    QProcess program;
    program.start(BOOTDECK_EXECUTABLE, {"--machine", machine, "use", "1", "--yes"});
    program.closeWriteChannel();
    ASSERT_TRUE(program.waitForStarted());
    QThread::msleep(delayMs);
    ::kill(static_cast<pid_t>(program.processId()), SIGKILL);
    program.waitForFinished();
    if (program.exitStatus() == QProcess::CrashExit) ++killedMidway;
    // The daemon ends after its parent, once the tools still writing have ended. A daemon
    // still starting has not opened the image yet: the image is free only once every
    // process of the killed run is gone.
    const QByteArray folder = QFile::encodeName(QFileInfo(dir.path()).canonicalFilePath());
    QElapsedTimer clock;
    clock.start();
    while ((SomeProcessNames(folder) || ImageInUse(image)) && clock.elapsed() < 60000) {
      QThread::msleep(5);
    }
    ASSERT_FALSE(SomeProcessNames(folder));
    ASSERT_FALSE(ImageInUse(image));

    QString report;
    const int check = testing::QemuImgCheck(image, &report);
    // 3: leaked clusters only. QEMU has no check of VHD images: there the FAT check below and
    // the next run, which opens it again, are what tells.
    EXPECT_TRUE(check == 0 || check == 3 || report.contains("does not support checks"))
        << report.toStdString();
    const QString killed = dir.path() + "/killed.img";
    testing::ConvertToRaw(image, killed);
    EXPECT_EQ(testing::FsckProblems(killed, 0), QString());
    // A kill before the commit's move leaves a temporary beside the live file: the next look
    // at the folder removes it, before anything reads the folder. A command that only reads
    // the live pair is that look.
    const Outcome looked = RunBootdeck(machine, {"diff", "1"});
    EXPECT_TRUE(looked.code == 0 || looked.code == 1) << looked.err.toStdString();
    const QString after = dir.path() + "/after.img";
    testing::ConvertToRaw(image, after);
    EXPECT_EQ(testing::FsckProblems(after, 0), QString());
    const QByteArray autoexec = testing::RunTool("mtype", {"-i", after, "::/AUTOEXEC.BAT"});
    const QByteArray config = testing::RunTool("mtype", {"-i", after, "::/CONFIG.SYS"});
    EXPECT_TRUE(autoexec == QByteArray(2000, 'o') || autoexec == QByteArray(3000, 'a'));
    EXPECT_TRUE(config == QByteArray(2000, 'p') || config == QByteArray(3000, 'c'));
    // The next run puts right what the kill left and uses the preset.
    const Outcome again = RunBootdeck(machine, {"use", "1", "--yes"});
    EXPECT_EQ(again.code, 0) << again.err.toStdString();
    EXPECT_EQ(ViewFiles(machine), QStringList());
  }
  EXPECT_GT(killedMidway, 0);
}

INSTANTIATE_TEST_SUITE_P(Formats, KillDuringUse,
                         ::testing::Values(KillCase{"Qcow2", QemuFormat::kQcow2WithBacking},
                                           KillCase{"DynamicVhd", QemuFormat::kDynamicVhd}),
                         [](const ::testing::TestParamInfo<KillCase>& param) {
                           return std::string(param.param.name);
                         });

// A view whose daemon and go-between were both killed: its mount is dead, or its daemon
// still runs without a parent. The next run ends and removes it, then works.
TEST(ImageFormats, AViewAKilledRunLeftIsRemovedAtTheNextStart) {
  for (const bool daemonSurvives : {false, true}) {
    SCOPED_TRACE(daemonSurvives);
    const QTemporaryDir dir;
    const QString image = dir.path() + "/dos.qcow2";
    testing::RunTool("qemu-img", {"convert", "-O", "qcow2", MakeDosDisk(dir.path()), image});
    const QString machine = MakeMachine(dir.path(), image);
    // A view as a killed run leaves it: a lock file nobody holds beside a mounted raw file.
    const QString mount = machine + "/views/dos.qcow2-0-1.raw";
    testing::WriteHostFile(mount, "");
    testing::WriteHostFile(machine + "/views/dos.qcow2-0-1.lock", "");
    QProcess daemon;
    daemon.start("qemu-storage-daemon",
                 {"--blockdev", "driver=file,node-name=f,filename=" + image, "--blockdev",
                  "driver=qcow2,node-name=d,file=f", "--export",
                  "type=fuse,id=v,node-name=d,mountpoint=" + mount + ",writable=on"});
    ASSERT_TRUE(daemon.waitForStarted());
    QElapsedTimer clock;
    clock.start();
    struct statfs fs {};
    while ((::statfs(QFile::encodeName(mount).constData(), &fs) != 0 || fs.f_type != 0x65735546) &&
           clock.elapsed() < 20000) {
      QThread::msleep(2);
    }
    ASSERT_EQ(fs.f_type, 0x65735546);
    if (!daemonSurvives) {
      ::kill(static_cast<pid_t>(daemon.processId()), SIGKILL);
      daemon.waitForFinished();
    }
    const Outcome used = RunBootdeck(machine, {"use", "1", "--yes"});
    EXPECT_EQ(used.code, 0) << used.err.toStdString();
    if (daemonSurvives) {
      EXPECT_TRUE(daemon.waitForFinished(20000));
    }
    EXPECT_EQ(ViewFiles(machine), QStringList());
    const QString after = dir.path() + "/after.img";
    testing::ConvertToRaw(image, after);
    EXPECT_EQ(testing::RunTool("mtype", {"-i", after, "::/CONFIG.SYS"}), QByteArray(3000, 'c'));
  }
}

}  // namespace
}  // namespace bootdeck
