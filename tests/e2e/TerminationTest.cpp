#include <gtest/gtest.h>
#include <signal.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "support/HostFiles.h"

namespace {

using bootdeck::testing::ReadHostFile;
using bootdeck::testing::WriteHostFile;

// The real program on a machine whose load step stops at a message box. A termination
// request while the box is open ends the program at once, and the window, not loaded yet,
// saves nothing: the keys it had not read stay as they were. A second request while a
// first is being handled would end it just the same.
TEST(Termination, DuringTheLoadStepEndsAtOnceAndSavesNothing) {
  const struct {
    const char* box;  // the start of the box the load step shows
    QByteArray preferences;
  } cases[] = {
      {"Bootdeck: Cannot open C:\\GONE",
       "DefaultPath=C:\\GONE\r\nDefaultFilter=*.bat;*.sys\r\nPreset=3\r\nFileSelect=Drag\r\n"},
      {"Bootdeck: Could not get : Preferences:Confirm",
       "Confirm=\r\nDefaultFilter=*.bat;*.sys\r\nPreset=3\r\nFileSelect=Drag\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.box);
    QTemporaryDir machine;
    const QString driveC = machine.path() + "/drive_c";
    WriteHostFile(driveC + "/AUTOEXEC.BAT", "@ECHO OFF\r\n");
    WriteHostFile(driveC + "/CONFIG.SYS", "FILES=30\r\n");
    const QString ini = driveC + "/WINDOWS/Bootdeck.Ini";
    const QByteArray settings = "[Button 3]\r\nLabel=Games\r\n[Preferences]\r\n" + c.preferences;
    WriteHostFile(ini, settings);

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("BOOTDECK_RESTART", "true");
    environment.insert("BOOTDECK_LOG_MESSAGES", "1");
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    program.setProcessEnvironment(environment);
    program.start(BOOTDECK_EXECUTABLE, {"--machine", machine.path()});
    ASSERT_TRUE(program.waitForStarted());
    QByteArray err;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
          err += program.readAllStandardError();
          return err.contains(c.box);
        },
        20000))
        << err.toStdString();
    ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
    ASSERT_TRUE(program.waitForFinished(10000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 128 + SIGTERM);
    EXPECT_EQ(ReadHostFile(ini), settings);
    EXPECT_FALSE(QFileInfo::exists(driveC + "/AutoExec.BD$"));
  }
}

}  // namespace
