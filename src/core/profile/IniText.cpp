#include "core/profile/IniText.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace bootdeck::ini {

namespace {

// Latin-1 case folding: ASCII letters and the accented capitals (the multiplication sign
// excepted) fold to lower case, as the ANSI code page's case-insensitive compare does.
constexpr std::array<unsigned char, 256> MakeFoldTable() {
  std::array<unsigned char, 256> table{};
  for (int c = 0; c < 256; ++c) {
    const bool upper = (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7);
    table[c] = static_cast<unsigned char>(upper ? c + 32 : c);
  }
  return table;
}
constexpr std::array<unsigned char, 256> kFold = MakeFoldTable();

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}
bool IsBreak(char c) {
  return c == '\r' || c == '\n';
}

QByteArrayView Trim(QByteArrayView text) {
  qsizetype first = 0;
  qsizetype last = text.size();
  while (first < last && IsBlank(text[first])) ++first;
  while (last > first && IsBlank(text[last - 1])) --last;
  return text.sliced(first, last - first);
}

bool SameName(QByteArrayView a, QByteArrayView b) {
  if (a.size() != b.size()) return false;
  for (qsizetype i = 0; i < a.size(); ++i) {
    if (kFold[static_cast<unsigned char>(a[i])] != kFold[static_cast<unsigned char>(b[i])])
      return false;
  }
  return true;
}

QByteArrayView Unquote(QByteArrayView value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front())
    return value.sliced(1, value.size() - 2);
  return value;
}

qsizetype Find(QByteArrayView text, char c, qsizetype from) {
  // Nothing left to search; also keeps the null data of an empty file away from memchr.
  if (from >= text.size()) return text.size();
  const void* hit = std::memchr(text.data() + from, c, static_cast<size_t>(text.size() - from));
  return hit ? static_cast<const char*>(hit) - text.data() : text.size();
}

// One line: [begin, end) is its text, next the start of the following line (after the
// ending, which is CR LF, LF or CR; next == end when the line has no ending).
struct Line {
  qsizetype begin;
  qsizetype end;
  qsizetype next;
};

qsizetype NextLineStart(QByteArrayView text, qsizetype end) {
  if (end >= text.size()) return text.size();
  if (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') return end + 2;
  return end + 1;
}

// Walks lines from a position. The next CR and LF are each searched once and kept until
// passed, so files with only one kind of ending are not searched again for the other.
class LineReader {
 public:
  LineReader(QByteArrayView text, qsizetype from) : text_(text), pos_(from) {}

  bool Next(Line& line) {
    if (pos_ >= text_.size()) return false;
    if (cr_ < pos_) cr_ = Find(text_, '\r', pos_);
    if (lf_ < pos_) lf_ = Find(text_, '\n', pos_);
    line.begin = pos_;
    line.end = std::min(cr_, lf_);
    line.next = NextLineStart(text_, line.end);
    pos_ = line.next;
    return true;
  }

 private:
  QByteArrayView text_;
  qsizetype pos_;
  qsizetype cr_ = -1;
  qsizetype lf_ = -1;
};

// A line's content as far as the profile functions care.
struct Entry {
  enum Kind { kOther, kHeader, kKey } kind = kOther;
  QByteArrayView name;  // section name (kHeader) or key name (kKey), trimmed
  qsizetype valueBegin = 0;
};

Entry Classify(QByteArrayView text, const Line& line) {
  qsizetype p = line.begin;
  while (p < line.end && IsBlank(text[p])) ++p;
  Entry entry;
  if (p == line.end || text[p] == ';') return entry;
  if (text[p] == '[') {
    qsizetype close = p + 1;
    while (close < line.end && text[close] != ']') ++close;
    entry.kind = Entry::kHeader;
    entry.name = Trim(text.sliced(p + 1, close - p - 1));
    return entry;
  }
  const void* eq = std::memchr(text.data() + p, '=', static_cast<size_t>(line.end - p));
  if (!eq) return entry;
  const qsizetype eqPos = static_cast<const char*>(eq) - text.data();
  entry.kind = Entry::kKey;
  entry.name = Trim(text.sliced(p, eqPos - p));
  entry.valueBegin = eqPos + 1;
  return entry;
}

// A "[" that is the first non-blank character of its line.
bool StartsLine(QByteArrayView text, qsizetype pos) {
  while (pos > 0 && IsBlank(text[pos - 1])) --pos;
  return pos == 0 || IsBreak(text[pos - 1]);
}

// The header line of the first section with the name. Jumps from "[" to "[" instead of
// reading every line: sections are what a lookup skips over.
std::optional<Line> FindSection(QByteArrayView text, QByteArrayView section) {
  for (qsizetype pos = Find(text, '[', 0); pos < text.size(); pos = Find(text, '[', pos + 1)) {
    if (!StartsLine(text, pos)) continue;
    qsizetype end = pos + 1;
    while (end < text.size() && !IsBreak(text[end])) ++end;
    const Line line{pos, end, NextLineStart(text, end)};
    if (SameName(Classify(text, line).name, section)) return line;
    pos = end - 1;  // the rest of the header line holds no header
  }
  return std::nullopt;
}

bool HasBreak(QByteArrayView text) {
  return text.contains('\r') || text.contains('\n');
}

}  // namespace

std::optional<QByteArrayView> FindValue(QByteArrayView text, QByteArrayView section,
                                        QByteArrayView key) {
  section = Trim(section);
  key = Trim(key);
  const std::optional<Line> header = FindSection(text, section);
  if (!header) return std::nullopt;
  LineReader lines(text, header->next);
  Line line;
  while (lines.Next(line)) {
    const Entry entry = Classify(text, line);
    if (entry.kind == Entry::kHeader) break;
    if (entry.kind == Entry::kKey && SameName(entry.name, key))
      return Unquote(Trim(text.sliced(entry.valueBegin, line.end - entry.valueBegin)));
  }
  return std::nullopt;
}

std::optional<QByteArray> ApplyWrite(QByteArrayView text, QByteArrayView section,
                                     QByteArrayView key, QByteArrayView value) {
  section = Trim(section);
  key = Trim(key);
  if (key.isEmpty() || key.contains('=') || key.front() == ';' || key.front() == '[' ||
      section.contains(']') || HasBreak(section) || HasBreak(key) || HasBreak(value))
    return std::nullopt;

  QByteArray result;
  const std::optional<Line> header = FindSection(text, section);
  if (!header) {
    result.reserve(text.size() + section.size() + key.size() + value.size() + 9);
    result.append(text);
    if (!text.isEmpty() && !IsBreak(text.back())) result.append("\r\n");
    result.append('[').append(section).append("]\r\n");
    result.append(key).append('=').append(value).append("\r\n");
    return result;
  }

  // The new key goes after the section's last key line (or its header), so blank lines and
  // comments that end the section stay in front of the next one.
  Line after = *header;
  LineReader lines(text, header->next);
  Line line;
  while (lines.Next(line)) {
    const Entry entry = Classify(text, line);
    if (entry.kind == Entry::kHeader) break;
    if (entry.kind != Entry::kKey) continue;
    if (SameName(entry.name, key)) {
      const QByteArrayView spelled = entry.name;
      result.reserve(text.size() + value.size() + spelled.size());
      result.append(text.first(line.begin));
      result.append(spelled).append('=').append(value);
      result.append(text.sliced(line.end));
      return result;
    }
    after = line;
  }
  result.reserve(text.size() + key.size() + value.size() + 5);
  result.append(text.first(after.next));
  if (after.next == after.end) result.append("\r\n");
  result.append(key).append('=').append(value).append("\r\n");
  result.append(text.sliced(after.next));
  return result;
}

int ParseProfileInt(QByteArrayView value) {
  qsizetype p = 0;
  while (p < value.size() && IsBlank(value[p])) ++p;
  const bool negative = p < value.size() && value[p] == '-';
  if (negative) ++p;
  // Unsigned arithmetic wraps, and the low 16 bits are all that is kept.
  unsigned int number = 0;
  for (; p < value.size() && value[p] >= '0' && value[p] <= '9'; ++p)
    number = number * 10u + static_cast<unsigned int>(value[p] - '0');
  if (negative) number = 0u - number;
  return static_cast<int16_t>(static_cast<uint16_t>(number & 0xFFFFu));
}

}  // namespace bootdeck::ini
