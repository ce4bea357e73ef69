#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "core/dos/Machine.h"
#include "core/system/MachineConfig.h"

namespace bootdeck {
namespace {

void Put(const QString& path, const QByteArray& content) {
  ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(content);
}

// A bootdeck.conf written by hand: a DOSBox machine whose drive C is the folder its
// configuration file mounts, with no dosdevices/ entry for it.
class HandWrittenDosboxMachine : public ::testing::Test {
 protected:
  void SetUp() override {
    Put(root_.path() + "/dos/dosbox.conf",
        "[dosbox]\nmachine=svga_s3\n[autoexec]\nmount c games\nc:\n");
    Put(root_.path() + "/dos/games/AUTOEXEC.BAT", "PATH C:\\DOS\r\n");
    Put(Machine() + "/bootdeck.conf",
        "[Machine]\nEmulator=dosbox\nEmulatorConfig=../dos/dosbox.conf\n");
  }
  QString Machine() const { return root_.path() + "/machine"; }
  QString Games() const { return QFileInfo(root_.path() + "/dos/games").canonicalFilePath(); }
  QTemporaryDir root_;
};

TEST_F(HandWrittenDosboxMachine, DriveCIsTheFolderTheEmulatorMounts) {
  const QString driveC = EmulatorDriveC(Machine());
  EXPECT_EQ(QFileInfo(driveC).canonicalFilePath(), Games());

  // The window's first start makes no drive_c of its own beside it.
  const bootdeck::Machine machine(Machine(), bootdeck::Machine::Setup::kFirstStart, driveC);
  EXPECT_FALSE(QFileInfo::exists(Machine() + "/drive_c"));
  EXPECT_FALSE(QFileInfo(Machine() + "/dosdevices/c:").isSymLink());
  EXPECT_EQ(machine.DriveLetters(), QList<QChar>{u'C'});
  EXPECT_EQ(QFileInfo(machine.HostPath(QStringLiteral("C:\\AUTOEXEC.BAT"))).canonicalFilePath(),
            Games() + "/AUTOEXEC.BAT");
}

TEST_F(HandWrittenDosboxMachine, AnEntryOfItsOwnStillWins) {
  Put(root_.path() + "/other/CONFIG.SYS", "FILES=30\r\n");
  ASSERT_TRUE(QDir().mkpath(Machine() + "/dosdevices"));
  ASSERT_TRUE(QFile::link(root_.path() + "/other", Machine() + "/dosdevices/c:"));
  const bootdeck::Machine machine(Machine(), bootdeck::Machine::Setup::kNone,
                                  EmulatorDriveC(Machine()));
  EXPECT_EQ(QFileInfo(machine.HostPath(QStringLiteral("C:\\CONFIG.SYS"))).canonicalFilePath(),
            QFileInfo(root_.path() + "/other/CONFIG.SYS").canonicalFilePath());
}

TEST_F(HandWrittenDosboxMachine, OnlyADosboxMachineTakesItsDriveFromTheEmulator) {
  Put(Machine() + "/bootdeck.conf",
      "[Machine]\nEmulator=86box\nEmulatorConfig=../dos/dosbox.conf\n");
  EXPECT_EQ(EmulatorDriveC(Machine()), QString());
  Put(Machine() + "/bootdeck.conf", "[Machine]\nEmulator=dosbox\n");
  EXPECT_EQ(EmulatorDriveC(Machine()), QString());
}

}  // namespace
}  // namespace bootdeck
