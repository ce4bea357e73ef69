#include <gtest/gtest.h>
#include <signal.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

#include "support/DesktopSandbox.h"
#include "support/TempMachine.h"

namespace bootdeck {
namespace {

struct Result {
  int exitCode = -1;
  QString err;
};

// The real program on a machine whose emulator is a stand-in script in the desktop's bin/:
// it leaves records of what it saw in records/ and runs as each test says.
class EmulatorStartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m.PutNetworkMachine();
    desktop.Put("games/dosbox.conf", "[autoexec]\r\n");
    Conf("Emulator=dosbox\nEmulatorConfig=" + desktop.Root().toUtf8() + "/games/dosbox.conf\n");
  }

  void Conf(const QByteArray& lines) const {
    QFile conf(m.Root() + "/bootdeck.conf");
    ASSERT_TRUE(conf.open(QIODevice::WriteOnly | QIODevice::Truncate));
    conf.write("[Machine]\n" + lines);
  }

  // bin/NAME: records "started" with the live AUTOEXEC.BAT it found and its arguments,
  // then runs body, then records "ended".
  void Emulator(const QByteArray& body, const QString& name = "dosbox") const {
    const QByteArray records = desktop.Root().toUtf8() + "/records";
    desktop.Put("bin/" + name,
                "#!/bin/sh\n"
                "R='" +
                    records +
                    "'\n"
                    "record() { printf '%s' \"$2\" > \"$R/.$1\"; /bin/mv \"$R/.$1\" \"$R/$1\"; }\n"
                    "record started \"$(/bin/cat '" +
                    m.DriveC().toUtf8() + "/AUTOEXEC.BAT')|$*|$(pwd)\"\n" + body +
                    "\nrecord ended yes\n");
    QFile(desktop.Bin() + "/" + name).setPermissions(QFile::ReadOwner | QFile::ExeOwner);
  }

  QString Record(const QString& name, int timeoutMs = 60000) const {
    const QString path = desktop.Root() + "/records/" + name;
    if (!QTest::qWaitFor([&] { return QFileInfo::exists(path); }, timeoutMs)) return "(none)";
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : "(unreadable)";
  }

  void Start(QProcess& program, const QStringList& arguments) const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("BOOTDECK_RESTART");
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    program.setProcessEnvironment(environment);
    program.start(BOOTDECK_EXECUTABLE, QStringList{"--machine", m.Root()} + arguments);
    program.closeWriteChannel();
  }

  Result Run(const QStringList& arguments) const {
    QProcess program;
    Start(program, arguments);
    EXPECT_TRUE(program.waitForFinished(30000));
    return {program.exitCode(), QString::fromLocal8Bit(program.readAllStandardError())};
  }

  QByteArray Live() const { return m.Get("C:\\AUTOEXEC.BAT") + m.Get("C:\\CONFIG.SYS"); }
  bool Pending() const { return QFileInfo::exists(m.Root() + "/once-pending"); }
  QString History() const {
    QProcess program;
    Start(program, {"history"});
    EXPECT_TRUE(program.waitForFinished(30000));
    return QString::fromUtf8(program.readAllStandardOutput());
  }

  testing::DesktopSandbox desktop;
  testing::TempMachine m;
};

// The emulator's own command line runs in its file's folder, or the restart command in the
// foreground; once it has ended the pair that was live before is back, recorded as an undo.
TEST_F(EmulatorStartTest, UseOnceRunsTheMachineThenPutsThePairBack) {
  const QString games = desktop.Root() + "/games";
  const struct {
    const char* name;
    QByteArray conf;
    QString started;
  } cases[] = {
      {"the emulator's own", "", "NET START\r|-conf " + games + "/dosbox.conf|" + games},
      {"the restart command", "Restart=dosbox --from-restart\n", "NET START\r|--from-restart|"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QDir(desktop.Root() + "/records").removeRecursively();
    QDir().mkpath(desktop.Root() + "/records");
    if (!c.conf.isEmpty()) Conf(c.conf);
    Emulator("/bin/sleep 1");
    const Result once = Run({"use", "2", "--yes", "--once"});
    EXPECT_EQ(once.exitCode, 0) << once.err.toStdString();
    QString started = Record("started", 0);
    if (c.conf.isEmpty()) {
      EXPECT_EQ(started, c.started);
    } else {
      EXPECT_TRUE(started.startsWith(c.started)) << started.toStdString();
    }
    EXPECT_EQ(Record("ended", 0), "yes") << "waited for until its end";
    EXPECT_EQ(Live(), "@ECHO OFF\r\nFILES=30\r\n");
    EXPECT_FALSE(Pending());
    EXPECT_TRUE(History().contains("\tUndo of ")) << History().toStdString();
  }
}

// A --once killed while the machine runs leaves its put-back to the next start, which waits
// while the emulator still runs and then finishes it, saying so.
TEST_F(EmulatorStartTest, AOnceKilledWhileTheMachineRunsIsFinishedAtTheNextStart) {
  const QString hold = desktop.Root() + "/hold";
  QFile(hold).open(QIODevice::WriteOnly);
  // Runs until the test lets it end, at most half a minute.
  Emulator("n=0; while [ -e '" + hold.toUtf8() +
           "' ] && [ $n -lt 600 ]; do /bin/sleep 0.05; n=$((n + 1)); done");
  QProcess once;
  Start(once, {"use", "2", "--yes", "--once"});
  EXPECT_TRUE(Record("started").startsWith("NET START"));
  ::kill(static_cast<pid_t>(once.processId()), SIGKILL);
  ASSERT_TRUE(once.waitForFinished(10000));
  EXPECT_TRUE(Pending());

  const Result meanwhile = Run({"list"});
  EXPECT_TRUE(meanwhile.err.contains("use --once ended while its emulator still runs"))
      << meanwhile.err.toStdString();
  EXPECT_EQ(Live(), "NET START\r\nFILES=60\r\n");
  // A second --once meanwhile changes nothing: the first one's put-back stays owed.
  EXPECT_EQ(Run({"use", "2", "--yes", "--once"}).exitCode, 1);
  EXPECT_TRUE(Pending());

  QFile::remove(hold);
  EXPECT_EQ(Record("ended"), "yes");
  // The script's record comes just before its end: its process may still be there a moment.
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return !Run({"list"}).err.contains("still runs") && !Pending(); }, 10000));
  EXPECT_EQ(Live(), "@ECHO OFF\r\nFILES=30\r\n");
  EXPECT_TRUE(History().contains("\tUndo of ")) << History().toStdString();
}

// What the machine itself changed in the start-up files (an installer) stays: nothing is
// put back, and the command says why.
TEST_F(EmulatorStartTest, UseOnceLeavesFilesTheMachineChanged) {
  Emulator("printf 'INSTALLED\\r\\n' > '" + m.DriveC().toUtf8() + "/AUTOEXEC.BAT'");
  const Result once = Run({"use", "2", "--yes", "--once"});
  EXPECT_EQ(once.exitCode, 1);
  EXPECT_TRUE(once.err.contains("have changed since use --once made them live"))
      << once.err.toStdString();
  EXPECT_EQ(Live(), "INSTALLED\r\nFILES=60\r\n");
  EXPECT_FALSE(Pending());
}

// Ctrl+C while the machine runs asks the emulator to end; the pair goes back after it has.
TEST_F(EmulatorStartTest, CtrlCWhileTheMachineRunsEndsItThenPutsBack) {
  // Asked before its trap is set, it would end without a word: Ctrl+C waits for the trap.
  Emulator(
      "trap 'kill $!; record asked yes; exit 0' TERM INT\nrecord trapping yes\n"
      "/bin/sleep 30 &\nwait");
  QProcess once;
  Start(once, {"use", "2", "--yes", "--once"});
  EXPECT_TRUE(Record("started").startsWith("NET START"));
  ASSERT_EQ(Record("trapping"), "yes");
  ::kill(static_cast<pid_t>(once.processId()), SIGINT);
  ASSERT_TRUE(once.waitForFinished(30000));
  EXPECT_EQ(once.exitCode(), 1);
  EXPECT_EQ(Record("asked", 0), "yes");
  EXPECT_EQ(Live(), "@ECHO OFF\r\nFILES=30\r\n");
  EXPECT_FALSE(Pending());
}

// The restart starts the emulator only once Bootdeck has ended, and not while the machine's
// emulator runs.
TEST_F(EmulatorStartTest, TheRestartStartsTheEmulatorAfterBootdecksEndOnly) {
  const QString pidFile = desktop.Root() + "/bootdeck.pid";
  // The state of the Bootdeck that started it: Z (ended, not yet reaped) or gone.
  Emulator("pid=$(/bin/cat '" + pidFile.toUtf8() +
           "' 2>/dev/null); stat=$(/bin/cat /proc/${pid:-0}/stat 2>/dev/null); set -- $stat; "
           "record bootdeck \"${pid:+${3:-gone}}\"");
  QProcess use;
  Start(use, {"use", "2", "--yes", "--restart"});
  ASSERT_TRUE(use.waitForStarted());
  desktop.Put("bootdeck.pid", QByteArray::number(use.processId()));
  ASSERT_TRUE(use.waitForFinished(30000));
  EXPECT_EQ(use.exitCode(), 0) << use.readAllStandardError().toStdString();
  const QString state = Record("bootdeck");
  EXPECT_TRUE(state == "Z" || state == "gone") << state.toStdString();
  EXPECT_TRUE(Record("started").startsWith("NET START"));

  // A second restart while that copy runs is refused, and so is a --once.
  QDir(desktop.Root() + "/records").removeRecursively();
  QDir().mkpath(desktop.Root() + "/records");
  const QString hold = desktop.Root() + "/hold";
  QFile(hold).open(QIODevice::WriteOnly);
  Emulator("n=0; while [ -e '" + hold.toUtf8() +
           "' ] && [ $n -lt 600 ]; do /bin/sleep 0.05; n=$((n + 1)); done");
  QProcess running;
  running.setWorkingDirectory(desktop.Root() + "/games");
  running.start(desktop.Bin() + "/dosbox", {"-conf", "dosbox.conf"});
  ASSERT_TRUE(running.waitForStarted());
  EXPECT_TRUE(Record("started").startsWith("NET START"));
  const Result again = Run({"use", "2", "--yes", "--restart"});
  EXPECT_EQ(again.exitCode, 1);
  EXPECT_TRUE(again.err.contains("dosbox runs this machine already (process " +
                                 QString::number(running.processId()) + ")"))
      << again.err.toStdString();
  EXPECT_FALSE(again.err.contains("the restart command failed"));
  const Result once = Run({"use", "2", "--yes", "--once"});
  EXPECT_EQ(once.exitCode, 1);
  EXPECT_TRUE(once.err.contains("emulator is running already")) << once.err.toStdString();
  QFile::remove(hold);
  EXPECT_TRUE(running.waitForFinished(10000));
}

}  // namespace
}  // namespace bootdeck
