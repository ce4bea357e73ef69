// Two Bootdecks on one disk image: a write staged by one (a menu build waiting at a message,
// say) holds the drive, so the other waits for it, leaves its temporaries alone and then
// makes its own write.

#include <gtest/gtest.h>

#include <QProcess>

#include "core/dos/Drive.h"
#include "support/TempMachine.h"

namespace bootdeck {
namespace {

TEST(ImageWritersTest, AnotherBootdeckWaitsForAStagedWriteToEnd) {
  testing::TempMachine m(testing::DriveCKind::kFloppyImage);
  m.PutNetworkMachine();
  QProcess use;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("BOOTDECK_RESTART", "true");
  environment.remove("OS");
  use.setProcessEnvironment(environment);

  const std::unique_ptr<FileReplacement> menu =
      m.machine().DriveFor(QChar('C'))->Replace({QStringLiteral("BDAUTOEX.BAT")});
  menu->Write("@Echo Off\r\n");
  menu->Complete();
  use.start(BOOTDECK_EXECUTABLE, {"--machine", m.Root(), "use", "2", "--yes"});
  use.closeWriteChannel();
  ASSERT_TRUE(use.waitForStarted());
  menu->Commit();
  ASSERT_TRUE(use.waitForFinished(30000));
  EXPECT_EQ(use.exitCode(), 0) << use.readAllStandardError().toStdString();
  EXPECT_EQ(m.Get("C:\\BDAUTOEX.BAT"), "@Echo Off\r\n");
  EXPECT_EQ(m.Get("C:\\AUTOEXEC.BAT"), "NET START\r\n");
  EXPECT_EQ(m.FsckProblems(), QString());
}

}  // namespace
}  // namespace bootdeck
