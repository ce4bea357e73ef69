#include "core/use/LivePair.h"

namespace bootdeck {

LiveFiles LivePairFor(const DosFiles&) {
  return StandardLiveFiles();
}

QString JoinFileNames(const QStringList& files) {
  if (files.size() <= 1) return files.join(QString());
  return QStringList(files.mid(0, files.size() - 1)).join(QStringLiteral(", ")) +
         QStringLiteral(" and ") + files.last();
}

}  // namespace bootdeck
