#include "core/dos/image/MtoolsListing.h"

#include <QHash>
#include <QRegularExpression>
#include <QString>

namespace bootdeck {

namespace {

// An mdir entry line: the short name in fixed columns (8 for the name, a blank, 3 for the
// extension; either may hold blanks), then the size or <DIR>, the date and time, and the long
// name when the entry has one. The columns are counted in characters, so names decoded from
// UTF-8 keep them.
const QRegularExpression& EntryLine() {
  static const QRegularExpression pattern(QStringLiteral(
      "^(.{8}) (.{3}) +(<DIR>|\\d+) +(\\d{4})-(\\d{2})-(\\d{2}) +(\\d{1,2}):(\\d{2})(.*)$"));
  return pattern;
}

QString WithoutTrailingBlanks(QString text) {
  while (!text.isEmpty() && text.back() == QLatin1Char(' ')) text.chop(1);
  return text;
}

// mattrib names each entry by its long name when it has one, else by its short name, as the
// last part of the path it prints after its attribute letters.
QHash<QString, bool> ReadOnlyByName(const QByteArray& mattribOutput) {
  QHash<QString, bool> readOnly;
  for (const QByteArray& raw : mattribOutput.split('\n')) {
    const QString line = QString::fromUtf8(raw);
    const qsizetype path = line.indexOf(QLatin1String("::/"));
    if (path < 0) continue;
    const QString name = line.mid(line.lastIndexOf(QLatin1Char('/')) + 1).toUpper();
    readOnly.insert(name, line.left(path).contains(QLatin1Char('R')));
  }
  return readOnly;
}

}  // namespace

QList<ImageEntry> ParseMtoolsListing(const QByteArray& mdirOutput,
                                     const QByteArray& mattribOutput) {
  const QHash<QString, bool> readOnly = ReadOnlyByName(mattribOutput);
  QList<ImageEntry> entries;
  for (const QByteArray& raw : mdirOutput.split('\n')) {
    const QRegularExpressionMatch match = EntryLine().match(QString::fromUtf8(raw));
    if (!match.hasMatch()) continue;
    const QString base = WithoutTrailingBlanks(match.captured(1));
    const QString extension = WithoutTrailingBlanks(match.captured(2));
    if (base.isEmpty() || base.startsWith(QLatin1Char(' '))) continue;
    if (extension.isEmpty() && (base == QLatin1String(".") || base == QLatin1String(".."))) {
      continue;
    }
    ImageEntry entry;
    entry.name = (extension.isEmpty() ? base : base + QLatin1Char('.') + extension).toUpper();
    entry.isDirectory = match.captured(3) == QLatin1String("<DIR>");
    if (!entry.isDirectory) entry.size = match.captured(3).toLongLong();
    const QDate date(match.captured(4).toInt(), match.captured(5).toInt(),
                     match.captured(6).toInt());
    const QTime time(match.captured(7).toInt(), match.captured(8).toInt());
    if (date.isValid() && time.isValid()) entry.modified = QDateTime(date, time);
    const QString longName = match.captured(9).trimmed().toUpper();
    entry.readOnly = readOnly.value(longName.isEmpty() ? entry.name : longName,
                                    readOnly.value(entry.name, false));
    entries.append(entry);
  }
  return entries;
}

}  // namespace bootdeck
