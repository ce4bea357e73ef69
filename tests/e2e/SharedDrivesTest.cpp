// Bootdecks of two machine directories, or several on one disk image, at once: the real
// program, run side by side.

#include <gtest/gtest.h>
#include <sys/file.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

#include "core/dos/DriveLock.h"
#include "support/TempMachine.h"

namespace bootdeck {
namespace {

const QByteArray kSettings =
    "[Button 3]\r\nLabel=&3 Three\r\nAutoexec=C:\\CFG\\THREE.BAT\r\nConfig=C:\\CFG\\THREE.SYS\r\n"
    "Description=Three\r\n[Button 4]\r\nLabel=&4 Four\r\nAutoexec=C:\\CFG\\FOUR.BAT\r\n"
    "Config=C:\\CFG\\FOUR.SYS\r\nDescription=Four\r\n[Preferences]\r\nConfirm=No\r\n";

void PutPresets(const testing::TempMachine& m) {
  m.Put("C:\\AUTOEXEC.BAT", "@ECHO OFF\r\n");
  m.Put("C:\\CONFIG.SYS", "FILES=30\r\n");
  // Large enough that a copy takes a moment: the other Use has time to come in between.
  m.Put("C:\\CFG\\THREE.BAT", "REM THREE\r\n" + QByteArray(200000, 'a'));
  m.Put("C:\\CFG\\THREE.SYS", "REM THREE\r\n" + QByteArray(200000, 'b'));
  m.Put("C:\\CFG\\FOUR.BAT", "REM FOUR\r\n" + QByteArray(200000, 'c'));
  m.Put("C:\\CFG\\FOUR.SYS", "REM FOUR\r\n" + QByteArray(200000, 'd'));
  m.PutIni(kSettings);
}

struct Started {
  std::unique_ptr<QProcess> process = std::make_unique<QProcess>();
  Started(const QString& machine, const QStringList& arguments) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("BOOTDECK_RESTART", "true");
    environment.remove("OS");
    environment.remove("BOOTDECK_DOS_VERSION");
    process->setProcessEnvironment(environment);
    process->start(BOOTDECK_EXECUTABLE, QStringList{"--machine", machine} + arguments);
    process->closeWriteChannel();
  }
  // The exit status, and what the command said on standard error.
  std::pair<int, QString> Finish() const {
    EXPECT_TRUE(process->waitForFinished(60000));
    return {process->exitCode(), QString::fromLocal8Bit(process->readAllStandardError())};
  }
};

// The first line of a live file: which preset's copy it is.
QByteArray Head(const testing::TempMachine& m, const QString& path) {
  const QByteArray bytes = m.Get(path);
  return bytes.left(bytes.indexOf('\r'));
}

// A second machine directory whose drive C is the first one's drive folder: both Uses write
// the same pair, and it must always be one Use's two files.
TEST(SharedDrivesTest, TwoMachinesOnOneDriveNeverMixThePair) {
  testing::TempMachine first;
  PutPresets(first);
  testing::TempMachine second;
  const QString link = second.Root() + "/dosdevices/c:";
  ASSERT_TRUE(QFile::remove(link));
  ASSERT_TRUE(QFile::link(first.DriveC(), link));
  for (int round = 0; round < 12; ++round) {
    SCOPED_TRACE(round);
    const Started three(first.Root(), {"use", "3", "--yes"});
    const Started four(second.Root(), {"use", "4", "--yes"});
    for (const Started* run : {&three, &four}) {
      const auto [code, err] = run->Finish();
      EXPECT_EQ(code, 0) << err.toStdString();
    }
    const QByteArray autoexec = Head(first, "C:\\AUTOEXEC.BAT");
    EXPECT_TRUE(autoexec == "REM THREE" || autoexec == "REM FOUR") << autoexec.toStdString();
    EXPECT_EQ(Head(first, "C:\\CONFIG.SYS"), autoexec);
  }
}

// Another Bootdeck (here: this test) writes drive C: every command that writes it or reads
// it waits a moment, then gives up without touching it and names the lock.
TEST(SharedDrivesTest, EveryCommandWaitsForTheDrivesWriter) {
  testing::TempMachine m;
  PutPresets(m);
  const QByteArray ini = m.Ini();
  const DriveLock writer(m.DriveC(), DriveLock::Mode::kExclusive);
  const QString lockFile = DriveLock::LockFileFor(m.DriveC());
  const std::vector<QStringList> commands{
      {"use", "3", "--yes"}, {"menu"}, {"list"}, {"diff", "3"}, {"check", "3"}};
  std::vector<std::unique_ptr<Started>> runs;
  for (const QStringList& command : commands) {
    runs.push_back(std::make_unique<Started>(m.Root(), command));
  }
  for (size_t i = 0; i < runs.size(); ++i) {
    SCOPED_TRACE(commands[i].join(' ').toStdString());
    const auto [code, err] = runs[i]->Finish();
    EXPECT_NE(code, 0) << err.toStdString();
    EXPECT_TRUE(err.contains(lockFile + ": " + std::strerror(EWOULDBLOCK))) << err.toStdString();
  }
  EXPECT_EQ(Head(m, "C:\\AUTOEXEC.BAT"), "@ECHO OFF");
  EXPECT_EQ(m.Ini(), ini);
  EXPECT_FALSE(m.Exists("C:\\CFG\\BDCONFIG.SYS"));
}

// Uses, menus and reads side by side on one disk image wait for each other: none is refused
// for the image being open, and the volume stays sound.
TEST(SharedDrivesTest, ConcurrentCommandsOnOneImageAllSucceed) {
  testing::TempMachine m(testing::DriveCKind::kFloppyImage);
  m.Put("C:\\AUTOEXEC.BAT", "@ECHO OFF\r\n");
  m.Put("C:\\CONFIG.SYS", "FILES=30\r\n");
  m.Put("C:\\CFG\\THREE.BAT", "REM THREE\r\n");
  m.Put("C:\\CFG\\THREE.SYS", "REM THREE\r\n");
  m.Put("C:\\CFG\\FOUR.BAT", "REM FOUR\r\n");
  m.Put("C:\\CFG\\FOUR.SYS", "REM FOUR\r\n");
  m.PutIni(kSettings + "DefaultPath=C:\\CFG\r\n");
  const std::vector<QStringList> commands{{"use", "3", "--yes"}, {"list"}, {"use", "4", "--yes"},
                                          {"diff", "3"},         {"menu"}, {"check", "4"},
                                          {"use", "3", "--yes"}, {"list"}};
  std::vector<std::unique_ptr<Started>> runs;
  for (const QStringList& command : commands)
    runs.push_back(std::make_unique<Started>(m.Root(), command));
  for (size_t i = 0; i < runs.size(); ++i) {
    const auto [code, err] = runs[i]->Finish();
    // diff exits 1 when the files differ; nothing may fail for the image being in use.
    EXPECT_FALSE(err.contains("open file"))
        << commands[i].join(' ').toStdString() << ": " << err.toStdString();
    if (commands[i].first() != "diff") {
      EXPECT_EQ(code, 0) << commands[i].join(' ').toStdString() << ": " << err.toStdString();
    }
  }
  const QByteArray autoexec = Head(m, "C:\\AUTOEXEC.BAT");
  EXPECT_TRUE(autoexec == "REM THREE" || autoexec == "REM FOUR") << autoexec.toStdString();
  EXPECT_EQ(Head(m, "C:\\CONFIG.SYS"), autoexec);
  EXPECT_EQ(m.FsckProblems(), QString());
}

// mtools works in a private folder beside the drive locks, never in $TMPDIR (which need not
// exist); the folder of a run that was killed goes at the next run, and a run leaves none.
TEST(SharedDrivesTest, ImageWorkLeavesNoFolderBehindAndNeedsNoTmpdir) {
  testing::TempMachine m(testing::DriveCKind::kFloppyImage);
  PutPresets(m);
  const QTemporaryDir runtime;
  const QString dead = runtime.path() + "/bootdeck/mtools-KILLED";
  ASSERT_TRUE(QDir().mkpath(dead));
  QFile alive(dead + "/alive");
  ASSERT_TRUE(alive.open(QIODevice::WriteOnly));
  alive.close();
  // Another run's, still going: its lock on "alive" keeps it.
  const QString running = runtime.path() + "/bootdeck/mtools-RUNNING";
  ASSERT_TRUE(QDir().mkpath(running));
  QFile held(running + "/alive");
  ASSERT_TRUE(held.open(QIODevice::WriteOnly));
  ASSERT_EQ(::flock(held.handle(), LOCK_EX), 0);
  QProcess list;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("XDG_RUNTIME_DIR", runtime.path());
  environment.insert("TMPDIR", runtime.path() + "/missing");
  list.setProcessEnvironment(environment);
  list.start(BOOTDECK_EXECUTABLE, {"--machine", m.Root(), "list"});
  list.closeWriteChannel();
  ASSERT_TRUE(list.waitForFinished(30000));
  EXPECT_EQ(list.exitCode(), 0) << list.readAllStandardError().toStdString();
  EXPECT_TRUE(list.readAllStandardOutput().contains("Three"));
  EXPECT_EQ(QDir(runtime.path() + "/bootdeck")
                .entryList({"mtools-*", ".making-*"}, QDir::Dirs | QDir::Hidden),
            QStringList{"mtools-RUNNING"});

  // Without a runtime folder (nor a temporary one) mtools works in /tmp.
  QFile notAFolder(runtime.path() + "/file");
  ASSERT_TRUE(notAFolder.open(QIODevice::WriteOnly));
  notAFolder.close();
  environment.insert("XDG_RUNTIME_DIR", notAFolder.fileName());
  list.setProcessEnvironment(environment);
  list.start(BOOTDECK_EXECUTABLE, {"--machine", m.Root(), "list"});
  list.closeWriteChannel();
  ASSERT_TRUE(list.waitForFinished(30000));
  EXPECT_EQ(list.exitCode(), 0) << list.readAllStandardError().toStdString();
  EXPECT_FALSE(QFileInfo::exists(runtime.path() + "/missing"));
}

}  // namespace
}  // namespace bootdeck
