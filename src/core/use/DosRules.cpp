#include "core/use/DosRules.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <cstring>
#include <tuple>

#include "core/dos/DosError.h"

namespace bootdeck {

namespace {

using K = DosKind;

const QList<DosKind> kRealDoses = {K::kMsdos, K::kPcdos, K::kWin9x,
                                   K::kDrdos, K::kNwdos, K::kFreedos};
const QList<DosKind> kMicrosoftLike = {K::kMsdos, K::kPcdos, K::kWin9x};

// The line limits, and where each figure comes from:
// - Batch lines, MS-DOS 3.1 to 6.22: "Any batch file line exceeding 127 bytes is truncated at
//   127 bytes before it is processed" (Microsoft Knowledge Base Q69563, "Maximum Line Length
//   and Count for Batch Files & CONFIG.SYS").
// - CONFIG.SYS lines, MS-DOS 3.1 to 6.22: "Each CONFIG.SYS line does not appear to have a
//   limit" (the same article): no row.
// - CONFIG.SYS lines, FreeDOS: the kernel reads each line into a buffer of 256 bytes and
//   stops with "line overflow" from the 253rd character on (FreeDOS kernel, kernel/config.c,
//   DoConfig): at most 252.
// - SHELL= lines: MS-DOS and PC DOS 5 and later take 128 characters, DR DOS 255 (Wikipedia,
//   "CONFIG.SYS", on SHELL; counted here after the "=", the part that names the shell and
//   its switches). Windows 9x's DOS counts as a later MS-DOS. The same article gives 31 for
//   MS-DOS and PC DOS 2.0 to 4.01, but MS-DOS 4's own setup writes longer SHELL= lines, so
//   what that figure counts is unclear: no row. FreeDOS has only its CONFIG line limit.
// - Windows 9x batch lines: command lines hold 127 characters by default, more only with
//   COMMAND.COM /U: (Knowledge Base Q121059); a default that SHELL= can raise is no error,
//   so it has no row.
// - PC DOS, DR-DOS and Novell DOS batch and CONFIG.SYS lines, Windows 9x CONFIG.SYS lines:
//   no figure of their makers was found; no row.
constexpr int kMsdosBatchLine = 127;
constexpr int kFreedosConfigLine = 252;

}  // namespace

const QList<DosRule>& DosRules() {
  static const QList<DosRule> kRules = {
      {kRealDoses, 0, 99, FindingKind::kError, QStringLiteral("shell-no-p"),
       QLatin1String(
           QT_TRANSLATE_NOOP("DosRules", "SHELL= has no /P, so AUTOEXEC.BAT will not run"))},
      {kRealDoses, 0, 99, FindingKind::kWarning, QStringLiteral("shell-twice"),
       QLatin1String(QT_TRANSLATE_NOOP("DosRules",
                                       "a second SHELL= in the same boot: only one shell starts"))},
      {kRealDoses, 0, 99, FindingKind::kError, QStringLiteral("not-text"),
       QLatin1String(QT_TRANSLATE_NOOP("DosRules", "the file is not plain text: %1"))},
      {{K::kMsdos},
       3,
       6,
       FindingKind::kError,
       QStringLiteral("line-too-long"),
       QLatin1String(QT_TRANSLATE_NOOP(
           "DosRules",
           "the line is longer than the 127 characters that COMMAND.COM reads of a "
           "batch line"))},
      // MS-DOS 7 is Windows 9x's, whose IO.SYS loads HIMEM first; PC DOS 7 and 2000 do not.
      {{K::kMsdos},
       5,
       6,
       FindingKind::kWarning,
       QStringLiteral("emm386-before-himem"),
       QLatin1String(
           QT_TRANSLATE_NOOP("DosRules", "EMM386 is loaded before HIMEM, whose memory it needs"))},
      {{K::kPcdos},
       5,
       7,
       FindingKind::kWarning,
       QStringLiteral("emm386-before-himem"),
       QLatin1String(
           QT_TRANSLATE_NOOP("DosRules", "EMM386 is loaded before HIMEM, whose memory it needs"))},
      {{K::kMsdos, K::kPcdos, K::kFreedos},
       5,
       99,
       FindingKind::kWarning,
       QStringLiteral("dos-high-no-xms"),
       QLatin1String(QT_TRANSLATE_NOOP(
           "DosRules", "DOS=HIGH with no XMS driver loaded before it: DOS stays low"))},
      {{K::kMsdos, K::kPcdos, K::kWin9x, K::kFreedos},
       5,
       99,
       FindingKind::kWarning,
       QStringLiteral("no-umb-provider"),
       QLatin1String(
           QT_TRANSLATE_NOOP("DosRules",
                             "loads high with no upper memory provider (EMM386 with NOEMS or RAM, "
                             "UMBPCI, JEMM, QEMM) loaded before it: DOS loads it low"))},
      {{K::kMsdos, K::kPcdos, K::kWin9x, K::kFreedos},
       5,
       99,
       FindingKind::kWarning,
       QStringLiteral("no-dos-umb"),
       QLatin1String(
           QT_TRANSLATE_NOOP("DosRules", "loads high without DOS=UMB: DOS loads it low"))},
      {{K::kMsdos, K::kPcdos, K::kWin9x, K::kDrdos, K::kNwdos},
       0,
       99,
       FindingKind::kWarning,
       QStringLiteral("freedos-line"),
       QLatin1String(
           QT_TRANSLATE_NOOP("DosRules",
                             "a FreeDOS line (\"!\" or \"n?\"): this DOS reports an unrecognised "
                             "command"))},
      {kMicrosoftLike, 6, 99, FindingKind::kWarning, QStringLiteral("menu-last-not-common"),
       QLatin1String(QT_TRANSLATE_NOOP(
           "DosRules",
           "the menu's last block is not [COMMON]: lines an installer adds at the end "
           "reach only that block's choice"))},
      {{K::kFreedos},
       0,
       99,
       FindingKind::kError,
       QStringLiteral("config-line-too-long"),
       QLatin1String(
           QT_TRANSLATE_NOOP("DosRules",
                             "the line is longer than the 252 characters that FreeDOS reads of a "
                             "CONFIG line")),
       kFreedosConfigLine},
      {kMicrosoftLike, 5, 99, FindingKind::kError, QStringLiteral("shell-too-long"),
       QLatin1String(QT_TRANSLATE_NOOP(
           "DosRules", "the SHELL= line is longer than the 128 characters this DOS reads of it")),
       128},
      {{K::kDrdos, K::kNwdos},
       0,
       99,
       FindingKind::kError,
       QStringLiteral("shell-too-long"),
       QLatin1String(QT_TRANSLATE_NOOP(
           "DosRules", "the SHELL= line is longer than the 255 characters this DOS reads of it")),
       255},
      // Enhanced DR-DOS (7.01 and later) takes DOS=UMB where it stands, so the upper memory
      // must be there by then; its version number alone does not tell it from DR-DOS 7.03,
      // which an order right for both does no harm.
      {{K::kDrdos},
       7,
       99,
       FindingKind::kWarning,
       QStringLiteral("dos-umb-before-manager"),
       QLatin1String(QT_TRANSLATE_NOOP(
           "DosRules",
           "DOS=UMB comes before the memory manager's line: Enhanced DR-DOS finds no "
           "upper memory to use"))},
      {{},
       0,
       99,
       FindingKind::kWarning,
       QStringLiteral("dosbox-no-umb"),
       QLatin1String(QT_TRANSLATE_NOOP(
           "DosRules",
           "loads high, but the emulator gives no upper memory ([dos] umb is off): "
           "DOS loads it low"))},
  };
  return kRules;
}

const DosRule* DosRuleFor(const QString& code, DosKind kind, int major) {
  for (const DosRule& rule : DosRules()) {
    if (rule.code != code) continue;
    if (!rule.kinds.contains(kind) || major < rule.firstMajor || major > rule.lastMajor) {
      continue;
    }
    return &rule;
  }
  return nullptr;
}

const DosRule* DosboxRuleFor(const QString& code) {
  for (const DosRule& rule : DosRules()) {
    if (rule.code == code && rule.kinds.isEmpty()) return &rule;
  }
  return nullptr;
}

namespace {

// A line's text as DOS reads it: its bytes, one character each (Latin-1, as the rest of the
// program decodes them), looked at where they are.
using Text = QLatin1StringView;

// One line where the rules see it: a view into its file's bytes or into a copy of a menu
// choice's line, both kept until the check ends. No line is decoded: a long file is mostly
// comments, and a decoded copy of the whole file cost more than the rules.
struct Line {
  Text text;
  const QString* file = nullptr;
  int number = 0;
};

// The blanks QString::trimmed takes off, among Latin-1 characters.
bool IsBlank(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u == ' ' || (u >= '\t' && u <= '\r') || u == 0x85 || u == 0xa0;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Whether c is the ASCII letter upper, in either case.
bool IsLetter(char c, char upper) {
  return c == upper || c == upper + ('a' - 'A');
}

Text Trimmed(Text text) {
  const char* begin = text.data();
  const char* end = begin + text.size();
  while (begin < end && IsBlank(*begin)) ++begin;
  while (end > begin && IsBlank(end[-1])) --end;
  return {begin, end - begin};
}

Text Mid(Text text, qsizetype from) {
  return {text.data() + from, text.size() - from};
}

bool StartsWith(Text text, char c) {
  return !text.isEmpty() && text.data()[0] == c;
}

qsizetype IndexOf(Text text, char c, qsizetype from = 0) {
  for (qsizetype i = from; i < text.size(); ++i) {
    if (text.data()[i] == c) return i;
  }
  return -1;
}

// Whether text is word (upper-case ASCII letters), in any case.
bool IsWord(Text text, const char* word) {
  const auto size = static_cast<qsizetype>(std::strlen(word));
  if (text.size() != size) return false;
  for (qsizetype i = 0; i < size; ++i) {
    if (!IsLetter(text.data()[i], word[i])) return false;
  }
  return true;
}

// The lines of the bytes up to a Ctrl+Z, without their ends.
QList<Line> LinesOf(const QByteArray& bytes, const QString& file) {
  QList<Line> lines;
  qsizetype end = bytes.indexOf('\x1a');
  if (end < 0) end = bytes.size();
  const char* data = bytes.constData();
  qsizetype start = 0;
  int number = 0;
  while (start < end) {
    const void* found = std::memchr(data + start, '\n', end - start);
    const qsizetype feed = found == nullptr ? end : static_cast<const char*>(found) - data;
    qsizetype stop = feed;
    if (stop > start && data[stop - 1] == '\r') --stop;
    lines.append({Text(data + start, stop - start), &file, ++number});
    start = feed + 1;
  }
  return lines;
}

// A menu choice's lines, their texts copied into kept (whose bytes the lines view). They were
// read as Latin-1, so the copy gives back their bytes.
QList<Line> LinesOf(const QList<MenuLine>& menuLines, QByteArrayList& kept) {
  QList<Line> lines;
  lines.reserve(menuLines.size());
  for (const MenuLine& line : menuLines) {
    kept.append(line.text.toLatin1());
    lines.append({Text(kept.last().constData(), kept.last().size()), &line.file, line.number});
  }
  return lines;
}

// A rule's text in the language of the texts; the table keeps it in English.
QString RuleText(const DosRule& rule) {
  return QCoreApplication::translate("DosRules", rule.text.toUtf8().constData());
}

// Why the bytes are no text DOS reads, or nothing.
QString NotTextReason(const QByteArray& bytes) {
  if (bytes.startsWith("\xff\xfe") || bytes.startsWith("\xfe\xff")) {
    return QCoreApplication::translate("DosRules", "it begins with a UTF-16 mark");
  }
  qsizetype end = bytes.indexOf('\x1a');
  if (end < 0) end = bytes.size();
  const qsizetype nul = bytes.indexOf('\0');
  if (nul >= 0 && nul < end) return QCoreApplication::translate("DosRules", "it holds NUL bytes");
  return {};
}

bool IsFreedosLine(Text line) {
  line = Trimmed(line);
  if (StartsWith(line, '!')) return true;
  qsizetype digits = 0;
  while (digits < line.size() && IsDigit(line.data()[digits])) ++digits;
  return digits > 0 && digits < line.size() && line.data()[digits] == '?';
}

// The commands the rules look at; every other line is kOther.
enum class Command { kOther, kShell, kDos, kDevice, kDeviceHigh };

// A CONFIG line taken apart: its command (DEVICE, without the "?" of MS-DOS's ask-first
// form) and what follows "=", both after the FreeDOS and Novell DOS prefixes ("!", "1?",
// ?"prompt"). The value is kept only for the commands the rules look at.
struct ConfigCommand {
  Command name = Command::kOther;
  QString value;
};

ConfigCommand CommandOf(Text line) {
  line = Trimmed(line);
  for (;;) {
    if (StartsWith(line, '!')) {
      line = Trimmed(Mid(line, 1));
      continue;
    }
    qsizetype digits = 0;
    while (digits < line.size() && IsDigit(line.data()[digits])) ++digits;
    if (digits < line.size() && line.data()[digits] == '?') {
      line = Trimmed(Mid(line, digits + 1));
      // Novell DOS and DR-DOS: ?"Load the network" DEVICE=...
      if (digits == 0 && StartsWith(line, '"')) {
        const qsizetype close = IndexOf(line, '"', 1);
        line = close < 0 ? Text() : Trimmed(Mid(line, close + 1));
      }
      continue;
    }
    break;
  }
  // Only the command's word is compared, and without a copy in upper case: most lines of a
  // long CONFIG are none of these commands.
  const qsizetype equals = IndexOf(line, '=');
  Text name = line;
  if (equals >= 0) {
    name = Trimmed(Text(line.data(), equals));
    if (!name.isEmpty() && name.data()[name.size() - 1] == '?') name.chop(1);
    name = Trimmed(name);
  }
  Command command = Command::kOther;
  if (IsWord(name, "SHELL") || IsWord(name, "SHELLHIGH")) {
    command = Command::kShell;
  } else if (IsWord(name, "DOS")) {
    command = Command::kDos;
  } else if (IsWord(name, "DEVICE")) {
    command = Command::kDevice;
  } else if (IsWord(name, "DEVICEHIGH")) {
    command = Command::kDeviceHigh;
  }
  if (command == Command::kOther || equals < 0) return {command, {}};
  return {command, QString(Trimmed(Mid(line, equals + 1)))};
}

// The file name of a loader line's program, upper case, without its folder: its first word,
// up to a switch.
QString ProgramName(const QString& value) {
  QStringView program = value;
  while (program.startsWith(QLatin1Char(' '))) program = program.mid(1);
  program = program.left(program.indexOf(QLatin1Char(' ')));
  program = program.left(program.indexOf(QLatin1Char('/')));
  const qsizetype slash =
      std::max(program.lastIndexOf(QLatin1Char('\\')), program.lastIndexOf(QLatin1Char(':')));
  return program.mid(slash + 1).toString().toUpper();
}

QString BaseName(const QString& fileName) {
  return fileName.section(QLatin1Char('.'), 0, 0);
}

bool IsLoader(Command name) {
  return name == Command::kDevice || name == Command::kDeviceHigh;
}

bool IsXmsDriver(const QString& base) {
  static const QStringList kXms = {QStringLiteral("HIMEM"),  QStringLiteral("HIMEMX"),
                                   QStringLiteral("FDXMS"),  QStringLiteral("FDXMS286"),
                                   QStringLiteral("JEMMEX"), QStringLiteral("QEMM386"),
                                   QStringLiteral("XMGR"),   QStringLiteral("HIMEMSX")};
  return kXms.contains(base);
}

// Whether the driver gives DOS upper memory. MS-DOS's EMM386 gives it with NOEMS or RAM only;
// FreeDOS's EMM386 is JEMM386, which gives it unasked.
bool ProvidesUmbs(const QString& base, const QString& value, DosKind kind) {
  if (base == QStringLiteral("EMM386")) {
    if (kind == DosKind::kFreedos) return true;
    const QStringList words = value.toUpper().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& word : words) {
      if (word == QStringLiteral("NOEMS") || word == QStringLiteral("RAM") ||
          word.startsWith(QStringLiteral("RAM="))) {
        return true;
      }
    }
    return false;
  }
  static const QStringList kProviders = {QStringLiteral("UMBPCI"), QStringLiteral("JEMM386"),
                                         QStringLiteral("JEMMEX"), QStringLiteral("QEMM386"),
                                         QStringLiteral("QEMM")};
  return kProviders.contains(base);
}

bool IsCommandShell(const QString& program) {
  const QString base = BaseName(program);
  return base == QStringLiteral("COMMAND") || base == QStringLiteral("4DOS") ||
         base == QStringLiteral("NDOS");
}

bool HasSwitchP(const QString& value) {
  const QStringList words = value.toUpper().split(QLatin1Char(' '), Qt::SkipEmptyParts);
  for (const QString& word : words) {
    for (const QString& part : word.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
      if (part == QStringLiteral("P") || part.startsWith(QStringLiteral("P="))) {
        if (word.contains(QLatin1Char('/'))) return true;
      }
    }
  }
  return false;
}

// A CONFIG that draws a menu: MS-DOS blocks, Novell DOS labels, FreeDOS digit prefixes.
bool DrawsMenu(const QList<Line>& lines) {
  for (const Line& line : lines) {
    const Text text = Trimmed(line.text);
    if (text.isEmpty()) continue;
    const char first = text.data()[0];
    if (first == '[' || first == ':') return true;
    // A FreeDOS line of one choice begins with its digits ("1?"); a "!" line is every choice's.
    if (IsDigit(first) && IsFreedosLine(text)) return true;
  }
  return false;
}

bool LoadsHighInAutoexec(Text line) {
  // Past the blanks and "@"s, most lines are told by their first letter alone.
  qsizetype first = 0;
  while (first < line.size() && (IsBlank(line.data()[first]) || line.data()[first] == '@')) {
    ++first;
  }
  if (first == line.size() || !IsLetter(line.data()[first], 'L')) return false;
  line = Trimmed(Mid(line, first));
  const qsizetype blank = IndexOf(line, ' ');
  const Text word = blank < 0 ? line : Text(line.data(), blank);
  return IsWord(word, "LH") || IsWord(word, "LOADHIGH");
}

// ";", "REM" and "REM ...": told by hand, as a long file is mostly comments.
bool IsComment(Text text) {
  if (StartsWith(text, ';')) return true;
  const char* c = text.data();
  if (text.size() < 3 || !IsLetter(c[0], 'R') || !IsLetter(c[1], 'E') || !IsLetter(c[2], 'M')) {
    return false;
  }
  return text.size() == 3 || c[3] == ' ';
}

// The words of a DOS= line, upper case: DOS=HIGH,UMB.
QStringList DosWords(const QString& value) {
  static const QRegularExpression kBetween(QStringLiteral("[ ,]+"));
  return value.toUpper().split(kBetween, Qt::SkipEmptyParts);
}

// A CONFIG line taken apart once: the rules of single lines and each choice's rules of order
// run over these, not over the text again.
struct ConfigLine {
  enum class Kind { kComment, kBlock, kCommand };
  const Line* line = nullptr;
  Text text;  // trimmed
  Kind kind = Kind::kCommand;
  ConfigCommand command;
};

QList<ConfigLine> ClassifiedLines(const QList<Line>& lines) {
  QList<ConfigLine> classified;
  classified.reserve(lines.size());
  for (const Line& line : lines) {
    ConfigLine entry{&line, Trimmed(line.text), ConfigLine::Kind::kCommand, {}};
    if (IsComment(entry.text)) {
      entry.kind = ConfigLine::Kind::kComment;
    } else if (StartsWith(entry.text, '[')) {
      entry.kind = ConfigLine::Kind::kBlock;
    } else {
      entry.command = CommandOf(entry.text);
    }
    classified.append(std::move(entry));
  }
  return classified;
}

// A memory manager of DR-DOS or another maker: what gives DOS its extended or upper memory.
bool IsMemoryManager(const QString& base, const QString& value, DosKind kind) {
  return base == QStringLiteral("EMM386") || IsXmsDriver(base) || ProvidesUmbs(base, value, kind);
}

// What one rule found at one line: where, what the rule's text says for its %1, and the menu
// choices it is found in where not every choice has it.
struct Hit {
  QString code;
  QString file;
  int line = 0;
  QString reason;
  QStringList choices = {};
  qsizetype rank = 0;  // of its file, for the order of the findings
};

// The rules of order and count, on the lines one choice gets, in the order DOS runs them.
QList<Hit> ChoiceHits(DosKind kind, const QList<ConfigLine>& config, const QList<Line>& autoexec) {
  QList<Hit> hits;
  bool xms = kind == DosKind::kWin9x;  // IO.SYS has loaded HIMEM.SYS before CONFIG.SYS
  bool umbProvider = false;
  bool manager = false;
  // DOS= takes effect after every driver is loaded, wherever it stands: DOS=HIGH,UMB is
  // often the first line. (Not so on Enhanced DR-DOS, whose own row says so.)
  const bool dosUmb = std::any_of(config.begin(), config.end(), [](const ConfigLine& line) {
    return line.command.name == Command::kDos &&
           DosWords(line.command.value).contains(QStringLiteral("UMB"));
  });
  bool dosHigh = false;
  const Line* dosLine = nullptr;
  const Line* umbBeforeManager = nullptr;
  int shells = 0;
  for (const ConfigLine& entry : config) {
    if (entry.kind != ConfigLine::Kind::kCommand) continue;
    const Line& line = *entry.line;
    const ConfigCommand& command = entry.command;
    if (command.name == Command::kShell) {
      if (++shells == 2) hits.append({QStringLiteral("shell-twice"), *line.file, line.number, {}});
      continue;
    }
    if (command.name == Command::kDos) {
      if (dosLine == nullptr) dosLine = &line;
      const QStringList words = DosWords(command.value);
      if (words.contains(QStringLiteral("HIGH"))) dosHigh = true;
      if (words.contains(QStringLiteral("UMB")) && !manager && umbBeforeManager == nullptr) {
        umbBeforeManager = &line;
      }
      continue;
    }
    if (!IsLoader(command.name)) continue;
    const QString base = BaseName(ProgramName(command.value));
    if (command.name == Command::kDeviceHigh) {
      if (!umbProvider) {
        hits.append({QStringLiteral("no-umb-provider"), *line.file, line.number, {}});
      } else if (!dosUmb) {
        hits.append({QStringLiteral("no-dos-umb"), *line.file, line.number, {}});
      }
    }
    if (base == QStringLiteral("EMM386") && !xms) {
      hits.append({QStringLiteral("emm386-before-himem"), *line.file, line.number, {}});
    }
    if (IsXmsDriver(base)) xms = true;
    if (ProvidesUmbs(base, command.value, kind)) umbProvider = true;
    if (IsMemoryManager(base, command.value, kind)) {
      if (!manager && umbBeforeManager != nullptr) {
        hits.append({QStringLiteral("dos-umb-before-manager"),
                     *umbBeforeManager->file,
                     umbBeforeManager->number,
                     {}});
      }
      manager = true;
    }
  }
  if (dosHigh && !xms) {
    hits.append({QStringLiteral("dos-high-no-xms"), *dosLine->file, dosLine->number, {}});
  }
  for (const Line& line : autoexec) {
    if (!LoadsHighInAutoexec(line.text)) continue;
    if (!umbProvider) {
      hits.append({QStringLiteral("no-umb-provider"), *line.file, line.number, {}});
    } else if (!dosUmb) {
      hits.append({QStringLiteral("no-dos-umb"), *line.file, line.number, {}});
    }
  }
  return hits;
}

// The choices of the pair's CONFIG, each with the lines it gets; one nameless choice without
// lines for a CONFIG without a menu, whose one choice gets the two files' own lines.
QList<MenuChoice> ChoicesOf(const BootPair& pair, const QList<Line>& config,
                            const MenuFileReader& followed, bool* menu) {
  *menu = false;
  if (DrawsMenu(config)) {
    const MenuFileReader read = [&](const QString& path) -> QStringList {
      if (path.compare(pair.configFile, Qt::CaseInsensitive) == 0) {
        return DosTextLines(pair.config);
      }
      if (path.compare(pair.autoexecFile, Qt::CaseInsensitive) == 0) {
        return DosTextLines(pair.autoexec);
      }
      if (!followed) throw DosError(DosErrorNumber::FileNotFound);
      return followed(path);
    };
    try {
      MenuExpansion expansion = ExpandMenu(pair.configFile, pair.autoexecFile, read);
      if (expansion.language != MenuLanguage::kNone) {
        *menu = true;
        return expansion.choices;
      }
    } catch (const DosError&) {
      // The pair's own bytes are always there; a menu that cannot be taken apart is one choice.
    }
  }
  return {MenuChoice{}};
}

// The finding's whole text: "... (menu choice NET)", "... (menu choices NET, GAME)". The
// choices are part of one sentence, so that a language can put them where it needs them.
QString HitText(const DosRule& rule, const Hit& hit) {
  QString text = RuleText(rule);
  if (!hit.reason.isEmpty()) text = text.arg(hit.reason);
  if (hit.choices.isEmpty()) return text;
  return (hit.choices.size() == 1 ? QCoreApplication::translate("DosRules", "%1 (menu choice %2)")
                                  : QCoreApplication::translate("DosRules", "%1 (menu choices %2)"))
      .arg(text, hit.choices.join(QStringLiteral(", ")));
}

}  // namespace

QList<Finding> DosRuleFindings(DosKind kind, int major, const BootPair& pair,
                               const MenuFileReader& followed) {
  QList<Hit> hits;
  const QString configReason = NotTextReason(pair.config);
  if (!configReason.isEmpty()) {
    hits.append({QStringLiteral("not-text"), pair.configFile, 1, configReason});
  }
  const QString autoexecReason = NotTextReason(pair.autoexec);
  if (!autoexecReason.isEmpty()) {
    hits.append({QStringLiteral("not-text"), pair.autoexecFile, 1, autoexecReason});
  }
  const QList<Line> config = LinesOf(pair.config, pair.configFile);
  const QList<Line> autoexec = LinesOf(pair.autoexec, pair.autoexecFile);
  QByteArrayList kept;  // the bytes of a menu's lines, which the lines view
  bool menu = false;
  const QList<MenuChoice> choices = ChoicesOf(pair, config, followed, &menu);

  // The rules of one line hold wherever the line stands: on each line of the two files as
  // written (a FreeDOS prefix is part of its length), and on the lines of the files a choice
  // is handed on to.
  QList<Line> configLines = config;
  QList<Line> autoexecLines = autoexec;
  QSet<QString> seen;
  // Without a menu the one choice has the two files' own lines and no others.
  if (menu) {
    for (const MenuChoice& choice : choices) {
      for (const auto& [from, into, own] :
           {std::tuple(&choice.config, &configLines, &pair.configFile),
            std::tuple(&choice.autoexec, &autoexecLines, &pair.autoexecFile)}) {
        for (const MenuLine& line : *from) {
          if (line.file.compare(*own, Qt::CaseInsensitive) == 0) continue;
          if (seen.contains(line.file + QLatin1Char('\n') + QString::number(line.number))) continue;
          seen.insert(line.file + QLatin1Char('\n') + QString::number(line.number));
          kept.append(line.text.toLatin1());
          into->append(
              {Text(kept.last().constData(), kept.last().size()), &line.file, line.number});
        }
      }
    }
  }
  QString lastBlock;
  int lastBlockLine = 0;
  const DosRule* configLimit = DosRuleFor(QStringLiteral("config-line-too-long"), kind, major);
  const DosRule* shellLimit = DosRuleFor(QStringLiteral("shell-too-long"), kind, major);
  const QList<ConfigLine> classified = ClassifiedLines(configLines);
  for (const ConfigLine& entry : classified) {
    const Line& line = *entry.line;
    if (configLimit != nullptr && line.text.size() > configLimit->limit) {
      hits.append({configLimit->code, *line.file, line.number, {}});
    }
    if (entry.kind == ConfigLine::Kind::kComment) continue;
    if (entry.kind == ConfigLine::Kind::kBlock) {
      if (*line.file == pair.configFile) {
        lastBlock = QString(entry.text).section(QLatin1Char(']'), 0, 0).mid(1).trimmed().toUpper();
        lastBlockLine = line.number;
      }
      continue;
    }
    if (IsFreedosLine(entry.text))
      hits.append({QStringLiteral("freedos-line"), *line.file, line.number, {}});
    const ConfigCommand& command = entry.command;
    if (command.name == Command::kShell) {
      if (IsCommandShell(ProgramName(command.value)) && !HasSwitchP(command.value)) {
        hits.append({QStringLiteral("shell-no-p"), *line.file, line.number, {}});
      }
      if (shellLimit != nullptr && command.value.size() > shellLimit->limit) {
        hits.append({shellLimit->code, *line.file, line.number, {}});
      }
    }
  }
  if (!lastBlock.isEmpty() && lastBlock != QStringLiteral("COMMON")) {
    hits.append({QStringLiteral("menu-last-not-common"), pair.configFile, lastBlockLine, {}});
  }
  for (const Line& line : autoexecLines) {
    if (line.text.size() > kMsdosBatchLine) {
      hits.append({QStringLiteral("line-too-long"), *line.file, line.number, {}});
    }
  }

  // The rules of order and count, per choice: a line is told once, with the choices that
  // have the finding named where not every choice has it.
  QList<Hit> ordered;
  QHash<QString, QStringList> choicesOf;
  for (const MenuChoice& choice : choices) {
    // Without a menu the one choice's lines are the files' own, the CONFIG's taken apart
    // above already.
    const QList<Line> choiceConfig = menu ? LinesOf(choice.config, kept) : QList<Line>();
    const QList<Line> choiceAutoexec = menu ? LinesOf(choice.autoexec, kept) : autoexec;
    const QList<Hit> choiceHits =
        ChoiceHits(kind, menu ? ClassifiedLines(choiceConfig) : classified, choiceAutoexec);
    for (const Hit& hit : choiceHits) {
      if (DosRuleFor(hit.code, kind, major) == nullptr) continue;
      const QString key =
          hit.code + QLatin1Char('\n') + hit.file + QLatin1Char('\n') + QString::number(hit.line);
      QStringList& names = choicesOf[key];
      if (names.isEmpty()) ordered.append(hit);
      if (!names.contains(choice.name)) names.append(choice.name);
    }
  }
  for (Hit& hit : ordered) {
    const QStringList& names = choicesOf.value(hit.code + QLatin1Char('\n') + hit.file +
                                               QLatin1Char('\n') + QString::number(hit.line));
    if (choices.size() > 1 && names.size() < choices.size()) hit.choices = names;
    hits.append(hit);
  }

  // In the order of the lines: the CONFIG's first and the files it hands on to, then the
  // AUTOEXEC's and the files it hands on to.
  // Ranks below the AUTOEXEC's for the CONFIG's side: a menu hands on to a few files only.
  constexpr qsizetype kAutoexecRank = 1000;
  QHash<QString, qsizetype> ranks{{pair.configFile.toUpper(), 0},
                                  {pair.autoexecFile.toUpper(), kAutoexecRank}};
  // A file's lines follow each other: its name is upper-cased once per run of them.
  const QString* lastFile = nullptr;
  for (const Line& line : configLines) {
    if (lastFile != nullptr && (line.file == lastFile || *line.file == *lastFile)) continue;
    lastFile = line.file;
    if (!ranks.contains(line.file->toUpper())) ranks.insert(line.file->toUpper(), ranks.size());
  }
  lastFile = nullptr;
  for (const Line& line : autoexecLines) {
    if (lastFile != nullptr && (line.file == lastFile || *line.file == *lastFile)) continue;
    lastFile = line.file;
    if (!ranks.contains(line.file->toUpper())) {
      ranks.insert(line.file->toUpper(), kAutoexecRank + ranks.size());
    }
  }
  // Each hit's rank is looked up once, not at every comparison of the sort.
  for (Hit& hit : hits) hit.rank = ranks.value(hit.file.toUpper(), 2 * kAutoexecRank);
  std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
    return a.rank != b.rank ? a.rank < b.rank : a.line < b.line;
  });

  QList<Finding> found;
  for (const Hit& hit : hits) {
    const DosRule* rule = DosRuleFor(hit.code, kind, major);
    if (rule == nullptr) continue;
    found.append({hit.file, hit.line, rule->kind, rule->code, HitText(*rule, hit)});
  }
  return found;
}

QList<Finding> DosboxRuleFindings(bool upperMemory, bool configTaken, const BootPair& pair) {
  const DosRule* rule = DosboxRuleFor(QStringLiteral("dosbox-no-umb"));
  if (upperMemory || rule == nullptr) return {};
  QList<Finding> found;
  if (configTaken) {
    for (const Line& line : LinesOf(pair.config, pair.configFile)) {
      const Text text = Trimmed(line.text);
      if (!IsComment(text) && CommandOf(text).name == Command::kDeviceHigh) {
        found.append({pair.configFile, line.number, rule->kind, rule->code, RuleText(*rule)});
      }
    }
  }
  for (const Line& line : LinesOf(pair.autoexec, pair.autoexecFile)) {
    if (LoadsHighInAutoexec(line.text)) {
      found.append({pair.autoexecFile, line.number, rule->kind, rule->code, RuleText(*rule)});
    }
  }
  return found;
}

}  // namespace bootdeck
