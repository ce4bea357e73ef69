#include "core/dos/HostNames.h"

#include <QFile>
#include <cstring>

namespace bootdeck {

QString DecodeHostName(const char* bytes) {
  const size_t length = std::strlen(bytes);
  for (size_t i = 0; i < length; ++i) {
    if (static_cast<unsigned char>(bytes[i]) >= 0x80) return QFile::decodeName(bytes);
  }
  return QString::fromLatin1(bytes, static_cast<qsizetype>(length));
}

QString FoldedName(const QString& name) {
  QString folded = name;
  char16_t* out = nullptr;
  for (qsizetype i = 0; i < name.size(); ++i) {
    const char16_t c = name.at(i).unicode();
    if (c >= 0x80) return name.toCaseFolded();
    if (FoldedAscii(c) != c) {
      if (out == nullptr) out = reinterpret_cast<char16_t*>(folded.data());  // detaches once
      out[i] = FoldedAscii(c);
    }
  }
  return folded;
}

bool FitsSettingsFile(QStringView name) {
  for (const QChar c : name) {
    if (c.unicode() > 0xFF) return false;
  }
  return true;
}

}  // namespace bootdeck
