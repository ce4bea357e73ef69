#include "core/emulators/EmulatorFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "core/dos/DosError.h"
#include "core/emulators/EmulatorFileReads.h"
#include "core/emulators/EmulatorFormats.h"

namespace bootdeck {

QString ResolveEmulatorPath(const QString& path, const QString& base) {
  if (QDir::isAbsolutePath(path)) return QDir::cleanPath(path);
  return QDir::cleanPath(base + QLatin1Char('/') + path);
}

std::optional<QString> DiskProblem(const QString& key, const QString& path, DiskKind kind) {
  const QFileInfo info(path);
  if (!info.exists()) {
    return QCoreApplication::translate("EmulatorFiles", "%1: %2 does not exist").arg(key, path);
  }
  if (kind == DiskKind::kImage && info.isDir()) {
    return QCoreApplication::translate("EmulatorFiles", "%1: %2 is a folder, not an image")
        .arg(key, path);
  }
  if (kind == DiskKind::kFolder && !info.isDir()) {
    return QCoreApplication::translate("EmulatorFiles", "%1: %2 is not a folder").arg(key, path);
  }
  return std::nullopt;
}

std::optional<EmulatorMachine> ReadEmulatorMachine(const QString& path) {
  QFileInfo info(path);
  // An 86Box virtual machine is its folder, which holds its 86box.cfg under that one name.
  if (info.isDir())
    info.setFile(QDir(info.absoluteFilePath()).filePath(QStringLiteral("86box.cfg")));
  const QString configFile = QDir::cleanPath(info.absoluteFilePath());
  QByteArray bytes;
  try {
    // The size cap keeps a disk image given by mistake from being read whole.
    bytes = ReadEmulatorFile(configFile);
  } catch (const DosError&) {
    return std::nullopt;
  }
  if (std::optional<EmulatorMachine> machine = Read86BoxMachine(configFile, bytes)) {
    return machine;
  }
  // A folder is an 86Box machine or nothing.
  if (QFileInfo(path).isDir()) return std::nullopt;
  if (std::optional<EmulatorMachine> machine = ReadPcemMachine(configFile, bytes)) return machine;
  return ReadDosboxMachine(configFile, bytes);
}

}  // namespace bootdeck
