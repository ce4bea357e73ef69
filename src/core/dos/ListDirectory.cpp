#include "core/dos/ListDirectory.h"

namespace bootdeck {

QString ResolveListDirectory(const DosFiles& files, const QString& dosPath) {
  return files.ListFolder(dosPath).path;
}

QStringList ListDirectoryComponents(const QString& listPath) {
  return listPath.mid(3).split(u'\\', Qt::SkipEmptyParts);
}

QString ListDirectoryChild(const QString& listPath, const QString& name) {
  return listPath.endsWith(u'\\') ? listPath + name : listPath + u'\\' + name;
}

}  // namespace bootdeck
