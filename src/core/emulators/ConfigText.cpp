#include "core/emulators/ConfigText.h"

#include <QFile>
#include <utility>

namespace bootdeck {

namespace {

// Blanks as the emulators skip them around names and values; a stray CR (a file that mixes
// endings) counts as one.
bool IsBlankByte(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

QByteArrayView TrimBlanks(QByteArrayView text) {
  qsizetype begin = 0;
  qsizetype end = text.size();
  while (begin < end && IsBlankByte(text[begin])) ++begin;
  while (end > begin && IsBlankByte(text[end - 1])) --end;
  return text.sliced(begin, end - begin);
}

// The name of a "[name]" line, or nothing for another line.
std::optional<QByteArrayView> HeaderName(QByteArrayView trimmed) {
  if (!trimmed.startsWith('[')) return std::nullopt;
  const qsizetype close = trimmed.indexOf(']');
  if (close < 0) return std::nullopt;
  return TrimBlanks(trimmed.sliced(1, close - 1));
}

}  // namespace

ConfigText::ConfigText(QByteArray bytes, QByteArrayView commentStarts)
    : bytes_(std::move(bytes)), commentStarts_(commentStarts.toByteArray()) {
  // Windows editors put a byte order mark before the first line; the emulators' own files
  // have none, and it must not hide a first section header.
  if (bytes_.startsWith("\xEF\xBB\xBF")) start_ = 3;
  qsizetype at = start_;
  while (at < bytes_.size()) {
    const qsizetype lf = bytes_.indexOf('\n', at);
    Line line;
    line.offset = at;
    if (lf < 0) {
      line.length = bytes_.size() - at;
    } else {
      line.length = lf - at;
      line.endingLength = 1;
      if (line.length > 0 && bytes_[lf - 1] == '\r') {
        --line.length;
        line.endingLength = 2;
      }
    }
    lines_.append(line);
    at = lf < 0 ? bytes_.size() : lf + 1;
  }

  Section lead;
  sections_.append(lead);
  for (int index = 0; index < LineCount(); ++index) {
    const std::optional<QByteArrayView> name = HeaderName(Trimmed(index));
    if (!name) continue;
    sections_.last().end = index;
    Section section;
    section.name = QString::fromUtf8(*name);
    section.header = index;
    section.first = index + 1;
    sections_.append(section);
  }
  sections_.last().end = LineCount();
}

QByteArrayView ConfigText::Text(int line) const {
  const Line& at = lines_.at(line);
  return QByteArrayView(bytes_).sliced(at.offset, at.length);
}

QByteArrayView ConfigText::Trimmed(int line) const {
  return TrimBlanks(Text(line));
}

bool ConfigText::IsComment(int line) const {
  const QByteArrayView trimmed = Trimmed(line);
  return !trimmed.isEmpty() && commentStarts_.contains(trimmed.front());
}

const ConfigText::Section* ConfigText::Find(QStringView name) const {
  for (const Section& section : sections_) {
    if (section.header >= 0 && section.name.compare(name, Qt::CaseInsensitive) == 0) {
      return &section;
    }
  }
  return nullptr;
}

QList<ConfigText::Entry> ConfigText::Entries(const Section& section) const {
  QList<Entry> entries;
  for (int line = section.first; line < section.end; ++line) {
    if (IsBlank(line) || IsComment(line)) continue;
    const QByteArrayView trimmed = Trimmed(line);
    const qsizetype equals = trimmed.indexOf('=');
    if (equals <= 0) continue;
    QByteArrayView value = TrimBlanks(trimmed.sliced(equals + 1));
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
      value = value.sliced(1, value.size() - 2);
    }
    entries.append({line, TrimBlanks(trimmed.first(equals)).toByteArray(), value.toByteArray()});
  }
  return entries;
}

std::optional<QByteArray> ConfigText::Value(QStringView section, QByteArrayView key) const {
  const Section* found = nullptr;
  if (section.isEmpty()) {
    found = &sections_.front();
  } else {
    found = Find(section);
  }
  if (found == nullptr) return std::nullopt;
  for (const Entry& entry : Entries(*found)) {
    if (entry.key.compare(key, Qt::CaseInsensitive) == 0) return entry.value;
  }
  return std::nullopt;
}

QString HostPathText(QByteArrayView bytes) {
  return QFile::decodeName(bytes.toByteArray());
}

}  // namespace bootdeck
