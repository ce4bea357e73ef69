#include "core/dos/Process.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <sys/file.h>
#include <sys/wait.h>
#include <csignal>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>

namespace bootdeck {
namespace {

class ProcessTest : public ::testing::Test {
 protected:
  // A program that writes what it was given to "report" in the temporary folder.
  QString Script(const QByteArray& body) const {
    QString path = dir_.filePath("program");
    QFile script(path);
    EXPECT_TRUE(script.open(QIODevice::WriteOnly | QIODevice::Truncate));
    script.write("#!/bin/sh\n{\n" + body +
                 "\n} > \"$REPORT.part\"\nmv \"$REPORT.part\" \"$REPORT\"\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
  }
  QString Report() const {
    const QString report = dir_.filePath("report");
    if (!QTest::qWaitFor([&] { return QFileInfo::exists(report); }, 10000)) return "(none)";
    QFile file(report);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : "(unreadable)";
  }
  QTemporaryDir dir_;
};

// Descriptors Bootdeck holds without close-on-exec (the termination socket pair was one)
// stay with Bootdeck; standard input is /dev/null; the program runs in a session apart from
// Bootdeck's, in the folder it was given.
TEST_F(ProcessTest, ProgramGetsNothingOfBootdecksButOutputAndError) {
  int pipe[2];
  ASSERT_EQ(::pipe(pipe), 0);
  ASSERT_EQ(::dup2(pipe[1], 57), 57);
  QDir().mkpath(dir_.filePath("work dir"));
  qputenv("REPORT", dir_.filePath("report").toUtf8());
  const QString program = Script(
      "echo args \"$1\"\n"
      "[ -e /proc/$$/fd/57 ] && echo leaked 57\n"
      "[ -e /proc/$$/fd/" +
      QByteArray::number(pipe[0]) +
      " ] && echo leaked pipe\n"
      "echo stdin $(readlink /proc/$$/fd/0)\n"
      "read -r stat < /proc/$$/stat; set -- $stat; [ \"$6\" != " +
      QByteArray::number(::getsid(0)) +
      " ] && echo other session\n"
      "echo in \"$(pwd)\"");

  Process detached(program, {"two words"});
  detached.SetWorkingFolder(dir_.filePath("work dir"));
  EXPECT_EQ(detached.StartDetached(), 0);
  EXPECT_EQ(Report().toStdString(), "args two words\nstdin /dev/null\nother session\nin " +
                                        dir_.filePath("work dir").toStdString() + "\n");
  ::close(57);
  ::close(pipe[0]);
  ::close(pipe[1]);
  qunsetenv("REPORT");
}

TEST_F(ProcessTest, FailedStartsReturnTheirErrno) {
  QFile plain(dir_.filePath("plain"));
  ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
  plain.close();
  const QString program = Script("true");
  Process inMissingFolder(program);
  inMissingFolder.SetWorkingFolder(dir_.filePath("no such folder"));
  const struct {
    const char* what;
    Process process;
    int error;
  } cases[] = {
      {"missing", Process(dir_.filePath("missing")), ENOENT},
      {"not executable", Process(dir_.filePath("plain")), EACCES},
      {"not on PATH", Process("bootdeck-no-such-program"), ENOENT},
      {"missing folder", inMissingFolder, ENOENT},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.process.StartDetached(), c.error);
    const ProcessResult waited = c.process.Run();
    EXPECT_FALSE(waited.started);
    EXPECT_EQ(waited.startErrno, c.error);
    EXPECT_FALSE(waited.StartError().isEmpty());
  }
}

// A waited-for program: what it reads, what it writes on each stream and how it ends, also
// when both streams carry more than a pipe holds (the wait reads them as they come).
TEST_F(ProcessTest, AWaitedProgramsInputOutputAndStatus) {
  const QByteArray big(300000, 'x');
  const struct {
    const char* script;
    QByteArray input;
    QByteArray output;
    QByteArray errors;
    int exitCode;
  } cases[] = {
      {"cat; echo oops >&2; exit 3", "typed\n", "typed\n", "oops\n", 3},
      {"cat; cat /dev/null >&2", {}, {}, {}, 0},  // no input: /dev/null
      {"tee /dev/stderr", big, big, big, 0},
      {"echo \"$BOOTDECK_PROBE\"; kill -9 $$", {}, "given\n", {}, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    Process process("/bin/sh", {"-c", c.script});
    process.SetEnvironment({"PATH=/usr/bin:/bin", "BOOTDECK_PROBE=given"});
    if (!c.input.isEmpty()) process.SetInput(c.input);
    process.SetCaptureOutput(true);
    const ProcessResult result = process.Run();
    EXPECT_TRUE(result.started);
    EXPECT_EQ(result.output, c.output);
    EXPECT_EQ(result.errors, c.errors);
    EXPECT_EQ(result.exitCode, c.exitCode);
  }
}

// At its time limit a program is killed, or left running when so asked; either way the
// wait ends then.
TEST_F(ProcessTest, TheTimeLimitEndsTheWait) {
  for (const auto at : {Process::AtTimeLimit::kKill, Process::AtTimeLimit::kLeaveRunning}) {
    const QString pidFile = dir_.filePath("pid");
    QFile::remove(pidFile);
    Process process("/bin/sh", {"-c", "echo $$ > '" + pidFile + "'; exec sleep 60"});
    process.SetTimeLimit(300, at);
    QElapsedTimer clock;
    clock.start();
    const ProcessResult result = process.Run();
    EXPECT_LT(clock.elapsed(), 30000);
    EXPECT_FALSE(result.Succeeded());
    const bool kill = at == Process::AtTimeLimit::kKill;
    EXPECT_EQ(result.timedOut, kill);
    EXPECT_EQ(result.running, !kill);
    QFile file(pidFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const pid_t pid = file.readAll().trimmed().toInt();
    ASSERT_GT(pid, 0);
    EXPECT_EQ(::kill(pid, 0) == 0, !kill);
    if (!kill) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, nullptr, 0);
    }
  }
}

// A waited-for program, too, gets no descriptor of Bootdeck's but its standard ones, and
// the default handling of a signal that Bootdeck ignores.
TEST_F(ProcessTest, AWaitedProgramStartsClean) {
  int pipe[2];
  ASSERT_EQ(::pipe(pipe), 0);
  const auto previous = std::signal(SIGINT, SIG_IGN);
  Process process("/bin/sh", {"-c", "cd /proc/self/fd && echo *; grep SigIgn /proc/$$/status"});
  process.SetCaptureOutput(true);
  const ProcessResult result = process.Run();
  std::signal(SIGINT, previous);
  ::close(pipe[0]);
  ::close(pipe[1]);
  EXPECT_EQ(result.output, "0 1 2 3\nSigIgn:\t0000000000000000\n");
}

// A program started after the end of a process (Bootdeck's own, here a stand-in the test
// ends) starts only once that process has ended, and meanwhile its waiter holds nothing of
// the caller's: a lock the caller lets go of is free at once.
TEST_F(ProcessTest, AStartAfterTheEndOfAProcessWaitsForItHoldingNothing) {
  const pid_t awaited = ::fork();
  if (awaited == 0) {
    for (;;) ::pause();
  }
  ASSERT_GT(awaited, 0);
  const QByteArray lockPath = QFile::encodeName(dir_.filePath("lock"));
  const int held = ::open(lockPath.constData(), O_CREAT | O_RDWR, 0600);  // inherited
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  qputenv("REPORT", dir_.filePath("report").toUtf8());
  qputenv("AWAITED", QByteArray::number(awaited));
  // The state of the awaited process when the program runs: Z (ended, not yet reaped) or
  // gone; R or S would mean it started too early.
  const QString program =
      Script("stat=$(cat /proc/$AWAITED/stat 2>/dev/null); set -- $stat; echo \"${3:-gone}\"");

  Process later(program);
  later.SetStartAfterEndOf({awaited});
  EXPECT_EQ(later.StartDetached(), 0);
  ::close(held);
  const int other = ::open(lockPath.constData(), O_RDWR | O_CLOEXEC);
  EXPECT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0) << "the waiter holds the caller's lock";
  ::close(other);
  // Time enough for a start that does not wait to show itself.
  EXPECT_FALSE(QTest::qWaitFor([&] { return QFileInfo::exists(dir_.filePath("report")); }, 300));
  ::kill(awaited, SIGKILL);
  ::waitpid(awaited, nullptr, 0);
  const QString state = Report();
  EXPECT_TRUE(state == "Z\n" || state == "gone\n") << state.toStdString();
  qunsetenv("REPORT");
  qunsetenv("AWAITED");
}

// A waited-for program is told its end is wanted once the caller's request says so, and is
// waited for until it has ended; the caller hears its process id at the start.
TEST_F(ProcessTest, ARequestToEndAsksTheWaitedForProgramToEnd) {
  int turns = 0;
  pid_t started = 0;
  Process process("/bin/sh", {"-c", "trap 'kill $!; echo asked; exit 3' TERM; sleep 30 & wait"});
  process.SetCaptureOutput(true);
  process.SetEndWhen([&] { return ++turns > 3; });
  process.SetOnStarted([&](pid_t pid) { started = pid; });
  const ProcessResult result = process.Run();
  EXPECT_EQ(result.exitCode, 3);
  EXPECT_EQ(result.output, "asked\n");
  EXPECT_GT(started, 0);
  EXPECT_NE(::kill(started, 0), 0) << "it has ended";
}

}  // namespace
}  // namespace bootdeck
