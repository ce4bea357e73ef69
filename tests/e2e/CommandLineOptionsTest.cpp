#include <gtest/gtest.h>
#include <signal.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Result {
  int exitCode = -1;
  QByteArray out;
  QByteArray err;
};

// The real program with no display to connect to: a window would make it fail at once.
Result RunWithoutDisplay(const QStringList& arguments, const QString& machine) {
  QProcess program;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", "xcb");
  environment.remove("DISPLAY");
  environment.remove("WAYLAND_DISPLAY");
  environment.insert("BOOTDECK_PREFIX", machine);
  program.setProcessEnvironment(environment);
  program.start(BOOTDECK_EXECUTABLE, arguments);
  if (!program.waitForFinished(20000)) return {};
  if (program.exitStatus() != QProcess::NormalExit) return {};
  return {program.exitCode(), program.readAllStandardOutput(), program.readAllStandardError()};
}

TEST(CommandLineOptions, AnswerWithoutADisplayAndWithoutAWindow) {
  QTemporaryDir machine;
  const QByteArray hint = "Try 'bootdeck --help' for more information.\n";
  const struct {
    QStringList arguments;
    int exitCode;
    QByteArray out;  // a prefix
    QByteArray err;
  } cases[] = {
      {{"--version"}, 0, "bootdeck 3.0\n", ""},
      {{"--help"}, 0, "Usage: bootdeck [options]\n", ""},
      {{"-platform", "offscreen", "--help"}, 0, "Usage: bootdeck [options]\n", ""},
      {{"--bogus"}, 2, "", "bootdeck: Unknown option '--bogus'.\n" + hint},
      {{"--machine", machine.path(), "stray"},
       2,
       "",
       "bootdeck: Unknown command 'stray'.\n" + hint},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    const Result result = RunWithoutDisplay(c.arguments, machine.path());
    EXPECT_EQ(result.exitCode, c.exitCode) << result.err.toStdString();
    EXPECT_TRUE(result.out.startsWith(c.out)) << result.out.toStdString();
    if (c.out.isEmpty()) {
      EXPECT_EQ(result.out, "");
    }
    EXPECT_EQ(result.err, c.err);
  }
  // Nothing was opened: the machine directory is as it was.
  EXPECT_EQ(QDir(machine.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

// The window without a display to open ends with one line and status 1, before it touches
// the machine; Qt itself would abort. The line is in the user's language, which is chosen
// before Qt (and its translators) is there.
TEST(CommandLineOptions, TheWindowWithoutADisplayEndsWithOneLine) {
  const QByteArray ending = "; the commands (bootdeck --help) work without one\n";
  const struct {
    const char* name;
    const char* display;  // nullptr: not set
    const char* locale;   // LC_ALL, with no LANGUAGE; nullptr: as the tests run
    QByteArray err;
  } cases[] = {
      {"unset", nullptr, nullptr,
       "bootdeck: cannot open a display: could not connect to display (DISPLAY is not set)" +
           ending},
      {"unreachable", ":4093", nullptr,
       "bootdeck: cannot open a display: could not connect to display :4093" + ending},
      {"German", nullptr, "de_DE.UTF-8",
       "bootdeck: kann keine Anzeige öffnen: could not connect to display (DISPLAY ist "
       "nicht gesetzt); die Befehle (bootdeck --help) brauchen keine\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir machine;
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    if (c.display != nullptr) environment.insert("DISPLAY", c.display);
    if (c.locale != nullptr) {
      environment.remove("LANGUAGE");
      environment.insert("LC_ALL", c.locale);
    }
    program.setProcessEnvironment(environment);
    program.start(BOOTDECK_EXECUTABLE, {"--machine", machine.path()});
    ASSERT_TRUE(program.waitForFinished(20000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 1);
    EXPECT_EQ(QString::fromUtf8(program.readAllStandardError()), QString::fromUtf8(c.err));
    EXPECT_EQ(QDir(machine.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList());
  }
}

// --machine wins over BOOTDECK_PREFIX, and Qt's own options still reach Qt.
TEST(CommandLineOptions, MachineOptionOverridesThePrefix) {
  QTemporaryDir chosen;
  QTemporaryDir prefix;
  // Live files to back up, so that the load step ends without a message.
  ASSERT_TRUE(QDir().mkpath(chosen.path() + "/drive_c"));
  for (const char* name : {"/drive_c/AUTOEXEC.BAT", "/drive_c/CONFIG.SYS"}) {
    QFile file(chosen.path() + name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("REM\r\n");
  }
  {
    // A line it cannot read is told once on the standard error, and the rest still counts.
    QFile conf(chosen.path() + "/bootdeck.conf");
    ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
    conf.write("[Machine]\nName=Test\nRestrat=true\n");
  }
  QProcess program;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("BOOTDECK_PREFIX", prefix.path());
  environment.insert("BOOTDECK_RESTART", "true");
  environment.insert("QT_QPA_PLATFORM", "xcb");  // -platform below must win
  environment.remove("DISPLAY");
  program.setProcessEnvironment(environment);
  program.start(BOOTDECK_EXECUTABLE,
                {"-platform", "offscreen", "--machine", chosen.path(), "-style", "Windows"});
  ASSERT_TRUE(program.waitForStarted());
  const QString ini = chosen.path() + "/drive_c/WINDOWS/Bootdeck.Ini";
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        QFile file(ini);
        return file.open(QIODevice::ReadOnly) && file.readAll().contains("Description=BD Backup");
      },
      20000))
      << program.readAllStandardError().toStdString();
  ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
  ASSERT_TRUE(program.waitForFinished(20000));
  EXPECT_EQ(program.exitCode(), 0);
  const QByteArray err = program.readAllStandardError();
  const QByteArray problem =
      "bootdeck.conf, line 3: unknown key Restrat (Name, Restart, DosVersion, Os, AllowLinksTo, "
      "Emulator, EmulatorConfig or EmulatorProgram)\n";
  EXPECT_EQ(err.count(problem), 1) << err.toStdString();
  EXPECT_EQ(QDir(prefix.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

}  // namespace
