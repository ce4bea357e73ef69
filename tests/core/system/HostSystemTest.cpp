#include "core/system/HostSystem.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>

#include "core/dos/DosError.h"
#include "core/system/TerminationSignals.h"
#include "support/DesktopSandbox.h"
#include "support/ScopedEnvironment.h"
#include "support/TempMachine.h"

namespace bootdeck {
namespace {

using testing::ScopedEnvironment;

class HostSystemTest : public ::testing::Test {
 protected:
  testing::TempMachine temp;
  HostSystem host{temp.machine()};
};

struct VersionCase {
  std::optional<QByteArray> setting;
  uint32_t major;
  uint32_t minor;
};

TEST_F(HostSystemTest, TheReportedVersionReadsTheDosVersionSetting) {
  const VersionCase cases[] = {
      {std::nullopt, 6, 22}, {"6.22", 6, 22},  {"5.0", 5, 0},   {"7", 7, 0},   {" 6.22 ", 6, 22},
      {"6 . 0", 6, 0},       {"6.2", 6, 20},   {"3.30", 3, 30}, {"", 6, 22},   {"six", 6, 22},
      {"6.222", 6, 22},      {"256.0", 6, 22}, {"6.", 6, 22},   {"-5", 6, 22},
  };
  for (const VersionCase& c : cases) {
    ScopedEnvironment version("BOOTDECK_DOS_VERSION", c.setting);
    const DosVersion reported = host.ReportedDosVersion();
    const QByteArray name = c.setting.value_or("(unset)");
    EXPECT_EQ(reported.major, c.major) << name.constData();
    EXPECT_EQ(reported.minor, c.minor) << name.constData();
  }
}

TEST_F(HostSystemTest, EnvironmentStringsKeepTheirOwnOrder) {
  // New variables go to the end of the environment: B first, although A sorts before it.
  ScopedEnvironment b("BOOTDECK_TEST_ORDER_B", "second=x");
  ScopedEnvironment a("BOOTDECK_TEST_ORDER_A", "");
  QStringList strings;
  for (int i = 1; !host.EnvironmentString(i).isEmpty(); ++i)
    strings.append(host.EnvironmentString(i));
  const qsizetype ib = strings.indexOf("BOOTDECK_TEST_ORDER_B=second=x");
  const qsizetype ia = strings.indexOf("BOOTDECK_TEST_ORDER_A=");
  ASSERT_GE(ib, 0);
  ASSERT_GE(ia, 0);
  EXPECT_LT(ib, ia);
  EXPECT_EQ(strings.size(), QProcessEnvironment::systemEnvironment().keys().size());
  EXPECT_EQ(host.EnvironmentString(0), QString());
  EXPECT_EQ(host.EnvironmentString(-1), QString());
  EXPECT_EQ(host.EnvironmentString(int(strings.size()) + 1), QString());
}

TEST_F(HostSystemTest, GeneralDateIsShortDateAndLongTimeWithoutZone) {
  const QDateTime when(QDate(1994, 7, 4), QTime(13, 5, 9));
  const QString text = host.GeneralDate(when);
  const QString date = QLocale::system().toString(when.date(), QLocale::ShortFormat);
  EXPECT_TRUE(text.startsWith(date + u' ')) << text.toStdString();
  EXPECT_TRUE(text.contains("05") && text.contains("09")) << text.toStdString();
  const QString zone = when.timeZoneAbbreviation();
  if (!zone.isEmpty()) {
    EXPECT_FALSE(text.contains(zone)) << text.toStdString();
  }
}

// The restart command runs through the shell, and only its exit status says whether the
// restart was accepted. BOOTDECK_RESTART is set in every case, so the real default never runs.
TEST_F(HostSystemTest, ARestartRequestRunsTheRestartCommand) {
  QTemporaryDir dir;
  const QString marker = dir.filePath("restarted 1");
  struct {
    QByteArray command;
    bool accepted;
  } const cases[] = {
      {"exit 0", true},
      {"exit 1", false},
      {"bootdeck-no-such-restart-command", false},
      {"kill -9 $$", false},
      {"echo \"$0\" > '" + marker.toUtf8() + "'", true},
  };
  for (const auto& c : cases) {
    ScopedEnvironment restart("BOOTDECK_RESTART", c.command);
    EXPECT_EQ(host.RequestRestart(), c.accepted) << c.command.constData();
  }
  EXPECT_TRUE(QFileInfo::exists(marker));
}

// A command that neither refuses nor ends within the moment the program waits (one that
// starts an emulator and waits for it) counts as accepted and goes on; meanwhile the event
// loop runs.
TEST_F(HostSystemTest, ARestartRequestWaitsOnlyAMomentWithTheEventLoopRunning) {
  QTemporaryDir dir;
  const QString pidFile = dir.filePath("pid");
  ScopedEnvironment restart("BOOTDECK_RESTART",
                            "echo $$ > '" + pidFile.toUtf8() + "'; exec sleep 60");
  bool loopRan = false;
  QTimer::singleShot(0, [&] { loopRan = true; });
  EXPECT_TRUE(host.RequestRestart());
  EXPECT_TRUE(loopRan);
  QFile file(pidFile);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const pid_t pid = file.readAll().trimmed().toInt();
  ASSERT_GT(pid, 0);
  EXPECT_EQ(::kill(pid, 0), 0) << "the command goes on";
  ::kill(pid, SIGKILL);
  ::waitpid(pid, nullptr, 0);
}

// The restart command gets standard input, output and error and nothing else: not the
// termination socket pair, not a file the program holds open.
TEST_F(HostSystemTest, TheRestartCommandInheritsNoDescriptor) {
  TerminationSignals termination;
  QTemporaryFile held;
  ASSERT_TRUE(held.open());  // a descriptor without close-on-exec would show up below
  QTemporaryDir dir;
  const QString list = dir.filePath("fds");
  ScopedEnvironment restart("BOOTDECK_RESTART",
                            "cd /proc/$$/fd && echo * > '" + list.toUtf8() + "'; exit 1");
  EXPECT_FALSE(host.RequestRestart());
  QFile file(list);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), "0 1 2 3\n");  // 3: the folder the shell is listing
}

TEST(TerminationSignalsTest, TheSocketPairClosesOnExec) {
  const auto descriptors = [] {
    return QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System);
  };
  const QStringList before = descriptors();
  TerminationSignals termination;
  int fresh = 0;
  for (const QString& name : descriptors()) {
    if (before.contains(name)) continue;
    const int fd = name.toInt();
    const int flags = ::fcntl(fd, F_GETFD);
    if (flags < 0) continue;  // the listing's own descriptor, closed again
    ++fresh;
    EXPECT_TRUE(flags & FD_CLOEXEC) << "descriptor " << fd;
  }
  EXPECT_GE(fresh, 2);
}

// Without a restart command (neither BOOTDECK_RESTART nor Restart= in bootdeck.conf)
// nothing restarts; Restart= serves where the variable is not set, and the variable wins.
TEST_F(HostSystemTest, TheRestartCommandComesFromTheEnvironmentOrTheMachine) {
  QTemporaryDir dir;
  const QByteArray fromFile = dir.filePath("from file").toUtf8();
  const QByteArray fromEnvironment = dir.filePath("from environment").toUtf8();
  {
    ScopedEnvironment restart("BOOTDECK_RESTART", std::nullopt);
    HostSystem none(temp.machine());
    EXPECT_FALSE(none.HasRestartCommand());
    EXPECT_FALSE(none.RequestRestart());
  }
  QFile conf(temp.Root() + "/bootdeck.conf");
  ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
  conf.write("[Machine]\nRestart=touch '" + fromFile + "'\n");
  conf.close();
  {
    ScopedEnvironment restart("BOOTDECK_RESTART", std::nullopt);
    HostSystem configured(temp.machine());
    EXPECT_TRUE(configured.HasRestartCommand());
    EXPECT_TRUE(configured.RequestRestart());
    EXPECT_TRUE(QFileInfo::exists(QString::fromUtf8(fromFile)));
    QFile::remove(QString::fromUtf8(fromFile));
  }
  ScopedEnvironment restart("BOOTDECK_RESTART", "touch '" + fromEnvironment + "'");
  HostSystem both(temp.machine());
  EXPECT_TRUE(both.RequestRestart());
  EXPECT_TRUE(QFileInfo::exists(QString::fromUtf8(fromEnvironment)));
  EXPECT_FALSE(QFileInfo::exists(QString::fromUtf8(fromFile)));
}

// DosVersion= and Os= of bootdeck.conf stand in for the environment where it says nothing.
TEST_F(HostSystemTest, TheMachineFileGivesTheDosVersionAndKind) {
  QFile conf(temp.Root() + "/bootdeck.conf");
  ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
  conf.write("[Machine]\nDosVersion=5.0\nOs=nwdos\n");
  conf.close();
  ScopedEnvironment os("OS", std::nullopt);
  const auto strings = [](HostSystem& system) {
    QStringList all;
    for (int i = 1; !system.EnvironmentString(i).isEmpty(); ++i)
      all.append(system.EnvironmentString(i));
    return all;
  };
  {
    ScopedEnvironment version("BOOTDECK_DOS_VERSION", std::nullopt);
    HostSystem system(temp.machine());
    EXPECT_EQ(system.ReportedDosVersion().Text(), "5.00");
    // The machine's drives follow the same DOS.
    EXPECT_EQ(temp.machine().Dos(), (DosSystem{DosKind::kNwdos, {5, 0}}));
    const QStringList all = strings(system);
    ASSERT_FALSE(all.isEmpty());
    EXPECT_EQ(all.last(), "OS=NWDOS");
    EXPECT_EQ(all.count("OS=NWDOS"), 1);
  }
  ScopedEnvironment version("BOOTDECK_DOS_VERSION", "6.22");
  ScopedEnvironment osSet("OS", "MSDOS");
  HostSystem system(temp.machine());
  EXPECT_EQ(system.ReportedDosVersion().Text(), "6.22");
  EXPECT_FALSE(strings(system).contains("OS=NWDOS"));
  EXPECT_EQ(temp.machine().Dos(), (DosSystem{DosKind::kMsdos, {6, 22}}));
}

// A fake editor that writes its arguments, each ended by a NUL, to "<itself>.args".
class StartProgramTest : public HostSystemTest {
 protected:
  StartProgramTest() {
    QDir().mkpath(dir_.filePath("my editors"));
    editor_ = dir_.filePath("my editors/fake editor");
    QFile script(editor_);
    EXPECT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(
        "#!/bin/sh\n"
        "for a in \"$@\"; do printf '%s\\0' \"$a\"; done > \"$0.part\"\n"
        "mv \"$0.part\" \"$0.args\"\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }

  // The arguments the fake editor was started with, once it has written them.
  QStringList StartedArguments(const QString& program) const {
    const QString record = program + ".args";
    if (!QTest::qWaitFor([&] { return QFileInfo::exists(record); }, 10000)) return {"(none)"};
    QFile file(record);
    if (!file.open(QIODevice::ReadOnly)) return {"(unreadable)"};
    QStringList arguments = QString::fromUtf8(file.readAll()).split(QChar(0));
    arguments.removeLast();  // after the last NUL
    return arguments;
  }

  QTemporaryDir dir_;
  QString editor_;
};

TEST_F(StartProgramTest, EachArgumentArrivesAsOneLiteralWord) {
  const QString dosA = "C:\\CFG\\A B;$(touch PWNED)`id`.BAT";
  const QString dosB = "C:\\CFG\\it's \"q\" & | > x.SYS";
  temp.Put(dosA, "a");
  temp.Put(dosB, "b");
  host.StartProgram("'" + editor_ + "' --flag 'two words' $HOME", {dosA, dosB});
  EXPECT_EQ(StartedArguments(editor_),
            (QStringList{"--flag", "two words", "$HOME", temp.machine().HostPath(dosA),
                         temp.machine().HostPath(dosB)}));
}

TEST_F(StartProgramTest, DosProgramPathIsStartedFromTheMachine) {
  temp.Put("C:\\TOOLS\\EDIT.EXE", "");
  temp.Put("C:\\AUTOEXEC.BAT", "");
  const QString program = temp.machine().HostPath("C:\\TOOLS\\EDIT.EXE");
  QFile::remove(program);
  QFile::copy(editor_, program);
  host.StartProgram("c:\\tools\\edit.exe", {"c:\\autoexec.bat"});
  EXPECT_EQ(StartedArguments(program), QStringList{temp.machine().HostPath("C:\\AUTOEXEC.BAT")});
}

TEST_F(StartProgramTest, FailuresRaiseTheirErrorNumbers) {
  temp.Put("C:\\TOOLS\\DOSEDIT.EXE", "MZ");  // a DOS program: there, but not runnable here
  QFile plain(dir_.filePath("plain"));
  ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
  plain.close();
  const struct {
    QString command;
    QStringList arguments;
    DosErrorNumber error;
  } cases[] = {
      {"bootdeck-no-such-editor", {"C:\\A.BAT"}, DosErrorNumber::FileNotFound},
      {dir_.filePath("missing"), {}, DosErrorNumber::FileNotFound},
      {"C:\\TOOLS\\MISSING.EXE", {}, DosErrorNumber::FileNotFound},
      {"", {"C:\\A.BAT"}, DosErrorNumber::FileNotFound},
      {"'unbalanced", {}, DosErrorNumber::FileNotFound},
      {"C:\\TOOLS\\DOSEDIT.EXE", {}, DosErrorNumber::PathFileAccessError},
      {dir_.filePath("plain"), {}, DosErrorNumber::PathFileAccessError},
      {"'" + editor_ + "'", {"Q:\\A.BAT"}, DosErrorNumber::DeviceUnavailable},
  };
  for (const auto& c : cases) {
    try {
      host.StartProgram(c.command, c.arguments);
      ADD_FAILURE() << "started: " << c.command.toStdString();
    } catch (const DosError& error) {
      EXPECT_EQ(error.number, c.error) << c.command.toStdString();
    }
  }
  // The unmapped drive was noticed before anything started.
  EXPECT_FALSE(QFileInfo::exists(editor_ + ".args"));
}

// A machine that names its emulator and its file, and no restart command: the emulator's
// own command line is the restart, its program the one EmulatorProgram= names or the first
// of its names found on PATH. A restart command, Restart= or the variable, wins.
class EmulatorRestartTest : public HostSystemTest {
 protected:
  void WriteConf(const QByteArray& lines) {
    QFile conf(temp.Root() + "/bootdeck.conf");
    ASSERT_TRUE(conf.open(QIODevice::WriteOnly | QIODevice::Truncate));
    conf.write("[Machine]\n" + lines);
  }
  testing::DesktopSandbox desktop;
  ScopedEnvironment restart{"BOOTDECK_RESTART", std::nullopt};
};

TEST_F(EmulatorRestartTest, TheEmulatorsOwnCommandLineIsTheRestart) {
  const QString vm = desktop.Root() + "/vm";
  QDir().mkpath(vm);
  const QString emulatorCfg = vm + "/86box.cfg";
  const QString program = desktop.StandIn("86box");  // the second of its names
  desktop.StandIn("dosbox-staging");
  const QString own = desktop.StandIn("my-86box");
  const struct {
    const char* name;
    QByteArray conf;
    bool restarts;
    QString program;
  } cases[] = {
      {"found on PATH", "Emulator=86box\nEmulatorConfig=" + emulatorCfg.toUtf8() + "\n", true,
       program},
      {"given by name",
       "Emulator=86box\nEmulatorConfig=" + emulatorCfg.toUtf8() + "\nEmulatorProgram=my-86box\n",
       true, own},
      {"given by path",
       "Emulator=86box\nEmulatorConfig=" + emulatorCfg.toUtf8() +
           "\nEmulatorProgram=" + own.toUtf8() + "\n",
       true, own},
      {"not found", "Emulator=pcem\nEmulatorConfig=/pcem/486.cfg\n", true, ""},
      {"Restart= wins",
       "Emulator=86box\nEmulatorConfig=" + emulatorCfg.toUtf8() + "\nRestart=true\n", true,
       "(none)"},
      {"qemu has none", "Emulator=qemu\nEmulatorConfig=/vm/disk.img\n", false, "(none)"},
      {"no file", "Emulator=dosbox-staging\n", false, "(none)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteConf(c.conf);
    HostSystem system(temp.machine());
    EXPECT_EQ(system.HasRestartCommand(), c.restarts);
    const std::optional<EmulatorLaunch> launch = system.EmulatorCommand();
    EXPECT_EQ(launch ? launch->program : QString("(none)"), c.program);
    if (launch && !c.program.isEmpty()) {
      EXPECT_EQ(launch->arguments, QStringList({"--vmpath", vm}));
    }
  }
}

// While the machine's emulator runs (a copy started on the machine's file, here by a
// relative path from its own folder), a restart is refused at once with a message and
// nothing starts; the restart command is no longer asked.
TEST_F(EmulatorRestartTest, ARestartIsRefusedWhileTheEmulatorRuns) {
  const QString games = desktop.Root() + "/games";
  QDir().mkpath(games);
  QFile file(games + "/dosbox.conf");
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  // It says it is up (until its exec is done its command line reads empty), then waits on its
  // standard input, kept open, and forks no child that would look like it.
  desktop.Put("bin/dosbox", "#!/bin/sh\necho up\nread line\n");
  QFile(desktop.Bin() + "/dosbox").setPermissions(QFile::ReadOwner | QFile::ExeOwner);
  WriteConf("Emulator=dosbox\nEmulatorConfig=" + games.toUtf8() + "/dosbox.conf\n");
  HostSystem system(temp.machine());
  EXPECT_FALSE(system.MachineRunning());

  QProcess running;
  running.setWorkingDirectory(games);
  running.start(desktop.Bin() + "/dosbox", {"-conf", "dosbox.conf"});
  ASSERT_TRUE(running.waitForStarted());
  ASSERT_TRUE(running.waitForReadyRead(60000));
  EXPECT_TRUE(system.MachineRunning());
  EXPECT_FALSE(system.RequestRestart());
  EXPECT_EQ(system.RestartRefusal(),
            "dosbox runs this machine already (process " + QString::number(running.processId()) +
                "): it is not started a second time. The new start-up files count at its next "
                "boot.");
  running.terminate();
  running.waitForFinished();
  EXPECT_FALSE(system.MachineRunning());
}

}  // namespace
}  // namespace bootdeck
