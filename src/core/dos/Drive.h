#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

namespace bootdeck {

// One drive of the machine. Today every drive is a host directory; a FAT disk image is a
// likely later kind, which is why callers reach files only through host paths it resolves.
class Drive {
 public:
  virtual ~Drive() = default;
  virtual QChar Letter() const = 0;
  // The host path of the drive-relative components. Each existing component is matched
  // case-insensitively (the exact spelling first, else the first match in sorted order);
  // components that do not exist are kept as written. Never leaves the drive's directory:
  // the components pass the DOS path rules again ("..", "/" inside a name). A NUL inside a
  // component throws DosError 64.
  virtual QString HostPath(const QStringList& components) const = 0;
  // False for a drive whose directory cannot be reached (a dangling link, an empty drive).
  virtual bool IsReady() const = 0;
};

class HostDirectoryDrive : public Drive {
 public:
  HostDirectoryDrive(QChar letter, QString rootDirectory);
  QChar Letter() const override { return letter_; }
  QString HostPath(const QStringList& components) const override;
  bool IsReady() const override;
  QString RootDirectory() const { return root_; }

 private:
  QChar letter_;
  QString root_;
};

}  // namespace bootdeck
