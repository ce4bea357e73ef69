#include "core/dos/Machine.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>

#include "core/dos/DosError.h"
#include "core/dos/Environment.h"
#include "core/dos/HostNames.h"

namespace bootdeck {

namespace {

// A dosdevices entry is a drive when it is a symlink (even a dangling one: a drive that is
// not ready), a directory or a regular file (a disk image).
bool IsDeviceEntry(const QString& hostPath) {
  struct stat st {};
  if (::lstat(QFile::encodeName(hostPath).constData(), &st) != 0) return false;
  return S_ISLNK(st.st_mode) || S_ISDIR(st.st_mode) || S_ISREG(st.st_mode);
}

// Compared before any case mapping: some non-ASCII letters upper-case to ASCII ones.
bool IsAsciiLetter(QChar c) {
  return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
         (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
}

}  // namespace

Machine::Machine(QString directory, Setup setup)
    : directory_(QDir::cleanPath(QFileInfo(directory).absoluteFilePath())),
      setup_(setup),
      views_(std::make_shared<ImageViews>(directory_ + QStringLiteral("/views"))) {
  if (setup == Setup::kNone) return;
  QDir().mkpath(directory_ + QStringLiteral("/dosdevices"));
  EnsureDriveC();
}

QString Machine::DefaultDirectory() {
  const QString prefix = environment::MachinePrefix();
  if (!prefix.isEmpty()) return prefix;
  return environment::DataHome() + QStringLiteral("/bootdeck");
}

bool Machine::HasDeviceFolder() const {
  struct stat st {};
  return ::stat(QFile::encodeName(directory_ + QStringLiteral("/dosdevices")).constData(), &st) ==
             0 &&
         S_ISDIR(st.st_mode);
}

QList<QChar> Machine::DriveLetters() const {
  QList<QChar> letters;
  const QString devices = directory_ + QStringLiteral("/dosdevices");
  DIR* dir = ::opendir(QFile::encodeName(devices).constData());
  if (dir == nullptr) return letters;
  while (const dirent* entry = ::readdir(dir)) {
    const QString name = DecodeHostName(entry->d_name);
    if (name.size() != 2 || name.at(1) != QLatin1Char(':') || !IsAsciiLetter(name.at(0))) {
      continue;  // Wine keeps other devices here too ("c::", "com1")
    }
    const QChar letter = name.at(0).toUpper();
    if (!letters.contains(letter) && IsDeviceEntry(devices + QLatin1Char('/') + name)) {
      letters.append(letter);
    }
  }
  ::closedir(dir);
  std::sort(letters.begin(), letters.end());
  return letters;
}

// One readlink both finds a symlinked entry and tells its drive where it points now.
QString Machine::DeviceEntry(QChar letter, QByteArray* linkText) const {
  if (!IsAsciiLetter(letter)) return {};
  const QString devices = directory_ + QStringLiteral("/dosdevices/");
  for (const QChar spelling : {letter.toLower(), letter.toUpper()}) {
    const QString entry = devices + spelling + QLatin1Char(':');
    const QByteArray native = QFile::encodeName(entry);
    char target[4096];
    const ssize_t length = ::readlink(native.constData(), target, sizeof target);
    if (length >= 0) {
      if (linkText != nullptr) *linkText = QByteArray(target, static_cast<qsizetype>(length));
      return entry;
    }
    if (errno == EINVAL && IsDeviceEntry(entry)) {  // a directory or image that is the drive
      if (linkText != nullptr) linkText->clear();
      return entry;
    }
  }
  return {};
}

bool Machine::IsImageEntry(const QString& entry, const QByteArray& linkText) const {
  if (!linkText.isEmpty()) {
    const auto known = folderLinks_.find(entry);
    if (known != folderLinks_.end() && known->second == linkText) return false;
  }
  struct stat st {};
  if (::stat(QFile::encodeName(entry).constData(), &st) != 0) return false;  // not ready
  if (S_ISREG(st.st_mode)) return true;
  if (!linkText.isEmpty()) folderLinks_[entry] = linkText;
  return false;
}

Drive* Machine::ImageDriveFor(QChar letter, const QString& entry) const {
  struct stat image {};
  ::stat(QFile::encodeName(entry).constData(), &image);
  int index = 0;
  for (const QChar other : DriveLetters()) {
    if (other >= letter.toUpper()) break;
    struct stat st {};
    const QString otherEntry = DeviceEntry(other);
    if (!otherEntry.isEmpty() && ::stat(QFile::encodeName(otherEntry).constData(), &st) == 0 &&
        S_ISREG(st.st_mode) && st.st_dev == image.st_dev && st.st_ino == image.st_ino) {
      ++index;
    }
  }
  auto& drive = images_[entry + QLatin1Char('\n') + QString::number(index)];
  if (!drive)
    drive = std::make_unique<ImageDrive>(letter.toUpper(), entry, ImageVolume::Index(index),
                                         mtools_, views_);
  return drive.get();
}

Drive* Machine::DriveFor(QChar letter) const {
  QByteArray linkText;
  const QString entry = DeviceEntry(letter, &linkText);
  if (entry.isEmpty()) return nullptr;
  if (IsImageEntry(entry, linkText)) return ImageDriveFor(letter, entry);
  auto& drive = drives_[entry];
  if (!drive) {
    drive = std::make_unique<HostDirectoryDrive>(letter.toUpper(), entry);
    drive->SetLinkFolders(linkFolders_);
  }
  drive->SetLinkText(linkText);
  return drive.get();
}

UniqueFd Machine::OpenOwnFolder(const QStringList& names) const {
  const HostPlace place = OwnFile(names);
  if (place.outsideAt >= 0) {
    errno = ELOOP;
    return {};
  }
  if (!place.exists) {
    errno = ENOENT;
    return {};
  }
  return UniqueFd(::openat(place.folder.get(), QFile::encodeName(place.name).constData(),
                           O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

void Machine::SetLinkFolders(QStringList folders) const {
  linkFolders_ = std::move(folders);
  for (const auto& [entry, drive] : drives_) drive->SetLinkFolders(linkFolders_);
}

Drive& Machine::DriveOf(const DosPath& dosPath) const {
  Drive* drive = DriveFor(dosPath.drive);
  if (drive == nullptr) throw DosError{DosErrorNumber::DeviceUnavailable};
  return *drive;
}

QString Machine::HostPath(const QString& dosPath) const {
  return HostPath(DosPath::Parse(dosPath));
}

QString Machine::HostPath(const DosPath& dosPath) const {
  return DriveOf(dosPath).HostPath(dosPath.components);
}

void Machine::EnsureDriveC() const {
  const QString ownDrive = directory_ + QStringLiteral("/drive_c");
  if (DeviceEntry(QLatin1Char('C')).isEmpty()) {
    QDir().mkpath(ownDrive);
    const QString entry = directory_ + QStringLiteral("/dosdevices/c:");
    if (::symlink("../drive_c", QFile::encodeName(entry).constData()) != 0) return;
  }
  // The machine's own drive C gets the Windows folders, where the settings file lives; on a
  // drive the user mapped elsewhere only the settings file's first write makes C:\WINDOWS.
  const QString real = QFileInfo(DeviceEntry(QLatin1Char('C'))).canonicalFilePath();
  if (real.isEmpty() || real != QFileInfo(ownDrive).canonicalFilePath()) return;
  try {
    QDir().mkpath(HostPath(SystemDirectory()));
  } catch (const DosError&) {
    // The machine stays usable; the first file service on drive C reports the problem.
  }
}

}  // namespace bootdeck
