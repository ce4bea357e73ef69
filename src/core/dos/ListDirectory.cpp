#include "core/dos/ListDirectory.h"

#include "core/dos/DosError.h"
#include "core/dos/DosPath.h"

namespace bootdeck {

namespace {

QString Root(QChar drive) {
  return QString(drive.toUpper()) + QStringLiteral(":\\");
}

// The host's spelling of one folder name: the exact name when it exists, otherwise the first
// case-insensitive match in sorted order, as the drive itself resolves it. A folder that
// cannot be listed, or a hidden one, keeps the name as written.
QString HostSpelling(const DosFiles& files, const QString& parent, const QString& name) {
  QStringList folders;
  try {
    folders = files.SubDirectories(parent);
  } catch (const DosError&) {
    return name;
  }
  if (folders.contains(name)) return name;
  QString best;
  for (const QString& folder : folders) {
    if (folder.compare(name, Qt::CaseInsensitive) == 0 && (best.isNull() || folder < best)) {
      best = folder;
    }
  }
  return best.isNull() ? name : best;
}

}  // namespace

QString ResolveListDirectory(const DosFiles& files, const QString& dosPath) {
  QString text = dosPath.trimmed();
  if (text.size() == 2 && text[1] == u':') text += u'\\';
  const DosPath parsed = DosPath::Parse(text);

  const Drive* drive = files.machine().DriveFor(parsed.drive);
  if (drive == nullptr) throw DosError{DosErrorNumber::kDeviceUnavailable};
  if (!drive->IsReady()) throw DosError{DosErrorNumber::kDiskNotReady};

  QString path = Root(parsed.drive);
  files.CheckDirectory(parsed.components.isEmpty() ? path : path + parsed.components.join(u'\\'));
  for (const QString& component : parsed.components) {
    path = ListDirectoryChild(path, HostSpelling(files, path, component));
  }
  return path;
}

QStringList ListDirectoryComponents(const QString& listPath) {
  return listPath.mid(3).split(u'\\', Qt::SkipEmptyParts);
}

QString ListDirectoryChild(const QString& listPath, const QString& name) {
  return listPath.endsWith(u'\\') ? listPath + name : listPath + u'\\' + name;
}

}  // namespace bootdeck
