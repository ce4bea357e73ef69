#include "support/TempMachine.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/dos/DosError.h"
#include "core/dos/DosPath.h"
#include "core/dos/image/ImageDrive.h"
#include "support/DiskImages.h"

namespace bootdeck::testing {

namespace {

// The drive of a DOS path when it is inside an image, else nullptr.
Drive* ImageDriveOf(const Machine& machine, const DosPath& path) {
  Drive* drive = machine.DriveFor(path.drive);
  return dynamic_cast<ImageDrive*>(drive);
}

}  // namespace

const char* DriveCKindName(DriveCKind kind) {
  switch (kind) {
    case DriveCKind::kFloppyImage:
      return "Fat12Floppy";
    case DriveCKind::kHardDiskImage:
      return "Fat16Partition";
    case DriveCKind::kFat32Image:
      return "Fat32";
    case DriveCKind::kQcow2Image:
      return "Qcow2";
    case DriveCKind::kDynamicVhdImage:
      return "DynamicVhd";
    case DriveCKind::kFolder:
      break;
  }
  return "Folder";
}

void PrintTo(DriveCKind kind, std::ostream* out) {
  *out << DriveCKindName(kind);
}

TempMachine::TempMachine(DriveCKind driveC) {
  if (driveC != DriveCKind::kFolder) {
    QDir().mkpath(dir_.filePath(QStringLiteral("dosdevices")));
    imagePath_ = dir_.filePath(QStringLiteral("hdd.img"));
    switch (driveC) {
      case DriveCKind::kFloppyImage:
        MakeFloppy(imagePath_);
        break;
      case DriveCKind::kHardDiskImage:
        imageOffset_ = MakePartitionedDisk(imagePath_).first();
        break;
      case DriveCKind::kFat32Image:
        MakeFat32(imagePath_);
        break;
      case DriveCKind::kQcow2Image:
      case DriveCKind::kDynamicVhdImage: {
        const QString raw = dir_.filePath(QStringLiteral("raw.img"));
        imageOffset_ = MakePartitionedDisk(raw).first();
        MakeQemuImage(raw, imagePath_,
                      driveC == DriveCKind::kQcow2Image ? QemuFormat::kQcow2WithBacking
                                                        : QemuFormat::kDynamicVhd);
        QFile::remove(raw);
        qemu_ = true;
        break;
      }
      case DriveCKind::kFolder:
        break;
    }
    QFile::link(QStringLiteral("../hdd.img"), dir_.filePath(QStringLiteral("dosdevices/c:")));
  }
  machine_ = std::make_unique<Machine>(dir_.path());
  files_ = std::make_unique<DosFiles>(*machine_);
  profile_ = std::make_unique<PrivateProfile>(*machine_);
  platform_ = std::make_unique<Platform>(Platform{*machine_, *files_, *profile_, ui, system});
}

QString TempMachine::FsckProblems() const {
  if (qemu_) {
    // The disk as QEMU shows it, read beside the machine's own view of it.
    const QString raw = dir_.filePath(QStringLiteral("fsck.img"));
    RunTool(QStringLiteral("qemu-img"),
            {QStringLiteral("convert"), QStringLiteral("-U"), QStringLiteral("-O"),
             QStringLiteral("raw"), imagePath_, raw});
    QString problems = testing::FsckProblems(raw, imageOffset_);
    QFile::remove(raw);
    return problems;
  }
  return imagePath_.isEmpty() ? QString() : testing::FsckProblems(imagePath_, imageOffset_);
}

QString TempMachine::DriveC() const {
  return machine_->HostPath(QStringLiteral("C:\\"));
}

void TempMachine::PutNetworkMachine(const QByteArray& moreSettings) const {
  Put(QStringLiteral("C:\\AUTOEXEC.BAT"), "@ECHO OFF\r\n");
  Put(QStringLiteral("C:\\CONFIG.SYS"), "FILES=30\r\n");
  Put(QStringLiteral("C:\\CFG\\NET.BAT"), "NET START\r\n");
  Put(QStringLiteral("C:\\CFG\\NET.SYS"), "FILES=60\r\n");
  PutIni(kNetworkPresetSection + moreSettings);
}

void TempMachine::Put(const QString& dosPath, const QByteArray& content) const {
  const DosPath path = DosPath::Parse(dosPath);
  if (Drive* drive = ImageDriveOf(*machine_, path)) {
    if (path.components.size() > 1)
      drive->MakeFolder(path.components.mid(0, path.components.size() - 1));
    const std::unique_ptr<FileReplacement> replacement = drive->Replace(path.components);
    replacement->Write(content);
    replacement->Commit();
    return;
  }
  const QString host = machine_->HostPath(dosPath);
  QDir().mkpath(QFileInfo(host).absolutePath());
  QFile file(host);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) qFatal("cannot write test file");
  file.write(content);
}

QByteArray TempMachine::Get(const QString& dosPath) const {
  const DosPath path = DosPath::Parse(dosPath);
  if (Drive* drive = ImageDriveOf(*machine_, path)) {
    try {
      return drive->ReadFile(path.components);
    } catch (const DosError&) {
      return {};
    }
  }
  QFile file(machine_->HostPath(dosPath));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

bool TempMachine::Exists(const QString& dosPath) const {
  const DosPath path = DosPath::Parse(dosPath);
  if (Drive* drive = ImageDriveOf(*machine_, path)) return drive->Resolve(path.components).exists;
  return QFileInfo::exists(machine_->HostPath(dosPath));
}

QString TempMachine::MapDrive(QChar letter) {
  const QString folder = dir_.path() + QStringLiteral("/drive_") + letter.toLower();
  QDir().mkpath(folder);
  const QString link =
      dir_.path() + QStringLiteral("/dosdevices/") + letter.toLower() + QStringLiteral(":");
  QFile::link(folder, link);
  return folder;
}

}  // namespace bootdeck::testing
