// A drive C that is a disk image of a format Bootdeck cannot read: every command says which
// format it is and how to make a raw image of it, and fails.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace bootdeck {
namespace {

TEST(ImageFormatsTest, AnImageThatCannotBeReadFailsEveryCommandAndNamesItsFormat) {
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
    EXPECT_TRUE(
        err.contains("the image is a qcow2 image, which Bootdeck cannot read yet; "
                     "qemu-img convert -O raw " +
                     image + " " + machine.path() + "/dos.img"))
        << err.toStdString();
    EXPECT_TRUE(err.contains("drive C is not ready (71: Disk not ready).")) << err.toStdString();
  }
}

}  // namespace
}  // namespace bootdeck
