#include "core/emulators/RunningEmulator.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "core/emulators/EmulatorLaunch.h"

namespace bootdeck {
namespace {

// Stand-in programs (scripts that wait until they are ended) run with the command
// lines an emulator, a wrapper or another program would have; only those of the emulator's
// programs that name one of the machine's files run the machine.
class RunningEmulatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* folder : {"bin", "vm", "conf", "games"}) QDir(dir_.path()).mkpath(folder);
    for (const char* file : {"vm/86box.cfg", "conf/dosbox.conf", "conf/other.conf", "disk.img"}) {
      QFile made(dir_.filePath(file));
      ASSERT_TRUE(made.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QFile::link(dir_.filePath("conf/dosbox.conf"), dir_.filePath("games/linked.conf")));
    for (const char* program : {"dosbox", "86Box", "qemu-system-i386", "vi"}) {
      QFile script(dir_.filePath(QStringLiteral("bin/") + program));
      ASSERT_TRUE(script.open(QIODevice::WriteOnly));
      // It says it is up, then waits on its standard input, which the test keeps open, and
      // starts no child: a child between its fork and its exec would show the script's
      // command line too. Until the kernel has finished the exec, the command line reads
      // empty, though QProcess has seen the start already.
      script.write("#!/bin/sh\necho up\nread line\n");
      script.close();
      script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
  }

  QString Path(const char* relative) const { return dir_.filePath(relative); }
  QTemporaryDir dir_;
};

TEST_F(RunningEmulatorTest, AProcessRunsTheMachineByItsProgramAndOneOfItsFiles) {
  const RunningEmulator watch(
      {"dosbox", "86Box", "qemu-system-i386"},
      {Path("conf/dosbox.conf"), Path("vm"), Path("disk.img"), Path("no such file")});
  const struct {
    const char* name;
    const char* program;
    QStringList arguments;
    const char* folder;
    bool runs;
  } cases[] = {
      {"absolute", "dosbox", {"-conf", Path("conf/dosbox.conf")}, "", true},
      {"relative to its folder", "dosbox", {"-conf", "dosbox.conf"}, "conf", true},
      {"through a link", "dosbox", {"-conf", "linked.conf"}, "games", true},
      {"another file", "dosbox", {"-conf", Path("conf/other.conf")}, "", false},
      {"another program", "vi", {Path("conf/dosbox.conf")}, "", false},
      {"the folder after =", "86Box", {"--vmpath=" + Path("vm") + "/"}, "", true},
      {"an image in a drive option",
       "qemu-system-i386",
       {"-drive", "file=disk.img,if=ide"},
       "",
       true},
      {"the file before the program", "vi", {Path("conf/dosbox.conf"), "dosbox"}, "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QProcess process;
    process.setWorkingDirectory(Path(c.folder));
    process.start(Path("bin/") + QLatin1String(c.program), c.arguments);
    ASSERT_TRUE(process.waitForStarted());
    ASSERT_TRUE(process.waitForReadyRead(60000));
    const QList<pid_t> found = watch.Processes();
    EXPECT_EQ(found.contains(static_cast<pid_t>(process.processId())), c.runs);
    EXPECT_EQ(watch.Running(), c.runs);
    process.terminate();
    EXPECT_TRUE(process.waitForFinished());
  }
  EXPECT_FALSE(watch.Running());
}

// Each emulator's own command line on the machine's file, started where that emulator reads
// its relative paths from; qemu has none of its own.
TEST(EmulatorLaunchTest, EachEmulatorIsStartedOnItsOwnFile) {
  const struct {
    const char* name;
    Emulator emulator;
    QString configuration;
    QStringList arguments;
    QString folder;
  } cases[] = {
      {"86Box on its file",
       Emulator::k86Box,
       "/vm/486/86box.cfg",
       {"--vmpath", "/vm/486"},
       "/vm/486"},
      {"86Box on its folder", Emulator::k86Box, "/", {"--vmpath", "/"}, "/"},
      {"PCem",
       Emulator::kPcem,
       "/pcem/configs/486.cfg",
       {"--config", "/pcem/configs/486.cfg"},
       "/pcem/configs"},
      {"DOSBox",
       Emulator::kDosbox,
       "/games/doom/dosbox.conf",
       {"-conf", "/games/doom/dosbox.conf"},
       "/games/doom"},
      {"DOSBox-X", Emulator::kDosboxX, "/x/x.conf", {"-conf", "/x/x.conf"}, "/x"},
      {"dosbox-staging", Emulator::kDosboxStaging, "/s/s.conf", {"-conf", "/s/s.conf"}, "/s"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<EmulatorLaunch> launch = BuiltInLaunch(c.emulator, c.configuration, "emu");
    ASSERT_TRUE(launch.has_value());
    EXPECT_EQ(launch->program, "emu");
    EXPECT_EQ(launch->arguments, c.arguments);
    EXPECT_EQ(launch->workingFolder, c.folder);
  }
  EXPECT_FALSE(BuiltInLaunch(Emulator::kQemu, "/vm/disk.img", "qemu-system-i386").has_value());
  EXPECT_FALSE(BuiltInLaunch(Emulator::kDosbox, "", "dosbox").has_value());
  EXPECT_EQ(RunningProgramNames(Emulator::k86Box, "/opt/86Box.AppImage"),
            QStringList({"86Box", "86box", "86Box.AppImage"}));
}

}  // namespace
}  // namespace bootdeck
