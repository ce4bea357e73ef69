#include "core/dos/Drive.h"

#include <dirent.h>
#include <sys/stat.h>

#include <QFile>
#include <cstdlib>

#include "core/dos/DosError.h"
#include "core/dos/DosPath.h"
#include "core/dos/HostNames.h"

namespace bootdeck {

namespace {

bool Exists(const QString& hostPath) {
  struct stat st {};
  return ::lstat(QFile::encodeName(hostPath).constData(), &st) == 0;
}

// The name in folder that a DOS name stands for: the exact spelling when it exists, else the
// first case-insensitive match in sorted order; empty when there is none.
QString MatchName(const QString& folder, const QString& name) {
  if (Exists(folder + QLatin1Char('/') + name)) return name;
  DIR* dir = ::opendir(QFile::encodeName(folder).constData());
  if (dir == nullptr) return {};
  QString best;
  while (const dirent* entry = ::readdir(dir)) {
    const QString candidate = DecodeHostName(entry->d_name);
    if (candidate.compare(name, Qt::CaseInsensitive) != 0) continue;
    if (best.isEmpty() || candidate < best) best = candidate;
  }
  ::closedir(dir);
  return best;
}

}  // namespace

HostDirectoryDrive::HostDirectoryDrive(QChar letter, QString rootDirectory)
    : letter_(letter), root_(std::move(rootDirectory)) {}

QString HostDirectoryDrive::HostPath(const QStringList& components) const {
  // Run the components through the DOS path rules once more, so that a caller's ".." or a
  // "/" inside a name can never reach the host as a path step out of the drive.
  DosPath path{letter_, {}};
  for (const QString& component : components) {
    if (component.contains(QChar(0))) throw DosError{DosErrorNumber::kBadFileName};
    path = path.Child(component);
  }

  // Start from the drive's real directory so that host paths read well (the dosdevices
  // entry is usually a symlink); a dangling entry is kept as it is.
  QString current = root_;
  if (char* real = ::realpath(QFile::encodeName(root_).constData(), nullptr)) {
    current = QFile::decodeName(real);
    std::free(real);
  }
  bool existing = true;
  for (const QString& component : path.components) {
    QString name = existing ? MatchName(current, component) : QString();
    if (name.isEmpty()) {
      existing = false;  // a new name, and everything below it, is kept as written
      name = component;
    }
    if (!current.endsWith(QLatin1Char('/'))) current += QLatin1Char('/');
    current += name;
  }
  return current;
}

bool HostDirectoryDrive::IsReady() const {
  struct stat st {};
  return ::stat(QFile::encodeName(root_).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace bootdeck
