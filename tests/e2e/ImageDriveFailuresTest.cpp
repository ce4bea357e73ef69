// A drive C that is a disk image Bootdeck cannot read, a qcow2 that QEMU cannot open or because
// mtools cannot start: every command says why and fails.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>

#include "support/TempMachine.h"

namespace bootdeck {
namespace {

TEST(ImageDriveFailuresTest, AnImageQemuCannotOpenFailsEveryCommandWithQemusReason) {
  const QTemporaryDir machine;
  ASSERT_TRUE(QDir(machine.path()).mkdir("dosdevices"));
  const QString image = machine.path() + "/dos.qcow2";
  QFile file(image);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("QFI\xfb" + QByteArray(65532, '\0'));
  file.close();
  ASSERT_TRUE(QFile::link(image, machine.path() + "/dosdevices/c:"));
  for (const QStringList& command :
       {QStringList{"list"}, {"use", "1", "--yes"}, {"check", "1"}, {"menu"}}) {
    SCOPED_TRACE(command.join(' ').toStdString());
    QProcess program;
    program.start(BOOTDECK_EXECUTABLE, QStringList{"--machine", machine.path()} + command);
    program.closeWriteChannel();
    ASSERT_TRUE(program.waitForFinished(30000));
    const QString err = QString::fromLocal8Bit(program.readAllStandardError());
    EXPECT_NE(program.exitCode(), 0);
    EXPECT_TRUE(err.contains("bootdeck: " + image +
                             ": QEMU cannot open the qcow2 image: Unsupported qcow2 version 0"))
        << err.toStdString();
    EXPECT_TRUE(err.contains("drive C is not ready (71: Disk not ready).")) << err.toStdString();
  }
}

// At its limit of open files the program cannot make the pipes of an mtools process: that is
// what the command says, not that mtools is missing or that the presets name no files.
TEST(ImageDriveFailuresTest, MtoolsThatCannotStartIsToldWithTheReason) {
  testing::TempMachine m(testing::DriveCKind::kFloppyImage);
  m.Put("C:\\CFG\\A.BAT", "@ECHO OFF\r\n");
  m.Put("C:\\CFG\\C.SYS", "FILES=30\r\n");
  m.PutIni("[Button 1]\r\nLabel=&1 One\r\nAutoexec=C:\\CFG\\A.BAT\r\nConfig=C:\\CFG\\C.SYS\r\n");
  for (const QString& command : {QString("list"), QString("use 1 --yes")}) {
    SCOPED_TRACE(command.toStdString());
    QProcess program;
    program.start("/bin/sh", {"-c", "ulimit -n 10 && exec \"$0\" --machine \"$1\" " + command,
                              BOOTDECK_EXECUTABLE, m.Root()});
    program.closeWriteChannel();
    ASSERT_TRUE(program.waitForFinished(30000));
    const QString err = QString::fromLocal8Bit(program.readAllStandardError());
    EXPECT_EQ(program.exitCode(), 1) << err.toStdString();
    EXPECT_TRUE(
        err.contains("Bootdeck could not start mdir (mtools), which reads the drives "
                     "that are disk images: " +
                     QString::fromLocal8Bit(std::strerror(EMFILE))))
        << err.toStdString();
    EXPECT_FALSE(err.contains("not installed")) << err.toStdString();
    EXPECT_TRUE(err.contains("drive C is not ready (71: Disk not ready).")) << err.toStdString();
  }
}

}  // namespace
}  // namespace bootdeck
