#include "core/settings/ProfileStore.h"

#include "core/profile/IniText.h"

namespace bootdeck {

namespace {

QString TrimBlanks(const QString& text) {
  qsizetype first = 0;
  qsizetype last = text.size();
  while (first < last && text.at(first) == QLatin1Char(' ')) ++first;
  while (last > first && text.at(last - 1) == QLatin1Char(' ')) --last;
  return text.mid(first, last - first);
}

}  // namespace

void ProfileStore::SetProfileFile(const QString& name) {
  const QString trimmed = TrimBlanks(name);
  const bool valid = !trimmed.isEmpty() && !trimmed.contains(QLatin1Char('\t')) &&
                     !trimmed.contains(QLatin1Char(' '));
  fileName_ = valid ? trimmed : QString();
}

bool ProfileStore::Refuses() const {
  return TrimBlanks(fileName_).isEmpty();
}

NumberRead ProfileStore::Read(const QString& section, const settings::NumberKey& key) const {
  NumberRead read{0, {SettingsAccess::kReadNumber, section, key.name, Refuses()}};
  if (read.failure.refused) return read;
  read.value = static_cast<int16_t>(
      profile_.GetPrivateProfileInt(section, key.name, key.defaultValue, fileName_));
  return read;
}

TextRead ProfileStore::Read(const QString& section, const settings::TextKey& key) const {
  TextRead read{QString(), {SettingsAccess::kReadText, section, key.name, Refuses()}};
  if (read.failure.refused) return read;
  const int size = key.maxLength + 1;
  QString buffer(key.maxLength + 2, QChar(0));
  const int copied = profile_.GetPrivateProfileString(section, key.name, key.defaultValue, buffer,
                                                      size, fileName_);
  QString kept = buffer.left(copied);
  const qsizetype nul = kept.indexOf(QChar(0));
  if (nul >= 0) kept.truncate(nul);
  read.value = TrimBlanks(kept).left(key.maxLength);
  return read;
}

EntryWrite ProfileStore::Write(const QString& section, const QString& key, const QString& value) {
  EntryWrite write{false, {SettingsAccess::kWrite, section, key, Refuses()}};
  if (write.failure.refused) return write;
  write.written = profile_.WritePrivateProfileString(section, key, value, fileName_) != 0;
  return write;
}

EntryWrite ProfileStore::Write(const QString& section,
                               const QList<PrivateProfile::Entry>& entries) {
  EntryWrite write{false, {SettingsAccess::kWrite, section, QString(), Refuses()}};
  if (entries.isEmpty()) return write;
  write.failure.key = entries.first().first;
  if (write.failure.refused) return write;
  write.written = profile_.WritePrivateProfileStrings(section, entries, fileName_) != 0;
  if (!write.written) {
    for (const auto& [key, value] : entries) {
      if (!ini::ApplyWrite({}, section.toLatin1(), key.toLatin1(), value.toLatin1())) {
        write.failure.key = key;
        break;
      }
    }
  }
  return write;
}

QString ProfileStore::SystemDirectoryPath() const {
  QString probe(2, QLatin1Char(' '));
  const int needed = profile_.GetSystemDirectory(probe, 1);
  if (needed > 0) {
    QString buffer(needed + 1, QChar(0));
    const int length = profile_.GetSystemDirectory(buffer, needed);
    if (length > 0) return buffer.left(length);
  }
  return QStringLiteral("ERROR");
}

}  // namespace bootdeck
