#include "support/TempMachine.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace bootdeck::testing {

TempMachine::TempMachine()
    : machine_(std::make_unique<Machine>(dir_.path())),
      files_(std::make_unique<DosFiles>(*machine_)),
      profile_(std::make_unique<PrivateProfile>(*machine_)),
      platform_(std::make_unique<Platform>(Platform{*machine_, *files_, *profile_, ui, system})) {}

QString TempMachine::DriveC() const {
  return machine_->HostPath(QStringLiteral("C:\\"));
}

void TempMachine::Put(const QString& dosPath, const QByteArray& content) const {
  const QString host = machine_->HostPath(dosPath);
  QDir().mkpath(QFileInfo(host).absolutePath());
  QFile file(host);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) qFatal("cannot write test file");
  file.write(content);
}

QByteArray TempMachine::Get(const QString& dosPath) const {
  QFile file(machine_->HostPath(dosPath));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

bool TempMachine::Exists(const QString& dosPath) const {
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
