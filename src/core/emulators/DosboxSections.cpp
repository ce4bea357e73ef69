#include "core/emulators/DosboxSections.h"

#include <QList>
#include <algorithm>
#include <array>

#include "core/dos/TextLines.h"
#include "core/emulators/ConfigText.h"
#include "core/emulators/DosboxAutoexec.h"

namespace bootdeck {

namespace {

const QByteArray kCrLf = "\r\n";

// The keys of DOSBox-X's [config] that take CONFIG.SYS lines; REM lines become "rem=".
constexpr std::array<const char*, 8> kConfigSectionKeys = {
    "DEVICE", "DEVICEHIGH", "DOS", "FILES", "BUFFERS", "LASTDRIVE", "SHELL", "INSTALL",
};
constexpr std::array<const char*, 8> kXmsDrivers = {
    "HIMEM.SYS",    "HIMEMX.EXE", "HIMEMX.SYS", "FDXMS.SYS",
    "FDXMS286.SYS", "XMGR.SYS",   "JEMMEX.EXE", "QEMM386.SYS",
};
// These give EMS unless told NOEMS, and upper memory either way.
constexpr std::array<const char*, 6> kEmsDrivers = {
    "EMM386.EXE", "EMM386.SYS", "JEMM386.EXE", "JEMMEX.EXE", "QEMM386.SYS", "386MAX.SYS",
};
constexpr std::array<const char*, 2> kUmbOnlyDrivers = {"UMBPCI.SYS", "UMBM.SYS"};

template <std::size_t N>
bool IsOneOf(QByteArrayView name, const std::array<const char*, N>& names) {
  return std::any_of(names.begin(), names.end(),
                     [&](const char* one) { return name == QByteArrayView(one); });
}

bool IsBlankByte(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

QByteArray Trimmed(QByteArrayView text) {
  qsizetype begin = 0;
  qsizetype end = text.size();
  while (begin < end && IsBlankByte(text[begin])) ++begin;
  while (end > begin && IsBlankByte(text[end - 1])) --end;
  return text.sliced(begin, end - begin).toByteArray();
}

// The lines of a preset's file as DOS reads it, without the empty one after its last ending.
QList<QByteArray> FileLines(const QByteArray& bytes) {
  QList<QByteArray> lines;
  for (const QByteArrayView line : TextLines(TextDosReads(bytes))) lines.append(line.toByteArray());
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  return lines;
}

// One CONFIG line: its key in upper case ("DEVICE") and what follows "=" (blanks trimmed);
// the first word stands for the key of a line without "=" ("REM text").
struct ConfigLine {
  QByteArray key;
  QByteArray value;
  bool hasEquals = false;
};

std::optional<ConfigLine> SplitConfigLine(QByteArrayView line) {
  const QByteArray trimmed = Trimmed(line);
  if (trimmed.isEmpty() || trimmed.startsWith(';')) return std::nullopt;
  ConfigLine split;
  const qsizetype equals = trimmed.indexOf('=');
  qsizetype blank = 0;
  while (blank < trimmed.size() && !IsBlankByte(trimmed[blank])) ++blank;
  // "DEVICE = X" as well as "DEVICE=X": the key is one word before the "=".
  const bool keyed = equals > 0 && !Trimmed(trimmed.first(equals)).contains(' ') &&
                     !Trimmed(trimmed.first(equals)).contains('\t');
  if (keyed) {
    split.key = Trimmed(trimmed.first(equals)).toUpper();
    split.value = Trimmed(QByteArrayView(trimmed).sliced(equals + 1));
    split.hasEquals = true;
  } else {
    split.key = trimmed.first(blank).toUpper();
    split.value = Trimmed(QByteArrayView(trimmed).sliced(blank));
  }
  return split;
}

bool IsRem(const ConfigLine& line) {
  return line.key == "REM" && !line.hasEquals;
}

// The driver a DEVICE= or DEVICEHIGH= line loads, upper case without its folder, and its
// arguments upper case; nothing for another line.
std::optional<std::pair<QByteArray, QList<QByteArray>>> DriverOf(const ConfigLine& line) {
  if (!line.hasEquals || (line.key != "DEVICE" && line.key != "DEVICEHIGH")) return std::nullopt;
  QList<QByteArray> words = line.value.toUpper().simplified().split(' ');
  if (words.isEmpty() || words.front().isEmpty()) return std::nullopt;
  QByteArray program = words.takeFirst();
  const qsizetype slash = std::max(program.lastIndexOf('\\'), program.lastIndexOf('/'));
  return std::make_pair(program.mid(slash + 1), words);
}

bool IsMemoryLine(const ConfigLine& line) {
  if (line.key == "DOS" && line.hasEquals) return true;
  const auto driver = DriverOf(line);
  return driver && (IsOneOf(driver->first, kXmsDrivers) || IsOneOf(driver->first, kEmsDrivers) ||
                    IsOneOf(driver->first, kUmbOnlyDrivers));
}

// A [dos] key's value as DOSBox reads a switch.
bool SwitchOn(const QByteArray& value) {
  const QByteArray lower = value.toLower();
  return !(lower == "false" || lower == "0" || lower == "off" || lower == "no" || lower == "none" ||
           lower == "disabled");
}

// The ending the file's lines have (its first), LF for a file without one.
QByteArray EndingOf(const ConfigText& text) {
  for (int line = 0; line < text.LineCount(); ++line) {
    if (text.LineAt(line).endingLength == 2) return kCrLf;
    if (text.LineAt(line).endingLength == 1) return "\n";
  }
  return "\n";
}

qsizetype OffsetOf(const ConfigText& text, int line) {
  return line < text.LineCount() ? text.LineAt(line).offset : text.Bytes().size();
}

// Whether the bytes before offset end without a line ending, so that a line put there
// needs one first.
bool NeedsEndingBefore(const QByteArray& bytes, qsizetype offset) {
  return offset > 0 && bytes.at(offset - 1) != '\n';
}

QByteArray Joined(const QList<QByteArray>& lines, const QByteArray& ending) {
  QByteArray joined;
  for (const QByteArray& line : lines) joined += line + ending;
  return joined;
}

QByteArray Spliced(const QByteArray& bytes, qsizetype from, qsizetype to, QByteArray put,
                   const QByteArray& ending) {
  if (!put.isEmpty() && NeedsEndingBefore(bytes, from)) put.prepend(ending);
  return bytes.first(from) + put + bytes.sliced(to);
}

// The bytes of a section's body, ending and all.
std::pair<qsizetype, qsizetype> BodyRange(const ConfigText& text,
                                          const ConfigText::Section& section) {
  return {OffsetOf(text, section.first), OffsetOf(text, section.end)};
}

// A section of its own, for a file that lacks it: before [autoexec], which dosbox-staging
// would otherwise run first, or at the end.
QByteArray WithNewSection(const QByteArray& file, const QByteArray& name, const QByteArray& body) {
  const ConfigText text(file, kDosboxCommentStarts);
  const QByteArray ending = EndingOf(text);
  QByteArray section = '[' + name + ']' + ending + body;
  if (const ConfigText::Section* autoexec = text.Find(u"autoexec")) {
    const qsizetype at = text.LineAt(autoexec->header).offset;
    return file.first(at) + section + ending + file.sliced(at);
  }
  if (!file.isEmpty()) {
    if (NeedsEndingBefore(file, file.size())) section.prepend(ending);
    section.prepend(ending);
  }
  return file + section;
}

// Replaces the lines [from, to) of a section's body, the rest kept.
QByteArray WithLines(const ConfigText& text, int from, int to, const QList<QByteArray>& lines) {
  const QByteArray ending = EndingOf(text);
  return Spliced(text.Bytes(), OffsetOf(text, from), OffsetOf(text, to), Joined(lines, ending),
                 ending);
}

// The blank lines at the end of a section's body, which part it from the next: the first of
// them, or the end.
int TrailingBlanks(const ConfigText& text, const ConfigText::Section& section, int notBefore) {
  int tail = section.end;
  while (tail > notBefore && text.IsBlank(tail - 1)) --tail;
  return tail;
}

bool IsDriveC(const AutoexecMount& mount) {
  return !mount.unmount &&
         (mount.drive == QLatin1Char('C') || (mount.image && mount.drive == QLatin1Char('2')));
}

// The line after the ones the user's section keeps before a preset's lines: the MOUNT C or
// IMGMOUNT C line and the change to C that follows it, with all lines before them.
int KeptBeforePreset(const DosboxAutoexec& autoexec) {
  const ConfigText::Section& section = *autoexec.section;
  int kept = section.first;
  bool afterMount = false;
  for (const AutoexecCommand& command : autoexec.commands) {
    if (command.line >= section.end) break;
    const auto mount = std::find_if(autoexec.mounts.begin(), autoexec.mounts.end(),
                                    [&](const AutoexecMount& m) { return m.line == command.line; });
    const auto change =
        std::find_if(autoexec.driveChanges.begin(), autoexec.driveChanges.end(),
                     [&](const DosboxAutoexec::DriveChange& c) { return c.line == command.line; });
    if (mount != autoexec.mounts.end() && IsDriveC(*mount)) {
      kept = command.line + 1;
      afterMount = true;
    } else if (afterMount && change != autoexec.driveChanges.end()) {
      // The first change of drive after the mount; the lines between (other mounts) stay.
      if (change->letter == QLatin1Char('C')) kept = command.line + 1;
      afterMount = false;
    }
  }
  return kept;
}

// A CONFIG's lines as DOSBox-X's [config] takes them.
QList<QByteArray> ConfigSectionLines(const QByteArray& config) {
  QList<QByteArray> lines;
  for (const QByteArray& line : FileLines(config)) {
    const std::optional<ConfigLine> split = SplitConfigLine(line);
    if (!split) continue;
    if (IsRem(*split)) {
      lines.append("rem=" + split->value);
    } else if (split->hasEquals && IsOneOf(split->key, kConfigSectionKeys)) {
      lines.append(split->key.toLower() + '=' + split->value);
    }
  }
  return lines;
}

struct MemoryKey {
  const char* key;
  bool DosboxMemory::*field;
};
constexpr std::array<MemoryKey, 3> kMemoryKeys = {{
    {"xms", &DosboxMemory::xms},
    {"ems", &DosboxMemory::ems},
    {"umb", &DosboxMemory::umb},
}};

DosboxMemory MemoryOfKeys(const ConfigText& text) {
  DosboxMemory memory;
  for (const MemoryKey& key : kMemoryKeys) {
    const std::optional<QByteArray> value = text.Value(u"dos", key.key);
    memory.*key.field = !value || SwitchOn(*value);  // each is on unless set off
  }
  return memory;
}

QByteArray WithMemoryKeys(const QByteArray& file, const DosboxMemory& memory) {
  const ConfigText text(file, kDosboxCommentStarts);
  const QByteArray ending = EndingOf(text);
  const auto valueText = [](bool on) { return on ? QByteArray("true") : QByteArray("false"); };
  const ConfigText::Section* dos = text.Find(u"dos");
  if (dos == nullptr) {
    // A key that is not set is on: only the ones to turn off need a line.
    QByteArray body;
    for (const MemoryKey& key : kMemoryKeys) {
      if (!(memory.*key.field)) body += QByteArray(key.key) + "=false" + ending;
    }
    return body.isEmpty() ? file : WithNewSection(file, "dos", body);
  }
  const QList<ConfigText::Entry> entries = text.Entries(*dos);
  // The edits, by offset, made from the last so that the earlier offsets hold.
  QList<std::pair<std::pair<qsizetype, qsizetype>, QByteArray>> edits;
  QByteArray missing;
  for (const MemoryKey& key : kMemoryKeys) {
    const bool on = memory.*key.field;
    const auto entry = std::find_if(entries.begin(), entries.end(), [&](const auto& e) {
      return e.key.compare(QByteArrayView(key.key), Qt::CaseInsensitive) == 0;
    });
    if (entry == entries.end()) {
      if (!on) missing += QByteArray(key.key) + "=false" + ending;
      continue;
    }
    if (SwitchOn(entry->value) == on) continue;
    const ConfigText::Line& line = text.LineAt(entry->line);
    const QByteArrayView lineText = text.Text(entry->line);
    qsizetype begin = lineText.indexOf('=') + 1;
    while (begin < lineText.size() && IsBlankByte(lineText[begin])) ++begin;
    qsizetype end = lineText.size();
    while (end > begin && IsBlankByte(lineText[end - 1])) --end;
    edits.append({{line.offset + begin, line.offset + end}, valueText(on)});
  }
  if (!missing.isEmpty()) {
    const int after = entries.isEmpty() ? dos->header : entries.last().line;
    const ConfigText::Line& line = text.LineAt(after);
    const qsizetype at = line.offset + line.length + line.endingLength;
    if (line.endingLength == 0) missing.prepend(ending);
    edits.append({{at, at}, missing});
  }
  std::sort(edits.begin(), edits.end(),
            [](const auto& a, const auto& b) { return a.first.first > b.first.first; });
  QByteArray result = file;
  for (const auto& [range, put] : edits) {
    result = result.first(range.first) + put + result.sliced(range.second);
  }
  return result;
}

}  // namespace

DosboxConfigForm ConfigFormOf(Emulator emulator) {
  return emulator == Emulator::kDosboxX ? DosboxConfigForm::kConfigSection
                                        : DosboxConfigForm::kMemoryKeys;
}

QString DosboxName(Emulator emulator) {
  switch (emulator) {
    case Emulator::kDosboxX:
      return QStringLiteral("DOSBox-X");
    case Emulator::kDosboxStaging:
      return QStringLiteral("dosbox-staging");
    default:
      return QStringLiteral("DOSBox");
  }
}

DosboxMemory MemoryOf(const QByteArray& config) {
  DosboxMemory memory;
  bool umbProvider = false;
  bool dosUmb = false;
  for (const QByteArray& text : FileLines(config)) {
    const std::optional<ConfigLine> line = SplitConfigLine(text);
    if (!line) continue;
    if (line->key == "DOS" && line->hasEquals) {
      for (const QByteArray& word : line->value.toUpper().split(',')) {
        if (Trimmed(word) == "UMB") dosUmb = true;
      }
      continue;
    }
    const auto driver = DriverOf(*line);
    if (!driver) continue;
    const auto& [program, arguments] = *driver;
    if (IsOneOf(program, kXmsDrivers)) memory.xms = true;
    if (IsOneOf(program, kEmsDrivers)) {
      umbProvider = true;
      if (!arguments.contains("NOEMS") && !arguments.contains("/NOEMS")) memory.ems = true;
    }
    if (IsOneOf(program, kUmbOnlyDrivers)) umbProvider = true;
  }
  memory.umb = dosUmb && umbProvider;
  return memory;
}

QStringList IgnoredConfigLines(const QByteArray& config, Emulator emulator) {
  QStringList ignored;
  for (const QByteArray& text : FileLines(config)) {
    const std::optional<ConfigLine> line = SplitConfigLine(text);
    if (!line || IsRem(*line)) continue;
    const bool takes = ConfigFormOf(emulator) == DosboxConfigForm::kConfigSection
                           ? line->hasEquals && IsOneOf(line->key, kConfigSectionKeys)
                           : IsMemoryLine(*line);
    if (!takes) ignored.append(QString::fromLatin1(Trimmed(text)));
  }
  return ignored;
}

QByteArray LiveDosboxAutoexec(const QByteArray& file) {
  const ConfigText text(file, kDosboxCommentStarts);
  const ConfigText::Section* section = text.Find(u"autoexec");
  if (section == nullptr) return {};
  const auto [from, to] = BodyRange(text, *section);
  return file.mid(from, to - from);
}

QByteArray LiveDosboxConfig(const QByteArray& file, Emulator emulator) {
  const ConfigText text(file, kDosboxCommentStarts);
  if (ConfigFormOf(emulator) == DosboxConfigForm::kConfigSection) {
    const ConfigText::Section* section = text.Find(u"config");
    if (section == nullptr) return {};
    const auto [from, to] = BodyRange(text, *section);
    return file.mid(from, to - from);
  }
  const DosboxMemory memory = MemoryOfKeys(text);
  QList<QByteArray> lines;
  if (memory.xms) lines.append("DEVICE=HIMEM.SYS");
  if (memory.ems) {
    lines.append("DEVICE=EMM386.EXE RAM");
  } else if (memory.umb) {
    lines.append("DEVICE=EMM386.EXE NOEMS");
  }
  if (memory.umb) lines.append("DOS=UMB");
  // A file of its own must not be empty (a Use refuses an empty one), and says why it loads
  // nothing.
  if (lines.isEmpty()) lines.append("REM no XMS, EMS or upper memory");
  return Joined(lines, kCrLf);
}

QByteArray WithDosboxAutoexec(const QByteArray& file, const QByteArray& autoexec, DosboxWrite how) {
  const ConfigText text(file, kDosboxCommentStarts);
  const QByteArray ending = EndingOf(text);
  const DosboxAutoexec live = ReadDosboxAutoexec(text);
  if (!live.section) {
    const QByteArray body =
        how == DosboxWrite::kWholeBody ? autoexec : Joined(FileLines(autoexec), ending);
    return WithNewSection(file, "autoexec", body);
  }
  const ConfigText::Section& section = *live.section;
  if (how == DosboxWrite::kWholeBody) {
    const auto [from, to] = BodyRange(text, section);
    return Spliced(file, from, to, autoexec, ending);
  }
  const int kept = MountsDriveC(autoexec) ? section.first : KeptBeforePreset(live);
  return WithLines(text, kept, TrailingBlanks(text, section, kept), FileLines(autoexec));
}

QByteArray WithDosboxConfig(const QByteArray& file, const QByteArray& config, Emulator emulator,
                            DosboxWrite how) {
  if (ConfigFormOf(emulator) == DosboxConfigForm::kMemoryKeys) {
    return WithMemoryKeys(file, MemoryOf(config));
  }
  const ConfigText text(file, kDosboxCommentStarts);
  const QByteArray ending = EndingOf(text);
  const ConfigText::Section* section = text.Find(u"config");
  if (section == nullptr) {
    const QByteArray body =
        how == DosboxWrite::kWholeBody ? config : Joined(ConfigSectionLines(config), ending);
    return WithNewSection(file, "config", body);
  }
  if (how == DosboxWrite::kWholeBody) {
    const auto [from, to] = BodyRange(text, *section);
    return Spliced(file, from, to, config, ending);
  }
  const int tail = TrailingBlanks(text, *section, section->first);
  int kept = section->first;
  while (kept < tail && (text.IsBlank(kept) || text.IsComment(kept))) ++kept;
  return WithLines(text, kept, tail, ConfigSectionLines(config));
}

std::optional<QString> SectionBreakingLine(const QByteArray& autoexec) {
  for (const QByteArray& line : FileLines(autoexec)) {
    const QByteArray trimmed = Trimmed(line);
    if (trimmed.startsWith('[')) return QString::fromLatin1(trimmed);
  }
  return std::nullopt;
}

bool MountsDriveC(const QByteArray& autoexec) {
  const ConfigText text("[autoexec]\n" + autoexec, kDosboxCommentStarts);
  const DosboxAutoexec read = ReadDosboxAutoexec(text);
  return std::any_of(read.mounts.begin(), read.mounts.end(), IsDriveC);
}

}  // namespace bootdeck
