#include "core/use/DosRules.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <algorithm>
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
       QStringLiteral("SHELL= has no /P, so AUTOEXEC.BAT will not run")},
      {kRealDoses, 0, 99, FindingKind::kWarning, QStringLiteral("shell-twice"),
       QStringLiteral("a second SHELL= in the same boot: only one shell starts")},
      {kRealDoses, 0, 99, FindingKind::kError, QStringLiteral("not-text"),
       QStringLiteral("the file is not plain text: ")},
      {{K::kMsdos},
       3,
       6,
       FindingKind::kError,
       QStringLiteral("line-too-long"),
       QStringLiteral("the line is longer than the 127 characters that COMMAND.COM reads of a "
                      "batch line")},
      // MS-DOS 7 is Windows 9x's, whose IO.SYS loads HIMEM first; PC DOS 7 and 2000 do not.
      {{K::kMsdos},
       5,
       6,
       FindingKind::kWarning,
       QStringLiteral("emm386-before-himem"),
       QStringLiteral("EMM386 is loaded before HIMEM, whose memory it needs")},
      {{K::kPcdos},
       5,
       7,
       FindingKind::kWarning,
       QStringLiteral("emm386-before-himem"),
       QStringLiteral("EMM386 is loaded before HIMEM, whose memory it needs")},
      {{K::kMsdos, K::kPcdos, K::kFreedos},
       5,
       99,
       FindingKind::kWarning,
       QStringLiteral("dos-high-no-xms"),
       QStringLiteral("DOS=HIGH with no XMS driver loaded before it: DOS stays low")},
      {{K::kMsdos, K::kPcdos, K::kWin9x, K::kFreedos},
       5,
       99,
       FindingKind::kWarning,
       QStringLiteral("no-umb-provider"),
       QStringLiteral("loads high with no upper memory provider (EMM386 with NOEMS or RAM, "
                      "UMBPCI, JEMM, QEMM) loaded before it: DOS loads it low")},
      {{K::kMsdos, K::kPcdos, K::kWin9x, K::kFreedos},
       5,
       99,
       FindingKind::kWarning,
       QStringLiteral("no-dos-umb"),
       QStringLiteral("loads high without DOS=UMB: DOS loads it low")},
      {{K::kMsdos, K::kPcdos, K::kWin9x, K::kDrdos, K::kNwdos},
       0,
       99,
       FindingKind::kWarning,
       QStringLiteral("freedos-line"),
       QStringLiteral("a FreeDOS line (\"!\" or \"n?\"): this DOS reports an unrecognised "
                      "command")},
      {kMicrosoftLike, 6, 99, FindingKind::kWarning, QStringLiteral("menu-last-not-common"),
       QStringLiteral("the menu's last block is not [COMMON]: lines an installer adds at the end "
                      "reach only that block's choice")},
      {{K::kFreedos},
       0,
       99,
       FindingKind::kError,
       QStringLiteral("config-line-too-long"),
       QStringLiteral("the line is longer than the 252 characters that FreeDOS reads of a "
                      "CONFIG line"),
       kFreedosConfigLine},
      {kMicrosoftLike, 5, 99, FindingKind::kError, QStringLiteral("shell-too-long"),
       QStringLiteral("the SHELL= line is longer than the 128 characters this DOS reads of it"),
       128},
      {{K::kDrdos, K::kNwdos},
       0,
       99,
       FindingKind::kError,
       QStringLiteral("shell-too-long"),
       QStringLiteral("the SHELL= line is longer than the 255 characters this DOS reads of it"),
       255},
      // Enhanced DR-DOS (7.01 and later) takes DOS=UMB where it stands, so the upper memory
      // must be there by then; its version number alone does not tell it from DR-DOS 7.03,
      // which an order right for both does no harm.
      {{K::kDrdos},
       7,
       99,
       FindingKind::kWarning,
       QStringLiteral("dos-umb-before-manager"),
       QStringLiteral("DOS=UMB comes before the memory manager's line: Enhanced DR-DOS finds no "
                      "upper memory to use")},
      {{},
       0,
       99,
       FindingKind::kWarning,
       QStringLiteral("dosbox-no-umb"),
       QStringLiteral("loads high, but the emulator gives no upper memory ([dos] umb is off): "
                      "DOS loads it low")},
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

struct Line {
  QString text;
  int number = 0;
};

// The lines as DOS reads them: up to a Ctrl+Z, without their ends.
QList<Line> LinesOf(const QByteArray& bytes) {
  QList<Line> lines;
  qsizetype end = bytes.indexOf('\x1a');
  if (end < 0) end = bytes.size();
  qsizetype start = 0;
  int number = 0;
  while (start < end) {
    qsizetype feed = bytes.indexOf('\n', start);
    if (feed < 0 || feed > end) feed = end;
    qsizetype stop = feed;
    if (stop > start && bytes.at(stop - 1) == '\r') --stop;
    lines.append({QString::fromLatin1(bytes.constData() + start, stop - start), ++number});
    start = feed + 1;
  }
  return lines;
}

// Why the bytes are no text DOS reads, or nothing.
QString NotTextReason(const QByteArray& bytes) {
  if (bytes.startsWith("\xff\xfe") || bytes.startsWith("\xfe\xff")) {
    return QStringLiteral("it begins with a UTF-16 mark");
  }
  qsizetype end = bytes.indexOf('\x1a');
  if (end < 0) end = bytes.size();
  if (bytes.left(end).contains('\0')) return QStringLiteral("it holds NUL bytes");
  return {};
}

bool IsFreedosLine(QStringView line) {
  line = line.trimmed();
  if (line.startsWith(QLatin1Char('!'))) return true;
  qsizetype digits = 0;
  while (digits < line.size() && line.at(digits).isDigit()) ++digits;
  return digits > 0 && digits < line.size() && line.at(digits) == QLatin1Char('?');
}

// A CONFIG line taken apart: its command (DEVICE, without the "?" of MS-DOS's ask-first
// form) and what follows "=", both after the FreeDOS and Novell DOS prefixes ("!", "1?",
// ?"prompt").
struct ConfigCommand {
  QString name;
  QString value;
};

ConfigCommand CommandOf(QStringView line) {
  line = line.trimmed();
  for (;;) {
    if (line.startsWith(QLatin1Char('!'))) {
      line = line.mid(1).trimmed();
      continue;
    }
    qsizetype digits = 0;
    while (digits < line.size() && line.at(digits).isDigit()) ++digits;
    if (digits < line.size() && line.at(digits) == QLatin1Char('?')) {
      line = line.mid(digits + 1).trimmed();
      // Novell DOS and DR-DOS: ?"Load the network" DEVICE=...
      if (digits == 0 && line.startsWith(QLatin1Char('"'))) {
        const qsizetype close = line.indexOf(QLatin1Char('"'), 1);
        line = close < 0 ? QStringView() : line.mid(close + 1).trimmed();
      }
      continue;
    }
    break;
  }
  const qsizetype equals = line.indexOf(QLatin1Char('='));
  if (equals < 0) return {line.toString().toUpper(), {}};
  QString name = line.left(equals).trimmed().toString().toUpper();
  if (name.endsWith(QLatin1Char('?'))) name.chop(1);
  return {name.trimmed(), line.mid(equals + 1).trimmed().toString()};
}

// The file name of a loader line's program, upper case, without its folder.
QString ProgramName(const QString& value) {
  QString program = value.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
  program = program.section(QLatin1Char('/'), 0, 0);
  const qsizetype slash =
      std::max(program.lastIndexOf(QLatin1Char('\\')), program.lastIndexOf(QLatin1Char(':')));
  return program.mid(slash + 1).toUpper();
}

QString BaseName(const QString& fileName) {
  return fileName.section(QLatin1Char('.'), 0, 0);
}

bool IsLoader(const QString& name) {
  return name == QStringLiteral("DEVICE") || name == QStringLiteral("DEVICEHIGH");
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
    const QString text = line.text.trimmed();
    if (text.startsWith(QLatin1Char('[')) || text.startsWith(QLatin1Char(':'))) return true;
    if (IsFreedosLine(text) && !text.startsWith(QLatin1Char('!'))) return true;
  }
  return false;
}

bool LoadsHighInAutoexec(QStringView line) {
  line = line.trimmed();
  while (line.startsWith(QLatin1Char('@'))) line = line.mid(1).trimmed();
  const QString word = line.toString().section(QLatin1Char(' '), 0, 0).toUpper();
  return word == QStringLiteral("LH") || word == QStringLiteral("LOADHIGH");
}

bool IsComment(const QString& text) {
  return text.startsWith(QLatin1Char(';')) ||
         text.startsWith(QStringLiteral("REM "), Qt::CaseInsensitive) ||
         text.compare(QStringLiteral("REM"), Qt::CaseInsensitive) == 0;
}

bool SetsDosUmb(const ConfigCommand& command) {
  return command.name == QStringLiteral("DOS") &&
         command.value.toUpper()
             .split(QRegularExpression(QStringLiteral("[ ,]+")), Qt::SkipEmptyParts)
             .contains(QStringLiteral("UMB"));
}

// A memory manager of DR-DOS or another maker: what gives DOS its extended or upper memory.
bool IsMemoryManager(const QString& base, const QString& value, DosKind kind) {
  return base == QStringLiteral("EMM386") || IsXmsDriver(base) || ProvidesUmbs(base, value, kind);
}

// What one rule found at one line: where, and the text added to the rule's.
struct Hit {
  QString code;
  QString file;
  int line = 0;
  QString more;
};

// The rules of order and count, on the lines one choice gets, in the order DOS runs them.
QList<Hit> ChoiceHits(DosKind kind, const QList<MenuLine>& config,
                      const QList<MenuLine>& autoexec) {
  QList<Hit> hits;
  bool xms = kind == DosKind::kWin9x;  // IO.SYS has loaded HIMEM.SYS before CONFIG.SYS
  bool umbProvider = false;
  bool manager = false;
  // DOS= takes effect after every driver is loaded, wherever it stands: DOS=HIGH,UMB is
  // often the first line. (Not so on Enhanced DR-DOS, whose own row says so.)
  const bool dosUmb = std::any_of(config.begin(), config.end(), [](const MenuLine& line) {
    return SetsDosUmb(CommandOf(line.text));
  });
  bool dosHigh = false;
  const MenuLine* dosLine = nullptr;
  const MenuLine* umbBeforeManager = nullptr;
  int shells = 0;
  for (const MenuLine& line : config) {
    const QString text = line.text.trimmed();
    if (IsComment(text) || text.startsWith(QLatin1Char('['))) continue;
    const ConfigCommand command = CommandOf(text);
    if (command.name == QStringLiteral("SHELL") || command.name == QStringLiteral("SHELLHIGH")) {
      if (++shells == 2) hits.append({QStringLiteral("shell-twice"), line.file, line.number, {}});
      continue;
    }
    if (command.name == QStringLiteral("DOS")) {
      if (dosLine == nullptr) dosLine = &line;
      const QStringList words = command.value.toUpper().split(
          QRegularExpression(QStringLiteral("[ ,]+")), Qt::SkipEmptyParts);
      if (words.contains(QStringLiteral("HIGH"))) dosHigh = true;
      if (words.contains(QStringLiteral("UMB")) && !manager && umbBeforeManager == nullptr) {
        umbBeforeManager = &line;
      }
      continue;
    }
    if (!IsLoader(command.name)) continue;
    const QString base = BaseName(ProgramName(command.value));
    if (command.name == QStringLiteral("DEVICEHIGH")) {
      if (!umbProvider) {
        hits.append({QStringLiteral("no-umb-provider"), line.file, line.number, {}});
      } else if (!dosUmb) {
        hits.append({QStringLiteral("no-dos-umb"), line.file, line.number, {}});
      }
    }
    if (base == QStringLiteral("EMM386") && !xms) {
      hits.append({QStringLiteral("emm386-before-himem"), line.file, line.number, {}});
    }
    if (IsXmsDriver(base)) xms = true;
    if (ProvidesUmbs(base, command.value, kind)) umbProvider = true;
    if (IsMemoryManager(base, command.value, kind)) {
      if (!manager && umbBeforeManager != nullptr) {
        hits.append({QStringLiteral("dos-umb-before-manager"),
                     umbBeforeManager->file,
                     umbBeforeManager->number,
                     {}});
      }
      manager = true;
    }
  }
  if (dosHigh && !xms) {
    hits.append({QStringLiteral("dos-high-no-xms"), dosLine->file, dosLine->number, {}});
  }
  for (const MenuLine& line : autoexec) {
    if (!LoadsHighInAutoexec(line.text)) continue;
    if (!umbProvider) {
      hits.append({QStringLiteral("no-umb-provider"), line.file, line.number, {}});
    } else if (!dosUmb) {
      hits.append({QStringLiteral("no-dos-umb"), line.file, line.number, {}});
    }
  }
  return hits;
}

QList<MenuLine> AsMenuLines(const QList<Line>& lines, const QString& file) {
  QList<MenuLine> menuLines;
  menuLines.reserve(lines.size());
  for (const Line& line : lines) menuLines.append({line.text, file, line.number});
  return menuLines;
}

// The choices of the pair's CONFIG, each with the lines it gets; one nameless choice for a
// CONFIG without a menu.
QList<MenuChoice> ChoicesOf(const BootPair& pair, const QList<Line>& config,
                            const QList<Line>& autoexec, const MenuFileReader& followed) {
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
      if (expansion.language != MenuLanguage::kNone) return expansion.choices;
    } catch (const DosError&) {
      // The pair's own bytes are always there; a menu that cannot be taken apart is one choice.
    }
  }
  return {MenuChoice{
      {}, {}, {}, AsMenuLines(config, pair.configFile), AsMenuLines(autoexec, pair.autoexecFile)}};
}

// "(menu choice NET)", "(menu choices NET, GAME)".
QString ChoicesNote(const QStringList& names) {
  return (names.size() == 1 ? QStringLiteral(" (menu choice ")
                            : QStringLiteral(" (menu choices ")) +
         names.join(QStringLiteral(", ")) + QLatin1Char(')');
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
  const QList<Line> config = LinesOf(pair.config);
  const QList<Line> autoexec = LinesOf(pair.autoexec);
  const QList<MenuChoice> choices = ChoicesOf(pair, config, autoexec, followed);

  // The rules of one line hold wherever the line stands: on each line of the two files as
  // written (a FreeDOS prefix is part of its length), and on the lines of the files a choice
  // is handed on to.
  QList<MenuLine> configLines = AsMenuLines(config, pair.configFile);
  QList<MenuLine> autoexecLines = AsMenuLines(autoexec, pair.autoexecFile);
  QSet<QString> seen;
  for (const MenuChoice& choice : choices) {
    for (const auto& [from, into, own] :
         {std::tuple(&choice.config, &configLines, &pair.configFile),
          std::tuple(&choice.autoexec, &autoexecLines, &pair.autoexecFile)}) {
      for (const MenuLine& line : *from) {
        if (line.file.compare(*own, Qt::CaseInsensitive) == 0) continue;
        if (seen.contains(line.file + QLatin1Char('\n') + QString::number(line.number))) continue;
        seen.insert(line.file + QLatin1Char('\n') + QString::number(line.number));
        into->append(line);
      }
    }
  }
  QString lastBlock;
  int lastBlockLine = 0;
  const DosRule* configLimit = DosRuleFor(QStringLiteral("config-line-too-long"), kind, major);
  const DosRule* shellLimit = DosRuleFor(QStringLiteral("shell-too-long"), kind, major);
  for (const MenuLine& line : configLines) {
    const QString text = line.text.trimmed();
    if (configLimit != nullptr && line.text.size() > configLimit->limit) {
      hits.append({configLimit->code, line.file, line.number, {}});
    }
    if (IsComment(text)) continue;
    if (text.startsWith(QLatin1Char('['))) {
      if (line.file == pair.configFile) {
        lastBlock = text.section(QLatin1Char(']'), 0, 0).mid(1).trimmed().toUpper();
        lastBlockLine = line.number;
      }
      continue;
    }
    if (IsFreedosLine(text))
      hits.append({QStringLiteral("freedos-line"), line.file, line.number, {}});
    const ConfigCommand command = CommandOf(text);
    if (command.name == QStringLiteral("SHELL") || command.name == QStringLiteral("SHELLHIGH")) {
      if (IsCommandShell(ProgramName(command.value)) && !HasSwitchP(command.value)) {
        hits.append({QStringLiteral("shell-no-p"), line.file, line.number, {}});
      }
      if (shellLimit != nullptr && command.value.size() > shellLimit->limit) {
        hits.append({shellLimit->code, line.file, line.number, {}});
      }
    }
  }
  if (!lastBlock.isEmpty() && lastBlock != QStringLiteral("COMMON")) {
    hits.append({QStringLiteral("menu-last-not-common"), pair.configFile, lastBlockLine, {}});
  }
  for (const MenuLine& line : autoexecLines) {
    if (line.text.size() > kMsdosBatchLine) {
      hits.append({QStringLiteral("line-too-long"), line.file, line.number, {}});
    }
  }

  // The rules of order and count, per choice: a line is told once, with the choices that
  // have the finding named where not every choice has it.
  QList<Hit> ordered;
  QHash<QString, QStringList> choicesOf;
  for (const MenuChoice& choice : choices) {
    for (const Hit& hit : ChoiceHits(kind, choice.config, choice.autoexec)) {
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
    if (choices.size() > 1 && names.size() < choices.size()) hit.more = ChoicesNote(names);
    hits.append(hit);
  }

  // In the order of the lines: the CONFIG's first and the files it hands on to, then the
  // AUTOEXEC's and the files it hands on to.
  // Ranks below the AUTOEXEC's for the CONFIG's side: a menu hands on to a few files only.
  constexpr qsizetype kAutoexecRank = 1000;
  QHash<QString, qsizetype> ranks{{pair.configFile.toUpper(), 0},
                                  {pair.autoexecFile.toUpper(), kAutoexecRank}};
  for (const MenuLine& line : configLines) {
    if (!ranks.contains(line.file.toUpper())) ranks.insert(line.file.toUpper(), ranks.size());
  }
  for (const MenuLine& line : autoexecLines) {
    if (!ranks.contains(line.file.toUpper())) {
      ranks.insert(line.file.toUpper(), kAutoexecRank + ranks.size());
    }
  }
  std::stable_sort(hits.begin(), hits.end(), [&](const Hit& a, const Hit& b) {
    const qsizetype rankA = ranks.value(a.file.toUpper(), 2 * kAutoexecRank);
    const qsizetype rankB = ranks.value(b.file.toUpper(), 2 * kAutoexecRank);
    return rankA != rankB ? rankA < rankB : a.line < b.line;
  });

  QList<Finding> found;
  for (const Hit& hit : hits) {
    const DosRule* rule = DosRuleFor(hit.code, kind, major);
    if (rule == nullptr) continue;
    found.append({hit.file, hit.line, rule->kind, rule->code, rule->text + hit.more});
  }
  return found;
}

QList<Finding> DosboxRuleFindings(bool upperMemory, bool configTaken, const BootPair& pair) {
  const DosRule* rule = DosboxRuleFor(QStringLiteral("dosbox-no-umb"));
  if (upperMemory || rule == nullptr) return {};
  QList<Finding> found;
  if (configTaken) {
    for (const Line& line : LinesOf(pair.config)) {
      const QString text = line.text.trimmed();
      if (!IsComment(text) && CommandOf(text).name == QStringLiteral("DEVICEHIGH")) {
        found.append({pair.configFile, line.number, rule->kind, rule->code, rule->text});
      }
    }
  }
  for (const Line& line : LinesOf(pair.autoexec)) {
    if (LoadsHighInAutoexec(line.text)) {
      found.append({pair.autoexecFile, line.number, rule->kind, rule->code, rule->text});
    }
  }
  return found;
}

}  // namespace bootdeck
