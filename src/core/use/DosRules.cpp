#include "core/use/DosRules.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>

namespace bootdeck {

namespace {

using K = DosKind;

const QList<DosKind> kRealDoses = {K::kMsdos, K::kPcdos, K::kWin9x,
                                   K::kDrdos, K::kNwdos, K::kFreedos};
const QList<DosKind> kMicrosoftLike = {K::kMsdos, K::kPcdos, K::kWin9x};

// The line limits, and where each figure comes from:
// - MS-DOS 3.1 to 6.22: "Any batch file line exceeding 127 bytes is truncated at 127 bytes
//   before it is processed", while "Each CONFIG.SYS line does not appear to have a limit"
//   (Microsoft Knowledge Base Q69563, "Maximum Line Length and Count for Batch Files &
//   CONFIG.SYS"). CONFIG.SYS lines therefore have no row.
// - Windows 9x: command lines hold 127 characters by default, more only with
//   COMMAND.COM /U: (Knowledge Base Q121059); a default that SHELL= can raise is no
//   error, so it has no row either.
// - PC DOS, DR-DOS, Novell DOS and FreeDOS: no figure of their makers was found; no row.
constexpr int kMsdosBatchLine = 127;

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
      {{K::kMsdos, K::kPcdos},
       5,
       6,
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
  };
  return kRules;
}

const DosRule* DosRuleFor(const QString& code, DosKind kind, int major) {
  for (const DosRule& rule : DosRules()) {
    if (rule.code != code) continue;
    if (!rule.kinds.contains(kind) || major < rule.firstMajor || major > rule.lastMajor) {
      return nullptr;
    }
    return &rule;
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
// form) and what follows "=", both after the FreeDOS and Novell DOS prefixes.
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

class Finder {
 public:
  Finder(DosKind kind, int major, QList<Finding>& found)
      : kind_(kind), major_(major), found_(found) {}

  void Add(const QString& code, const QString& file, int line, const QString& more = {}) {
    const DosRule* rule = DosRuleFor(code, kind_, major_);
    if (rule == nullptr) return;
    found_.append({file, line, rule->kind, rule->code, rule->text + more});
  }

 private:
  DosKind kind_;
  int major_;
  QList<Finding>& found_;
};

}  // namespace

QList<Finding> DosRuleFindings(DosKind kind, int major, const BootPair& pair) {
  QList<Finding> found;
  Finder finder(kind, major, found);
  const QString configReason = NotTextReason(pair.config);
  if (!configReason.isEmpty())
    finder.Add(QStringLiteral("not-text"), pair.configFile, 1, configReason);
  const QString autoexecReason = NotTextReason(pair.autoexec);
  if (!autoexecReason.isEmpty()) {
    finder.Add(QStringLiteral("not-text"), pair.autoexecFile, 1, autoexecReason);
  }
  const QList<Line> config = LinesOf(pair.config);
  const QList<Line> autoexec = LinesOf(pair.autoexec);
  const bool menu = DrawsMenu(config);

  bool xms = kind == DosKind::kWin9x;  // IO.SYS has loaded HIMEM.SYS before CONFIG.SYS
  bool umbProvider = false;
  // DOS= takes effect after every driver is loaded, wherever it stands: DOS=HIGH,UMB is
  // often the first line.
  const bool dosUmb = std::any_of(config.begin(), config.end(), [](const Line& line) {
    const ConfigCommand command = CommandOf(line.text);
    return command.name == QStringLiteral("DOS") &&
           command.value.toUpper()
               .split(QRegularExpression(QStringLiteral("[ ,]+")), Qt::SkipEmptyParts)
               .contains(QStringLiteral("UMB"));
  });
  bool dosHigh = false;
  int dosLine = 0;
  int shells = 0;
  QString lastBlock;
  int lastBlockLine = 0;
  for (const Line& line : config) {
    const QString text = line.text.trimmed();
    if (text.startsWith(QLatin1Char(';')) ||
        text.startsWith(QStringLiteral("REM "), Qt::CaseInsensitive) ||
        text.compare(QStringLiteral("REM"), Qt::CaseInsensitive) == 0) {
      continue;
    }
    if (text.startsWith(QLatin1Char('['))) {
      lastBlock = text.section(QLatin1Char(']'), 0, 0).mid(1).trimmed().toUpper();
      lastBlockLine = line.number;
      continue;
    }
    if (IsFreedosLine(text))
      finder.Add(QStringLiteral("freedos-line"), pair.configFile, line.number);
    const ConfigCommand command = CommandOf(text);
    if (command.name == QStringLiteral("SHELL") || command.name == QStringLiteral("SHELLHIGH")) {
      if (IsCommandShell(ProgramName(command.value)) && !HasSwitchP(command.value)) {
        finder.Add(QStringLiteral("shell-no-p"), pair.configFile, line.number);
      }
      if (!menu && ++shells == 2) {
        finder.Add(QStringLiteral("shell-twice"), pair.configFile, line.number);
      }
      continue;
    }
    if (menu) continue;  // the rules of order hold per choice
    if (command.name == QStringLiteral("DOS")) {
      dosLine = dosLine == 0 ? line.number : dosLine;
      const QStringList words = command.value.toUpper().split(
          QRegularExpression(QStringLiteral("[ ,]+")), Qt::SkipEmptyParts);
      if (words.contains(QStringLiteral("HIGH"))) dosHigh = true;
      continue;
    }
    if (IsLoader(command.name)) {
      const QString base = BaseName(ProgramName(command.value));
      if (command.name == QStringLiteral("DEVICEHIGH")) {
        if (!umbProvider) {
          finder.Add(QStringLiteral("no-umb-provider"), pair.configFile, line.number);
        } else if (!dosUmb) {
          finder.Add(QStringLiteral("no-dos-umb"), pair.configFile, line.number);
        }
      }
      if (base == QStringLiteral("EMM386") && !xms) {
        finder.Add(QStringLiteral("emm386-before-himem"), pair.configFile, line.number);
      }
      if (IsXmsDriver(base)) xms = true;
      if (ProvidesUmbs(base, command.value, kind)) umbProvider = true;
    }
  }
  if (dosHigh && !xms) finder.Add(QStringLiteral("dos-high-no-xms"), pair.configFile, dosLine);
  if (menu && !lastBlock.isEmpty() && lastBlock != QStringLiteral("COMMON")) {
    finder.Add(QStringLiteral("menu-last-not-common"), pair.configFile, lastBlockLine);
  }
  for (const Line& line : autoexec) {
    if (line.text.size() > kMsdosBatchLine) {
      finder.Add(QStringLiteral("line-too-long"), pair.autoexecFile, line.number);
    }
    if (!menu && LoadsHighInAutoexec(line.text)) {
      if (!umbProvider) {
        finder.Add(QStringLiteral("no-umb-provider"), pair.autoexecFile, line.number);
      } else if (!dosUmb) {
        finder.Add(QStringLiteral("no-dos-umb"), pair.autoexecFile, line.number);
      }
    }
  }
  return found;
}

}  // namespace bootdeck
