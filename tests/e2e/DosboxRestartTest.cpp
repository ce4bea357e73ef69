#include <gtest/gtest.h>
#include <signal.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

namespace {

const QString kScript = QStringLiteral(BOOTDECK_SOURCE_DIR "/docs/examples/dosbox-restart");

// The program a process runs, as /proc shows it; empty once it has ended (a zombie too).
QString Exe(qint64 pid) {
  return QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget();
}

// When a process started, in clock ticks since boot (field 22 of /proc/PID/stat, counted after
// the name in parentheses); empty once it has ended.
QByteArray StartTime(qint64 pid) {
  QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!stat.open(QIODevice::ReadOnly)) return {};
  const QByteArray text = stat.readAll();
  const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
  return fields.size() > 19 ? fields[19] : QByteArray();
}

// A machine's folder with a stand-in emulator: a copy of sleep named dosbox, so that
// /proc tells it apart from every other sleep.
class DosboxRestart : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    ASSERT_TRUE(QDir().mkpath(dir_.path() + "/bin"));
    const QString sleep = QStandardPaths::findExecutable("sleep");
    ASSERT_FALSE(sleep.isEmpty());
    ASSERT_TRUE(QFile::copy(sleep, dosbox_));
    ASSERT_TRUE(QFile::setPermissions(dosbox_, QFile::ReadOwner | QFile::ExeOwner));
  }
  void TearDown() override {
    for (const qint64 pid : started_) {
      if (Exe(pid) == dosbox_) ::kill(static_cast<pid_t>(pid), SIGKILL);
    }
  }

  // Runs the restart line as a restart command would, and returns the id of the emulator
  // it started once its pid file names a running stand-in other than `previous`.
  qint64 Restart(qint64 previous = 0) {
    QProcess shell;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("PATH", dir_.path() + "/bin:" + environment.value("PATH"));
    shell.setProcessEnvironment(environment);
    shell.start("/bin/sh", {kScript, pidFile_, "dosbox", "300"});
    EXPECT_TRUE(shell.waitForFinished(20000));
    EXPECT_EQ(shell.exitCode(), 0) << shell.readAllStandardError().toStdString();
    qint64 pid = 0;
    const bool started = QTest::qWaitFor(
        [&] {
          QFile file(pidFile_);
          if (!file.open(QIODevice::ReadOnly)) return false;
          pid = file.readLine().trimmed().toLongLong();
          return pid != previous && Exe(pid) == dosbox_;
        },
        10000);
    EXPECT_TRUE(started) << "no new stand-in emulator named in the pid file";
    if (started) started_.append(pid);
    return started ? pid : 0;
  }

  void WritePidFile(const QByteArray& text) {
    QFile file(pidFile_);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }

  QTemporaryDir dir_;
  const QString dosbox_ = dir_.path() + "/bin/dosbox";
  const QString pidFile_ = dir_.path() + "/dosbox.pid";
  QList<qint64> started_;
};

// The restart ends exactly the emulator the pid file names and starts a new one in its
// place; another DOSBox of the same user (another machine's) keeps running.
TEST_F(DosboxRestart, EndsOnlyTheEmulatorOfThisMachineAndStartsItAgain) {
  QProcess otherMachine;
  otherMachine.start(dosbox_, {"300"});
  ASSERT_TRUE(otherMachine.waitForStarted());

  const qint64 first = Restart();
  ASSERT_NE(first, 0);
  const qint64 second = Restart(first);
  ASSERT_NE(second, 0);
  EXPECT_TRUE(QTest::qWaitFor([&] { return Exe(first).isEmpty(); }, 10000));
  EXPECT_EQ(Exe(otherMachine.processId()), dosbox_);

  otherMachine.kill();
  otherMachine.waitForFinished();
}

// An id that the system has given to another DOSBox since this machine's emulator ended
// (another machine's, started by hand) names the same program: that one keeps running.
TEST_F(DosboxRestart, AnIdReusedByAnotherDosboxIsLeftAlone) {
  const qint64 first = Restart();
  ASSERT_NE(first, 0);
  QProcess otherMachine;
  otherMachine.start(dosbox_, {"300"});
  ASSERT_TRUE(otherMachine.waitForStarted());
  // Started within the same clock tick as the first, it would carry the same start time and
  // rightly pass for it; the case is an id that went to a DOSBox started later.
  while (StartTime(otherMachine.processId()) == StartTime(first)) {
    otherMachine.kill();
    otherMachine.waitForFinished();
    otherMachine.start(dosbox_, {"300"});
    ASSERT_TRUE(otherMachine.waitForStarted());
  }
  QFile file(pidFile_);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QList<QByteArray> lines = file.readAll().split('\n');
  file.close();
  // This machine's emulator ended, and its id went to the other DOSBox.
  ::kill(static_cast<pid_t>(first), SIGKILL);
  ASSERT_TRUE(QTest::qWaitFor([&] { return Exe(first).isEmpty(); }, 10000));
  lines[0] = QByteArray::number(otherMachine.processId());
  WritePidFile(lines.join('\n'));

  EXPECT_NE(Restart(otherMachine.processId()), 0);
  EXPECT_EQ(Exe(otherMachine.processId()), dosbox_);
  otherMachine.kill();
  otherMachine.waitForFinished();
}

// Whatever the pid file holds that is not this machine's emulator, nothing is ended and
// the emulator is started: the first start, a file that is not an id, and an id that the
// system has given to another program since the emulator ended.
TEST_F(DosboxRestart, StartsTheEmulatorAndEndsNothingElse) {
  QProcess bystander;
  bystander.start(QStandardPaths::findExecutable("sleep"), {"300"});
  ASSERT_TRUE(bystander.waitForStarted());
  const struct {
    const char* name;
    std::optional<QByteArray> pidFile;
  } cases[] = {
      {"no pid file", std::nullopt},
      {"not an id", QByteArray("dosbox\n")},
      {"an id reused by another program", QByteArray::number(bystander.processId()) + "\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QFile::remove(pidFile_);
    if (c.pidFile) WritePidFile(*c.pidFile);
    EXPECT_NE(Restart(), 0);
    EXPECT_FALSE(Exe(bystander.processId()).isEmpty());
    for (const qint64 pid : started_) {
      if (Exe(pid) == dosbox_) ::kill(static_cast<pid_t>(pid), SIGKILL);
    }
  }
  bystander.kill();
  bystander.waitForFinished();
}

}  // namespace
