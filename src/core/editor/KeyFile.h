#pragma once

#include <QHash>
#include <QString>
#include <optional>

namespace bootdeck {

// A desktop-style key file (desktop entries, mimeapps.list, mimeinfo.cache): "[Group]"
// headers and "Key=value" lines, "#" comments, blanks around the "=" ignored. Groups and keys
// are case-sensitive; the first of two equal keys in a group holds. Values are raw: escapes
// are the reader's business, since each kind of value has its own.
class KeyFile {
 public:
  // Nothing when the file cannot be read.
  static std::optional<KeyFile> Read(const QString& path);
  static KeyFile Parse(const QByteArray& text);

  bool HasGroup(const QString& group) const { return groups_.contains(group); }
  // The raw value, or nothing when the group has no such key.
  std::optional<QString> Value(const QString& group, const QString& key) const;

 private:
  QHash<QString, QHash<QString, QString>> groups_;
};

// A value split at its ";" separators (a "\;" is a ";" within an item), empty items dropped.
QStringList SplitList(const QString& value);

}  // namespace bootdeck
