/*
 * Turns the text of a key file into a map of groups, each a map of keys to raw values, and splits
 * list values into items. Reading goes through Parse, which makes one pass over the lines and
 * skips whatever it cannot use instead of failing. Escapes stay in the stored values, and
 * SplitList undoes just the one for the separator.
 */
#include "core/editor/KeyFile.h"

#include <QFile>
#include <QStringList>

namespace bootdeck {

std::optional<KeyFile> KeyFile::Read(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return Parse(file.readAll());
}

KeyFile KeyFile::Parse(const QByteArray& text) {
  KeyFile result;
  // The group that key lines go into, null until the first header, so keys before it are dropped.
  // It points into groups_, where an insertion may move entries; it is set anew at each header,
  // the one place that inserts there.
  QHash<QString, QString>* group = nullptr;
  for (QByteArray line : text.split('\n')) {
    if (line.endsWith('\r')) line.chop(1);
    const QByteArray trimmed = line.trimmed();
    if (trimmed.isEmpty() || trimmed.startsWith('#')) continue;
    if (trimmed.startsWith('[') && trimmed.endsWith(']')) {
      const QString name = QString::fromUtf8(trimmed.mid(1, trimmed.size() - 2));
      // A group that comes twice keeps its first keys.
      group = &result.groups_[name];
      continue;
    }
    const qsizetype equals = line.indexOf('=');
    // A line without "=" gives -1 and one that starts with it gives 0: neither has a key.
    if (group == nullptr || equals <= 0) continue;
    const QString key = QString::fromUtf8(line.left(equals).trimmed());
    if (key.isEmpty() || group->contains(key)) continue;
    QByteArray value = line.mid(equals + 1);
    // Only the blanks after "=" go; trailing ones may be part of the value (an escaped "\s"
    // would be spelt out, but a plain blank is kept as written).
    qsizetype first = 0;
    while (first < value.size() && (value.at(first) == ' ' || value.at(first) == '\t')) ++first;
    group->insert(key, QString::fromUtf8(value.mid(first)));
  }
  return result;
}

std::optional<QString> KeyFile::Value(const QString& group, const QString& key) const {
  const auto found = groups_.constFind(group);
  if (found == groups_.constEnd()) return std::nullopt;
  const auto value = found->constFind(key);
  if (value == found->constEnd()) return std::nullopt;
  return *value;
}

QStringList SplitList(const QString& value) {
  QStringList items;
  QString item;
  for (qsizetype i = 0; i < value.size(); ++i) {
    const QChar c = value.at(i);
    // "a\;b;;c;" gives "a;b" and "c". A backslash before another character stays in the item.
    if (c == u'\\' && i + 1 < value.size() && value.at(i + 1) == u';') {
      item += u';';
      ++i;
    } else if (c == u';') {
      if (!item.isEmpty()) items.append(item);
      item.clear();
    } else {
      item += c;
    }
  }
  if (!item.isEmpty()) items.append(item);
  return items;
}

}  // namespace bootdeck
