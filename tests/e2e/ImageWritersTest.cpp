// Two Bootdecks on one disk image: a write staged by one (a menu build waiting at a message,
// say) is under way, so the other leaves its temporaries alone and writes nothing meanwhile.

#include <gtest/gtest.h>

#include <QProcess>

#include "core/dos/Drive.h"
#include "support/TempMachine.h"

namespace bootdeck {
namespace {

TEST(ImageWritersTest, AnotherBootdeckWaitsForAStagedWriteToEnd) {
  testing::TempMachine m(testing::DriveCKind::kFloppyImage);
  m.Put("C:\\AUTOEXEC.BAT", "@ECHO OFF\r\n");
  m.Put("C:\\CONFIG.SYS", "FILES=30\r\n");
  m.Put("C:\\CFG\\NET.BAT", "NET START\r\n");
  m.Put("C:\\CFG\\NET.SYS", "FILES=60\r\n");
  m.PutIni(
      "[Button 2]\r\nLabel=&2 Net\r\nAutoexec=C:\\CFG\\NET.BAT\r\nConfig=C:\\CFG\\NET.SYS\r\n"
      "Description=Network\r\n");
  const auto use = [&] {
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("BOOTDECK_RESTART", "true");
    environment.remove("OS");
    program.setProcessEnvironment(environment);
    program.start(BOOTDECK_EXECUTABLE, {"--machine", m.Root(), "use", "2", "--yes"});
    program.closeWriteChannel();
    EXPECT_TRUE(program.waitForFinished(30000));
    return QString::fromLocal8Bit(program.readAllStandardError());
  };

  const std::unique_ptr<FileReplacement> menu =
      m.machine().DriveFor(QChar('C'))->Replace({QStringLiteral("BDAUTOEX.BAT")});
  menu->Write("@Echo Off\r\n");
  menu->Complete();
  const QString refused = use();
  EXPECT_TRUE(refused.contains("Cannot copy an open file")) << refused.toStdString();
  EXPECT_EQ(m.Get("C:\\AUTOEXEC.BAT"), "@ECHO OFF\r\n");
  menu->Commit();
  EXPECT_EQ(m.Get("C:\\BDAUTOEX.BAT"), "@Echo Off\r\n");

  use();
  EXPECT_EQ(m.Get("C:\\AUTOEXEC.BAT"), "NET START\r\n");
  EXPECT_EQ(m.FsckProblems(), QString());
}

}  // namespace
}  // namespace bootdeck
