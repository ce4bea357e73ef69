#include <gtest/gtest.h>
#include <signal.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "support/HostFiles.h"

namespace {

using bootdeck::testing::ReadHostFile;
using bootdeck::testing::WriteHostFile;

// The real program on a machine directory of its own: the first start backs up the live
// files on preset 1, and SIGTERM closes it in order, saving the eight preferences.
TEST(Executable, FirstStartMakesTheBackupAndSigtermSavesThePreferences) {
  QTemporaryDir machine;
  const QString driveC = machine.path() + "/drive_c";
  WriteHostFile(driveC + "/AUTOEXEC.BAT", "@ECHO OFF\r\n");
  WriteHostFile(driveC + "/CONFIG.SYS", "FILES=30\r\n");
  QDir().mkpath(machine.path() + "/dosdevices");
  ASSERT_TRUE(QFile::link("../drive_c", machine.path() + "/dosdevices/c:"));
  const QString ini = driveC + "/WINDOWS/Bootdeck.Ini";
  // A copy an earlier run made for an editor: the start removes it.
  WriteHostFile(machine.path() + "/editing/c/CONFIG.SYS", "FILES=20\r\n");

  QProcess program;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("BOOTDECK_PREFIX", machine.path());
  environment.insert("BOOTDECK_RESTART", "true");
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  program.setProcessEnvironment(environment);
  program.start(BOOTDECK_EXECUTABLE, QStringList());
  ASSERT_TRUE(program.waitForStarted());

  // The backup preset is the load step's last act: the window is idle after it.
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return ReadHostFile(ini).contains("Description=BD Backup"); }, 20000));
  ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
  ASSERT_TRUE(program.waitForFinished(20000));
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.exitCode(), 0);

  const QByteArray text = ReadHostFile(ini);
  const qsizetype preferences = text.indexOf("[Preferences]\r\n");
  ASSERT_GE(preferences, 0) << text.toStdString();
  EXPECT_EQ(text.mid(preferences),
            "[Preferences]\r\n"
            "DefaultPath=C:\\\r\n"
            "DefaultFilter=auto*.*;con*.*;*.bat;*.sys\r\n"
            "Editor=NotePad.Exe\r\n"
            "EditorArgs= 1\r\n"
            "Preset= 1\r\n"
            "Confirm=Yes\r\n"
            "AutoExit=No\r\n"
            "FileSelect=Drag\r\n");
  EXPECT_TRUE(text.startsWith("[Button 1]\r\nLabel=&1 - BD Backup\r\n")) << text.toStdString();
  EXPECT_EQ(ReadHostFile(driveC + "/AutoExec.BD$"), "@ECHO OFF\r\n");
  EXPECT_FALSE(QFileInfo::exists(machine.path() + "/editing"));
}

}  // namespace
