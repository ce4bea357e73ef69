#include "core/profile/PrivateProfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <optional>

#include "core/dos/DosError.h"
#include "core/profile/IniText.h"

namespace bootdeck {

namespace {

// A file name without a directory: the file lives in the Windows directory.
bool InWindowsDirectory(const QString& fileName) {
  return !fileName.contains(QLatin1Char('\\')) && !fileName.contains(QLatin1Char('/')) &&
         !fileName.contains(QLatin1Char(':'));
}

// Names and values are Windows ANSI text: one byte a character, no conversion.
QByteArray Ansi(const QString& text) {
  return text.toLatin1();
}

// The file's bytes; nullopt when it is missing or cannot be read.
std::optional<QByteArray> ReadBytes(const QString& hostPath) {
  QFile file(hostPath);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) return std::nullopt;
  return bytes;
}

// Copies at most size - 1 characters of text into buffer, as into a C buffer of that size.
int CopyOut(const QString& text, QString& buffer, int size) {
  if (size <= 0) return 0;
  const int count = static_cast<int>(std::min<qsizetype>(text.size(), size - 1));
  buffer = text.left(count);
  return count;
}

}  // namespace

QString PrivateProfile::ProfilePath(const QString& fileName) const {
  if (!InWindowsDirectory(fileName)) return fileName;
  return machine_.WindowsDirectory() + QLatin1Char('\\') + fileName;
}

QString PrivateProfile::HostFile(const QString& fileName) const {
  if (fileName.trimmed().isEmpty()) return QString();
  try {
    return machine_.HostPath(ProfilePath(fileName));
  } catch (const DosError&) {
    return QString();  // an unmapped drive: no file there
  }
}

std::optional<QString> PrivateProfile::StoredValue(const QString& section, const QString& key,
                                                   const QString& fileName) const {
  const QString host = HostFile(fileName);
  if (host.isEmpty()) return std::nullopt;
  const std::optional<QByteArray> text = ReadBytes(host);
  if (!text) return std::nullopt;
  const std::optional<QByteArrayView> value = ini::FindValue(*text, Ansi(section), Ansi(key));
  if (!value) return std::nullopt;
  return QString::fromLatin1(value->data(), value->size());
}

int PrivateProfile::GetPrivateProfileInt(const QString& section, const QString& key,
                                         int defaultValue, const QString& fileName) const {
  const std::optional<QString> value = StoredValue(section, key, fileName);
  if (!value) return defaultValue;
  return ini::ParseProfileInt(Ansi(*value));
}

int PrivateProfile::GetPrivateProfileString(const QString& section, const QString& key,
                                            const QString& defaultValue, QString& buffer, int size,
                                            const QString& fileName) const {
  const std::optional<QString> value = StoredValue(section, key, fileName);
  return CopyOut(value ? *value : defaultValue, buffer, size);
}

int PrivateProfile::WritePrivateProfileString(const QString& section, const QString& key,
                                              const QString& value, const QString& fileName) const {
  const QString host = HostFile(fileName);
  if (host.isEmpty()) return 0;
  // Windows always has its directory; a machine whose drive C is a DOS disk may lack it.
  if (InWindowsDirectory(fileName)) {
    const Drive* drive = machine_.DriveFor(machine_.WindowsDirectory().at(0));
    if (drive != nullptr && drive->IsReady()) QDir().mkpath(QFileInfo(host).absolutePath());
  }
  // An existing file that cannot be read or written is never replaced: its content would be
  // lost, and Windows refuses a read-only file.
  QByteArray old;
  const QFileInfo info(host);
  if (info.exists()) {
    if (!info.isFile() || !info.isWritable()) return 0;
    const std::optional<QByteArray> text = ReadBytes(host);
    if (!text) return 0;
    old = *text;
  }
  const std::optional<QByteArray> updated =
      ini::ApplyWrite(old, Ansi(section), Ansi(key), Ansi(value));
  if (!updated) return 0;

  // Written beside the file and renamed over it: a failure leaves the old file whole.
  QSaveFile out(host);
  if (!out.open(QIODevice::WriteOnly)) return 0;
  if (out.write(*updated) != updated->size()) {
    out.cancelWriting();
    return 0;
  }
  return out.commit() ? 1 : 0;
}

int PrivateProfile::GetSystemDirectory(QString& buffer, int size) const {
  const QString path = machine_.SystemDirectory();
  const int length = static_cast<int>(path.size());
  if (size <= length) return length + 1;
  buffer = path;
  return length;
}

}  // namespace bootdeck
