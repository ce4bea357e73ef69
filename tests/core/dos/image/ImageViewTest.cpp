// Images of the formats emulators keep, as drives through QEMU's raw view: the format told by
// the content, the tools the view needs, the drive contract on each format, and the view's
// lifetime (one per image, closed when unused, ended with the machine).

#include <gtest/gtest.h>
#include <signal.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "core/dos/Machine.h"
#include "core/dos/image/ImageFormat.h"
#include "core/dos/image/ImageView.h"
#include "support/CaseNames.h"
#include "support/DiskImages.h"
#include "support/DriveContract.h"
#include "support/HostFiles.h"

namespace bootdeck {
namespace {

using Kind = ImageFormat::Kind;
using testing::DriveContractTest;
using testing::QemuFormat;

QByteArray Big32(quint32 value) {
  QByteArray bytes(4, '\0');
  for (int i = 0; i < 4; ++i) bytes[i] = char(value >> (24 - 8 * i));
  return bytes;
}

// A VHD footer of the disk type.
QByteArray VhdFooter(int type) {
  QByteArray footer = "conectix" + QByteArray(504, '\0');
  footer.replace(60, 4, Big32(quint32(type)));
  return footer;
}

TEST(ImageFormat, IsToldByTheContent) {
  const QByteArray zeros(4096, '\0');
  const QByteArray qcow2Header = "QFI\xfb" + Big32(3) + QByteArray(24, '\0');
  const struct {
    const char* what;
    QByteArray bytes;
    Kind kind;
    bool encrypted;
  } cases[] = {
      {"raw", zeros, Kind::kRaw, false},
      {"an MBR", QByteArray(510, '\0') + "\x55\xaa" + zeros, Kind::kRaw, false},
      {"qcow2", qcow2Header + Big32(0) + zeros, Kind::kQcow2, false},
      {"qcow2 with AES", qcow2Header + Big32(1) + zeros, Kind::kQcow2, true},
      {"qcow2 with LUKS", qcow2Header + Big32(2) + zeros, Kind::kQcow2, true},
      {"qcow version 1 with AES", "QFI\xfb" + Big32(1) + QByteArray(28, '\0') + Big32(1) + zeros,
       Kind::kQcow, true},
      {"VMDK sparse", "KDMV" + zeros, Kind::kVmdk, false},
      {"VMDK descriptor", "# Disk DescriptorFile\nversion=1\n" + zeros, Kind::kVmdk, false},
      {"VDI",
       "<<< Oracle VM VirtualBox Disk Image >>>\n" + QByteArray(24, '\0') +
           QByteArray("\x7f\x10\xda\xbe", 4) + zeros,
       Kind::kVdi, false},
      {"fixed VHD", zeros + VhdFooter(2), Kind::kFixedVhd, false},
      {"dynamic VHD", VhdFooter(3) + zeros + VhdFooter(3), Kind::kDynamicVhd, false},
      {"differencing VHD", VhdFooter(4) + zeros + VhdFooter(4), Kind::kDifferencingVhd, false},
      {"dynamic VHD by its head copy alone", VhdFooter(3) + "cxsparse" + zeros, Kind::kDynamicVhd,
       false},
      {"a footer of no known disk type", zeros + VhdFooter(7), Kind::kRaw, false},
      {"a short file", "QF", Kind::kRaw, false},
  };
  for (const auto& c : cases) {
    const ImageFormat format = RecogniseImageFormat(
        [&](qint64 offset, qint64 length) { return c.bytes.mid(offset, length); }, c.bytes.size());
    EXPECT_EQ(format.kind, c.kind) << c.what;
    EXPECT_EQ(format.encrypted, c.encrypted) << c.what;
    EXPECT_EQ(format.Direct(), c.kind == Kind::kRaw || c.kind == Kind::kFixedVhd) << c.what;
  }
}

TEST(ImageViewTools, WhatIsMissingIsSaidWithWhatToInstall) {
  const QTemporaryDir dir;
  const QString fake = dir.filePath("bin");
  ASSERT_TRUE(QDir().mkpath(fake));
  testing::WriteHostFile(fake + "/qemu-storage-daemon", "#!/bin/sh\n");
  QFile::setPermissions(fake + "/qemu-storage-daemon", QFile::ReadOwner | QFile::ExeOwner);
  const QString system = "/usr/bin:/bin";
  const struct {
    const char* what;
    QString device;
    QString path;
    bool root;
    QString says;  // the start of the message; empty for none
  } cases[] = {
      {"everything there", "/dev/fuse", system, true, ""},
      {"no daemon", "/dev/fuse", dir.path(), true,
       "Bootdeck reads this image through QEMU's qemu-storage-daemon, which is not installed. "
       "Install the packages qemu-system-common and fuse3"},
      {"no FUSE device", dir.filePath("fuse"), system, true,
       "Bootdeck reads this image through a FUSE file, but this system has no " +
           dir.filePath("fuse")},
      {"a device that cannot be opened", dir.path(), system, true,
       "Bootdeck reads this image through a FUSE file, but " + dir.path() +
           " cannot be opened: Is a directory"},
      {"a user without fusermount3", "/dev/fuse", fake, false,
       "Bootdeck reads this image through a FUSE file, which needs fusermount3"},
      {"root mounts without it", "/dev/fuse", fake, true, ""},
  };
  for (const auto& c : cases) {
    const QString problem = ImageViewToolsProblem(c.device, c.path, c.root);
    if (c.says.isEmpty()) {
      EXPECT_EQ(problem, QString()) << c.what;
    } else {
      EXPECT_TRUE(problem.startsWith(c.says)) << c.what << ": " << problem.toStdString();
    }
  }
}

// A fresh floppy in the format, linked as drive C of a machine. At the end the image passes
// QEMU's check, its FAT passes fsck.fat, and a backing file is as it was: writes go into the
// top image.
struct FormatUnderTest : testing::DriveUnderTest {
  explicit FormatUnderTest(QemuFormat format) {
    QDir().mkpath(dir.filePath("dosdevices"));
    const QString raw = dir.filePath("raw.img");
    testing::MakeFloppy(raw);
    testing::MakeQemuImage(raw, image, format);
    QFile::remove(raw);
    backing = testing::ReadHostFile(dir.filePath("backing.qcow2"));
    QFile::link("../c.img", dir.filePath("dosdevices/c:"));
    machine = std::make_unique<Machine>(dir.path());
  }
  ~FormatUnderTest() override {
    machine.reset();  // its view ends, flushed
    QString report;
    const int check = testing::QemuImgCheck(image, &report);
    EXPECT_TRUE(check == 0 || report.contains("does not support checks")) << report.toStdString();
    testing::ConvertToRaw(image, dir.filePath("after.img"));
    EXPECT_EQ(testing::FsckProblems(dir.filePath("after.img"), 0), QString());
    EXPECT_EQ(testing::ReadHostFile(dir.filePath("backing.qcow2")), backing);
  }
  Drive& drive() override { return *machine->DriveFor(QLatin1Char('C')); }
  QTemporaryDir dir;
  QString image = dir.filePath("c.img");
  QByteArray backing;
  std::unique_ptr<Machine> machine;
};

testing::DriveKind FormatKind(QemuFormat format) {
  return {QString::fromLatin1(testing::QemuFormatName(format)),
          [format] { return std::make_unique<FormatUnderTest>(format); }};
}

INSTANTIATE_TEST_SUITE_P(QemuFormats, DriveContractTest,
                         ::testing::Values(FormatKind(QemuFormat::kQcow2WithBacking),
                                           FormatKind(QemuFormat::kDynamicVhd),
                                           FormatKind(QemuFormat::kVmdk),
                                           FormatKind(QemuFormat::kVmdkFlat),
                                           FormatKind(QemuFormat::kVdi)),
                         ::bootdeck::testing::CaseName());

bool Runs(qint64 pid) {
  return ::kill(static_cast<pid_t>(pid), 0) == 0;
}

// Two drives on one qcow2 share one view; unused, it closes where the event loop runs, and
// the next access opens it again; the machine's end ends it.
TEST(ImageViewLifetime, OneViewPerImageClosedWhenUnusedAndAtTheEnd) {
  const QTemporaryDir dir;
  QDir().mkpath(dir.filePath("dosdevices"));
  const QString raw = dir.filePath("raw.img");
  const QList<qint64> offsets = testing::MakePartitionedDisk(raw);
  testing::PutInImage(raw, offsets[0], "::/ONE.TXT", "first");
  testing::PutInImage(raw, offsets[1], "::/TWO.TXT", "second");
  testing::RunTool("qemu-img", {"convert", "-O", "qcow2", raw, dir.filePath("disk.qcow2")});
  for (const char* letter : {"c:", "d:"}) {
    ASSERT_TRUE(QFile::link("../disk.qcow2", dir.filePath("dosdevices/") + letter));
  }
  auto machine = std::make_unique<Machine>(dir.path(), Machine::Setup::kNone);
  machine->Views().SetIdleClose(50);
  EXPECT_EQ(machine->DriveFor('C')->ReadFile({"ONE.TXT"}), "first");
  EXPECT_EQ(machine->DriveFor('D')->ReadFile({"TWO.TXT"}), "second");
  const QList<qint64> servers = machine->Views().ServerPids();
  ASSERT_EQ(servers.size(), 1);

  QElapsedTimer clock;
  clock.start();
  while (!machine->Views().ServerPids().isEmpty() && clock.elapsed() < 10000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  EXPECT_EQ(machine->Views().ServerPids(), QList<qint64>());
  EXPECT_FALSE(Runs(servers.first()));
  EXPECT_EQ(QDir(dir.filePath("views")).entryList(QDir::Files), QStringList());

  machine->DriveFor('C')->Remove({"ONE.TXT"});
  EXPECT_EQ(machine->Views().ServerPids().size(), 1);
  const qint64 again = machine->Views().ServerPids().value(0);
  machine.reset();
  EXPECT_FALSE(Runs(again));
  EXPECT_EQ(QDir(dir.filePath("views")).entryList(QDir::Files), QStringList());
  testing::ConvertToRaw(dir.filePath("disk.qcow2"), dir.filePath("after.img"));
  EXPECT_EQ(testing::NamesInImage(dir.filePath("after.img"), offsets[0], "::/"), QStringList());
}

}  // namespace
}  // namespace bootdeck
