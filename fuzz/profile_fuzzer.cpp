// Fuzzes the private-profile functions with arbitrary file contents, section and key names and
// values. Input: byte 0 picks the mode (low three bits 0: through the file functions on a
// temporary machine, else the pure INI text functions only) and the read buffer size (the
// high five bits, minus one); bytes 1 to 3 are the lengths of the section, key and value that
// follow them; the rest is the file's content.
//
// Checked beyond the sanitizers: a read finds a value inside the file's text and copies at
// most size - 1 characters; a write refuses only the entries its contract names; after a write
// the key reads back as the value would read; and a write changes only its key's line (or adds
// the key, and its section at the end of the file), keeping every other line byte for byte.

#include <QByteArray>
#include <QByteArrayView>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

#include "core/dos/Machine.h"
#include "core/profile/IniText.h"
#include "core/profile/PrivateProfile.h"

namespace {

using bootdeck::Machine;
using bootdeck::PrivateProfile;

void Check(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "invariant broken: %s\n", what);
  std::abort();
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}
bool IsBreak(char c) {
  return c == '\r' || c == '\n';
}

QByteArrayView Trim(QByteArrayView text) {
  while (!text.isEmpty() && IsBlank(text.front())) text = text.sliced(1);
  while (!text.isEmpty() && IsBlank(text.back())) text.chop(1);
  return text;
}

// What a read of a stored value gives: blanks around it and one pair of quotes removed.
QByteArrayView ReadForm(QByteArrayView value) {
  value = Trim(value);
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front())
    return value.sliced(1, value.size() - 2);
  return value;
}

unsigned char Fold(char c) {
  const auto u = static_cast<unsigned char>(c);
  const bool upper = (u >= 'A' && u <= 'Z') || (u >= 0xC0 && u <= 0xDE && u != 0xD7);
  return upper ? static_cast<unsigned char>(u + 32) : u;
}

bool SameName(QByteArrayView a, QByteArrayView b) {
  if (a.size() != b.size()) return false;
  for (qsizetype i = 0; i < a.size(); ++i)
    if (Fold(a[i]) != Fold(b[i])) return false;
  return true;
}

// A line of a file: its text and its ending (CR LF, LF, CR, or none for the last line).
struct TextLine {
  QByteArray text;
  QByteArray ending;
  bool operator==(const TextLine&) const = default;
};

std::vector<TextLine> SplitLines(QByteArrayView bytes) {
  std::vector<TextLine> lines;
  qsizetype pos = 0;
  while (pos < bytes.size()) {
    qsizetype end = pos;
    while (end < bytes.size() && !IsBreak(bytes[end])) ++end;
    qsizetype next = end;
    if (next < bytes.size())
      next += (bytes[next] == '\r' && next + 1 < bytes.size() && bytes[next + 1] == '\n') ? 2 : 1;
    lines.push_back(
        {bytes.sliced(pos, end - pos).toByteArray(), bytes.sliced(end, next - end).toByteArray()});
    pos = next;
  }
  return lines;
}

// The lines that differ between before and after, once the longest common run of lines at
// the start and at the end is taken away; atEnd tells that nothing follows them.
struct Difference {
  std::vector<TextLine> removed;
  std::vector<TextLine> added;
  bool atEnd;
};

Difference Diff(const std::vector<TextLine>& before, const std::vector<TextLine>& after) {
  size_t prefix = 0;
  while (prefix < before.size() && prefix < after.size() && before[prefix] == after[prefix])
    ++prefix;
  size_t suffix = 0;
  while (suffix < before.size() - prefix && suffix < after.size() - prefix &&
         before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
    ++suffix;
  return {{before.begin() + static_cast<std::ptrdiff_t>(prefix),
           before.end() - static_cast<std::ptrdiff_t>(suffix)},
          {after.begin() + static_cast<std::ptrdiff_t>(prefix),
           after.end() - static_cast<std::ptrdiff_t>(suffix)},
          suffix == 0};
}

// A write of key=value in section turned before into after by changing only the key's line,
// or by adding the key's line (with its section's header at the end of the file). A last line
// without an ending may have gained CR LF in front of added lines.
void CheckOnlyTheKeysLineChanged(QByteArrayView before, QByteArrayView after,
                                 QByteArrayView section, QByteArrayView key, QByteArrayView value) {
  Difference diff = Diff(SplitLines(before), SplitLines(after));
  if (diff.removed.empty() && diff.added.empty()) return;  // the key's line was already so

  if (diff.removed.size() == 1 && diff.added.size() == 1) {
    const TextLine& old = diff.removed.front();
    const TextLine& now = diff.added.front();
    const qsizetype eq = old.text.indexOf('=');
    if (eq >= 0 && old.ending == now.ending) {
      const QByteArrayView spelled = Trim(QByteArrayView(old.text).first(eq));
      if (SameName(spelled, key) && now.text == spelled.toByteArray() + '=' + value.toByteArray())
        return;
    }
  }

  if (diff.removed.size() == 1 && diff.removed.front().ending.isEmpty()) {
    Check(!diff.added.empty() && diff.added.front() == TextLine{diff.removed.front().text, "\r\n"},
          "only a last line without an ending may change, by gaining CR LF");
    diff.removed.clear();
    diff.added.erase(diff.added.begin());
  }
  Check(diff.removed.empty(), "a write removed or changed a line that is not its key's");
  const TextLine keyLine{key.toByteArray() + '=' + value.toByteArray(), "\r\n"};
  if (diff.added.size() == 1) {
    Check(diff.added.front() == keyLine, "an added line is the key's line");
    return;
  }
  Check(diff.added.size() == 2, "a write adds at most a header and the key's line");
  Check(diff.added[0] == TextLine{'[' + section.toByteArray() + ']', "\r\n"},
        "a new section starts with its header");
  Check(diff.added[1] == keyLine, "a new section holds the key's line");
  Check(diff.atEnd, "a new section goes at the end of the file");
}

// The entries the write contract refuses: they cannot be written as one line.
bool Refusable(QByteArrayView section, QByteArrayView key, QByteArrayView value) {
  const auto hasBreak = [](QByteArrayView text) {
    return text.contains('\r') || text.contains('\n');
  };
  return key.isEmpty() || key.contains('=') || key.front() == ';' || key.front() == '[' ||
         section.contains(']') || hasBreak(section) || hasBreak(key) || hasBreak(value);
}

// Checks on the pure text functions.
void CheckText(QByteArrayView content, QByteArrayView section, QByteArrayView key,
               QByteArrayView value) {
  const std::optional<QByteArrayView> found = bootdeck::ini::FindValue(content, section, key);
  if (found && !found->isEmpty()) {
    Check(found->data() >= content.data() &&
              found->data() + found->size() <= content.data() + content.size(),
          "a value found lies inside the file's text");
  }
  if (found) {
    const int number = bootdeck::ini::ParseProfileInt(*found);
    Check(number >= -32768 && number <= 32767, "an integer read is cut to 16 bits");
  }

  std::optional<QByteArray> updated = bootdeck::ini::ApplyWrite(content, section, key, value);
  if (!updated) {
    Check(Refusable(Trim(section), Trim(key), value), "a write that fits one line succeeds");
    return;
  }
  CheckOnlyTheKeysLineChanged(content, *updated, Trim(section), Trim(key), value);
  const std::optional<QByteArrayView> readBack = bootdeck::ini::FindValue(*updated, section, key);
  Check(readBack.has_value(), "a written key is found");
  Check(*readBack == ReadForm(value), "a written key reads back as its value");
}

// One temporary machine for the fuzzer's life: its settings file is rewritten for each input.
struct ProfileMachine {
  QTemporaryDir dir;
  Machine machine{dir.path()};
  PrivateProfile profile{machine};
  QString file = machine.HostPath(QStringLiteral("C:\\WINDOWS\\FUZZ.INI"));
};

ProfileMachine& TheMachine() {
  static ProfileMachine machine;  // removed again when the fuzzer exits
  Check(machine.dir.isValid(), "a temporary machine directory");
  return machine;
}

QByteArray ReadFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

// The same read and write through the file functions: they must agree with the text
// functions, return at most size - 1 characters and leave a refused file as it was.
void CheckFile(QByteArrayView content, QByteArrayView section, QByteArrayView key,
               QByteArrayView value, int size) {
  ProfileMachine& m = TheMachine();
  const QString fileName = QStringLiteral("FUZZ.INI");  // spelled as on disk: a new file too
  // An empty content stands for a missing file.
  const bool exists = !content.isEmpty();
  QFile::remove(m.file);
  if (exists) {
    QFile file(m.file);
    Check(file.open(QIODevice::WriteOnly), "the settings file can be written");
    Check(file.write(content.data(), content.size()) == content.size(), "the file is written");
  }
  const QString sectionText = QString::fromLatin1(section);
  const QString keyText = QString::fromLatin1(key);
  const QString valueText = QString::fromLatin1(value);

  const std::optional<QByteArrayView> found = bootdeck::ini::FindValue(content, section, key);
  const QString expected = found ? QString::fromLatin1(*found) : valueText;
  QString buffer = QStringLiteral("untouched");
  const int count =
      m.profile.GetPrivateProfileString(sectionText, keyText, valueText, buffer, size, fileName);
  if (size <= 0) {
    Check(count == 0, "a read into no buffer copies nothing");
  } else {
    Check(count >= 0 && count <= size - 1, "a read copies at most size - 1 characters");
    Check(count == std::min<qsizetype>(expected.size(), size - 1), "a read copies the value");
    Check(buffer == expected.left(count), "the buffer holds exactly what was copied");
  }
  const int number = m.profile.GetPrivateProfileInt(sectionText, keyText, 12345, fileName);
  Check(number == (found ? bootdeck::ini::ParseProfileInt(*found) : 12345),
        "an integer read agrees with the text functions");

  const std::optional<QByteArray> updated = bootdeck::ini::ApplyWrite(content, section, key, value);
  const int written =
      m.profile.WritePrivateProfileString(sectionText, keyText, valueText, fileName);
  Check((written != 0) == updated.has_value(), "a write succeeds as the text functions say");
  if (updated) {
    Check(ReadFile(m.file) == *updated, "the file holds what the text functions made");
    const QString stored = QString::fromLatin1(ReadForm(value));
    QString readBack;
    m.profile.GetPrivateProfileString(sectionText, keyText, QString(), readBack,
                                      static_cast<int>(stored.size()) + 1, fileName);
    Check(readBack == stored, "a written key reads back from the file as its value");
  } else if (exists) {
    Check(ReadFile(m.file) == content, "a refused write leaves the file as it was");
  } else {
    Check(!QFile::exists(m.file), "a refused write creates no file");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 4) return 0;
  const QByteArrayView input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const bool throughFiles = (data[0] & 7) == 0;
  const int bufferSize = (data[0] >> 3) - 1;
  qsizetype pos = 4;
  const auto take = [&](uint8_t length) {
    const qsizetype n = std::min<qsizetype>(length, input.size() - pos);
    const QByteArrayView part = input.sliced(pos, n);
    pos += n;
    return part;
  };
  const QByteArrayView section = take(data[1]);
  const QByteArrayView key = take(data[2]);
  const QByteArrayView value = take(data[3]);
  const QByteArrayView content = input.sliced(pos);

  CheckText(content, section, key, value);
  if (throughFiles) CheckFile(content, section, key, value, bufferSize);
  return 0;
}
