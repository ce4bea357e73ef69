#include "core/dos/image/MtoolsListing.h"

#include <QHash>
#include <QString>
#include <QStringView>

namespace bootdeck {

namespace {

// An mdir entry line: the short name in fixed columns (8 for the name, a blank, 3 for the
// extension; either may hold blanks), then the size or <DIR>, the date as yyyy-mm-dd, the time
// as h:mm on a 24-hour clock, and the long name when the entry has one. The columns are
// counted in characters, so names decoded from UTF-8 keep them. Parsed by hand: a folder of
// thousands of files is read at every listing, and a regular expression per line costs
// more than the mdir run itself.
struct Cursor {
  QStringView text;
  qsizetype at = 0;

  bool AtEnd() const { return at >= text.size(); }
  QChar Peek() const { return AtEnd() ? QChar() : text[at]; }
  void SkipBlanks() {
    while (!AtEnd() && text[at] == QLatin1Char(' ')) ++at;
  }
  // The next count characters as a number, or -1 when they are not all digits.
  int Digits(qsizetype count) {
    if (at + count > text.size()) return -1;
    int value = 0;
    for (qsizetype i = 0; i < count; ++i) {
      const QChar c = text[at + i];
      if (c < QLatin1Char('0') || c > QLatin1Char('9')) return -1;
      value = value * 10 + (c.unicode() - '0');
    }
    at += count;
    return value;
  }
  bool Take(QChar c) {
    if (Peek() != c) return false;
    ++at;
    return true;
  }
};

QStringView WithoutTrailingBlanks(QStringView text) {
  while (!text.isEmpty() && text.back() == QLatin1Char(' ')) text.chop(1);
  return text;
}

QString Upper(QStringView text) {
  return text.toString().toUpper();
}

// Local date-times of the same minute are made once: many files of a folder share one.
class Stamps {
 public:
  QDateTime At(int year, int month, int day, int hour, int minute) {
    const qint64 key = ((((qint64(year) * 13 + month) * 32 + day) * 24 + hour) * 60) + minute;
    if (key == lastKey_) return last_;
    const QDate date(year, month, day);
    const QTime time(hour, minute);
    lastKey_ = key;
    last_ = date.isValid() && time.isValid() ? QDateTime(date, time) : QDateTime();
    return last_;
  }

 private:
  qint64 lastKey_ = -1;
  QDateTime last_;
};

bool ParseLine(QStringView text, Stamps& stamps, MdirEntry& line) {
  if (text.size() < 13 || text[8] != QLatin1Char(' ')) return false;
  const QStringView base = WithoutTrailingBlanks(text.left(8));
  const QStringView extension = WithoutTrailingBlanks(text.mid(9, 3));
  if (base.isEmpty() || base.front() == QLatin1Char(' ')) return false;
  Cursor cursor{text, 12};
  if (!cursor.Take(QLatin1Char(' '))) return false;
  cursor.SkipBlanks();
  ImageEntry& entry = line.entry;
  if (cursor.text.mid(cursor.at).startsWith(QLatin1String("<DIR>"))) {
    entry.isDirectory = true;
    cursor.at += 5;
  } else {
    const qsizetype start = cursor.at;
    while (!cursor.AtEnd() && cursor.Peek().isDigit()) ++cursor.at;
    if (cursor.at == start) return false;
    bool ok = false;
    entry.size = cursor.text.mid(start, cursor.at - start).toLongLong(&ok);
    if (!ok) return false;
  }
  if (!cursor.Take(QLatin1Char(' '))) return false;
  cursor.SkipBlanks();
  const int year = cursor.Digits(4);
  const bool dash1 = cursor.Take(QLatin1Char('-'));
  const int month = cursor.Digits(2);
  const bool dash2 = cursor.Take(QLatin1Char('-'));
  const int day = cursor.Digits(2);
  if (year < 0 || !dash1 || month < 0 || !dash2 || day < 0 || !cursor.Take(QLatin1Char(' '))) {
    return false;
  }
  cursor.SkipBlanks();
  int hour = cursor.Digits(1);
  if (cursor.Peek().isDigit()) hour = hour * 10 + cursor.Digits(1);
  if (hour < 0 || !cursor.Take(QLatin1Char(':'))) return false;
  const int minute = cursor.Digits(2);
  if (minute < 0 || (!cursor.AtEnd() && cursor.Peek() != QLatin1Char(' '))) return false;

  entry.name =
      extension.isEmpty() ? Upper(base) : Upper(base) + QLatin1Char('.') + Upper(extension);
  entry.modified = stamps.At(year, month, day, hour, minute);
  line.longName = Upper(cursor.text.mid(cursor.at).trimmed());
  return true;
}

// mattrib names each entry by its long name when it has one, else by its short name, as the
// last part of the path it prints after its attribute letters.
QHash<QString, bool> ReadOnlyByName(QStringView output) {
  QHash<QString, bool> readOnly;
  for (QStringView line : output.tokenize(QLatin1Char('\n'))) {
    const qsizetype path = line.indexOf(QLatin1String("::/"));
    if (path < 0) continue;
    const QStringView name = line.mid(line.lastIndexOf(QLatin1Char('/')) + 1);
    readOnly.insert(Upper(name), line.left(path).contains(QLatin1Char('R')));
  }
  return readOnly;
}

}  // namespace

QList<MdirEntry> ParseMdir(const QByteArray& mdirOutput) {
  const QString listing = QString::fromUtf8(mdirOutput);
  Stamps stamps;
  QList<MdirEntry> entries;
  for (QStringView text : QStringView(listing).tokenize(QLatin1Char('\n'))) {
    MdirEntry line;
    if (!ParseLine(text, stamps, line)) continue;
    if (line.entry.name == QLatin1String(".") || line.entry.name == QLatin1String("..")) continue;
    entries.append(std::move(line));
  }
  return entries;
}

void ApplyMattrib(QList<MdirEntry>& entries, const QByteArray& mattribOutput) {
  const QString attributes = QString::fromUtf8(mattribOutput);
  const QHash<QString, bool> readOnly = ReadOnlyByName(attributes);
  for (MdirEntry& line : entries) {
    line.entry.readOnly = readOnly.value(line.longName.isEmpty() ? line.entry.name : line.longName,
                                         readOnly.value(line.entry.name, false));
  }
}

QList<ImageEntry> ParseMtoolsListing(const QByteArray& mdirOutput,
                                     const QByteArray& mattribOutput) {
  QList<MdirEntry> lines = ParseMdir(mdirOutput);
  ApplyMattrib(lines, mattribOutput);
  QList<ImageEntry> entries;
  for (MdirEntry& line : lines) entries.append(std::move(line.entry));
  return entries;
}

const ImageEntry* FindEntry(const QList<MdirEntry>& entries, const QString& name) {
  for (const MdirEntry& line : entries) {
    if (line.entry.name.compare(name, Qt::CaseInsensitive) == 0) return &line.entry;
  }
  return nullptr;
}

}  // namespace bootdeck
