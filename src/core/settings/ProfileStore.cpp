#include "core/settings/ProfileStore.h"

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

bool ProfileStore::Refused(const QString& message) {
  if (!TrimBlanks(fileName_).isEmpty()) return false;
  ui_.Beep();
  ui_.MsgBox(message, MsgBoxFlag::kExclamation, QStringLiteral("ERROR"));
  return true;
}

int16_t ProfileStore::ReadProfileInt(const QString& section, const QString& key,
                                     int16_t defaultValue) {
  if (Refused(QStringLiteral("Application name not specified in getprofileint"))) return 0;
  return static_cast<int16_t>(profile_.GetPrivateProfileInt(section, key, defaultValue, fileName_));
}

int16_t ProfileStore::ReadProfileString(const QString& section, const QString& key,
                                        const QString& defaultValue, QString& value,
                                        int16_t maxLength) {
  if (Refused(QStringLiteral("Application name not specified in getprofilestring"))) return 0;
  const int size = maxLength + 1;
  QString buffer(maxLength + 2, QChar(0));
  const int copied =
      profile_.GetPrivateProfileString(section, key, defaultValue, buffer, size, fileName_);
  QString kept = buffer.left(copied);
  const qsizetype nul = kept.indexOf(QChar(0));
  if (nul >= 0) kept.truncate(nul);
  kept = TrimBlanks(kept);
  const int length = std::min<int>(static_cast<int>(kept.size()), maxLength);
  value = kept.left(length);
  return static_cast<int16_t>(length);
}

int16_t ProfileStore::Read(const QString& section, const settings::NumberKey& key) {
  return ReadProfileInt(section, key.name, key.defaultValue);
}

int16_t ProfileStore::Read(const QString& section, const settings::TextKey& key, QString& value) {
  return ReadProfileString(section, key.name, key.defaultValue, value, key.maxLength);
}

int16_t ProfileStore::WriteProfileEntry(const QString& section, const QString& key,
                                        const QString& value) {
  if (Refused(QStringLiteral("Application name not specified in writeprofilestring"))) return 0;
  return profile_.WritePrivateProfileString(section, key, value, fileName_) != 0 ? 1 : 0;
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
