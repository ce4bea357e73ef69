#include "core/use/BootCheck.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <algorithm>

#include "core/dos/DosError.h"
#include "core/dos/DosPath.h"
#include "core/dos/Drive.h"
#include "core/dos/HostNames.h"
#include "core/dos/TextLines.h"

namespace bootdeck {

namespace {

const QChar kLineFeed(10);

bool IsBlank(QChar c) {
  return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

QStringView SkipBlanks(QStringView text) {
  qsizetype i = 0;
  while (i < text.size() && IsBlank(text.at(i))) ++i;
  return text.mid(i);
}

// Where DOS ends a word: a blank, "=", "," or ";" (PATH=C:\DOS runs PATH), a "/" that starts a
// switch (DEVICE=X.SYS/TEST), or a redirection. None of them is part of a DOS name.
bool EndsWord(QChar c) {
  return IsBlank(c) || c == QLatin1Char('=') || c == QLatin1Char(',') || c == QLatin1Char(';') ||
         c == QLatin1Char('/') || c == QLatin1Char('>') || c == QLatin1Char('<') ||
         c == QLatin1Char('|');
}

// The first word, up to where DOS ends it.
QString FirstWord(QStringView text, qsizetype* end = nullptr) {
  qsizetype i = 0;
  while (i < text.size() && !EndsWord(text.at(i))) ++i;
  if (end != nullptr) *end = i;
  return text.left(i).toString();
}

// COMMAND.COM's own commands. Their name also ends at "\" or ".": CD\ and CD..\GAMES run CD,
// no program of that path.
bool RunsInternalCommand(const QString& word) {
  static const QSet<QString> kInternal = {
      QStringLiteral("BREAK"),    QStringLiteral("CALL"),  QStringLiteral("CD"),
      QStringLiteral("CHCP"),     QStringLiteral("CHDIR"), QStringLiteral("CLS"),
      QStringLiteral("COPY"),     QStringLiteral("CTTY"),  QStringLiteral("DATE"),
      QStringLiteral("DEL"),      QStringLiteral("DIR"),   QStringLiteral("ECHO"),
      QStringLiteral("ERASE"),    QStringLiteral("EXIT"),  QStringLiteral("FOR"),
      QStringLiteral("GOTO"),     QStringLiteral("IF"),    QStringLiteral("LH"),
      QStringLiteral("LOADHIGH"), QStringLiteral("MD"),    QStringLiteral("MKDIR"),
      QStringLiteral("PATH"),     QStringLiteral("PAUSE"), QStringLiteral("PROMPT"),
      QStringLiteral("RD"),       QStringLiteral("REM"),   QStringLiteral("REN"),
      QStringLiteral("RENAME"),   QStringLiteral("RMDIR"), QStringLiteral("SET"),
      QStringLiteral("SHIFT"),    QStringLiteral("TIME"),  QStringLiteral("TRUENAME"),
      QStringLiteral("TYPE"),     QStringLiteral("VER"),   QStringLiteral("VERIFY"),
      QStringLiteral("VOL")};
  qsizetype end = 0;
  while (end < word.size() && word.at(end) != QLatin1Char('\\') &&
         word.at(end) != QLatin1Char('.')) {
    ++end;
  }
  return end < word.size() && kInternal.contains(word.left(end).toUpper());
}

// Drops leading switches (/L:1,12048 /S) and the blanks around them.
QStringView SkipSwitches(QStringView text) {
  text = SkipBlanks(text);
  while (text.startsWith(QLatin1Char('/'))) {
    qsizetype i = 1;
    while (i < text.size() && !IsBlank(text.at(i)) && text.at(i) != QLatin1Char('/')) ++i;
    text = SkipBlanks(text.mid(i));
  }
  return text;
}

bool StartsWithWord(QStringView line, QLatin1StringView word) {
  if (!line.startsWith(word, Qt::CaseInsensitive)) return false;
  return line.size() == word.size() || !line.at(word.size()).isLetterOrNumber();
}

bool IsAsciiSpace(QChar c) {
  return c == QLatin1Char(' ') || (c >= QLatin1Char('\t') && c <= QLatin1Char('\r'));
}

bool IsWorkCopy(const QString& path) {
  const qsizetype slash =
      std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char(':')));
  return path.mid(slash + 1).compare(QStringLiteral("C$AutoEx.Bat"), Qt::CaseInsensitive) == 0;
}

bool HasDrive(const QString& path) {
  return path.size() >= 2 && path.at(1) == QLatin1Char(':');
}

// Strips the prefixes that make a CONFIG line conditional: Novell DOS ?"prompt", FreeDOS
// n? (the line of menu choice n) and ! (the line of every choice).
QStringView StripConditions(QStringView line) {
  for (;;) {
    line = SkipBlanks(line);
    if (line.startsWith(QLatin1Char('!'))) {
      line = line.mid(1);
      continue;
    }
    qsizetype digits = 0;
    while (digits < line.size() && line.at(digits).isDigit()) ++digits;
    if (digits < line.size() && line.at(digits) == QLatin1Char('?')) {
      line = line.mid(digits + 1);
      if (digits == 0 && line.startsWith(QLatin1Char('"'))) {
        const qsizetype close = line.indexOf(QLatin1Char('"'), 1);
        line = close < 0 ? QStringView() : line.mid(close + 1);
      }
      continue;
    }
    return line;
  }
}

}  // namespace

// Scanned by hand: a pattern match per line cost more than all the other parsing.
bool HoldsVariable(QStringView line) {
  const qsizetype size = line.size();
  for (qsizetype i = line.indexOf(QLatin1Char('%')); i >= 0 && i + 1 < size;
       i = line.indexOf(QLatin1Char('%'), i + 1)) {
    const QChar next = line.at(i + 1);
    if (next >= QLatin1Char('0') && next <= QLatin1Char('9')) return true;
    qsizetype end = i + 1;
    while (end < size && line.at(end) != QLatin1Char('%') && !IsAsciiSpace(line.at(end))) ++end;
    if (end > i + 1 && end < size && line.at(end) == QLatin1Char('%')) return true;
  }
  return false;
}

QString OnBootDrive(const QString& path) {
  if (HasDrive(path)) return path;
  if (path.startsWith(QLatin1Char('\\'))) return QStringLiteral("C:") + path;
  return QStringLiteral("C:\\") + path;
}

QList<BootFile> ConfigBootFiles(const QByteArray& configText) {
  static const QLatin1StringView kLoaders[] = {
      QLatin1StringView("DEVICEHIGH"),  QLatin1StringView("DEVICE"),
      QLatin1StringView("INSTALLHIGH"), QLatin1StringView("INSTALL"),
      QLatin1StringView("SHELLHIGH"),   QLatin1StringView("SHELL"),
      QLatin1StringView("CHAIN")};
  QList<BootFile> found;
  // A line that loads a file holds "=": the others, most lines of a long CONFIG (its
  // comments), are passed over unread.
  for (const QByteArrayView bytes : TextLinesHolding(TextDosReads(configText), "=")) {
    const QString decoded = QString::fromLatin1(bytes);
    const QStringView text = decoded;
    if (HoldsVariable(text)) continue;
    QStringView line = StripConditions(text);
    if (line.startsWith(QLatin1Char(';')) || StartsWithWord(line, QLatin1StringView("REM"))) {
      continue;
    }
    for (const QLatin1StringView loader : kLoaders) {
      if (!line.startsWith(loader, Qt::CaseInsensitive)) continue;
      QStringView rest = line.mid(loader.size());
      if (rest.startsWith(QLatin1Char('?'))) rest = rest.mid(1);  // FreeDOS: ask first
      QStringView target;
      const QStringView blankFirst = SkipBlanks(rest);
      if (blankFirst.size() < rest.size() &&
          StartsWithWord(blankFirst, QLatin1StringView("SIZE")) &&
          blankFirst.mid(4).startsWith(QLatin1Char('='))) {
        // The old form DEVICEHIGH SIZE=hex file: the size is not the file.
        qsizetype end = 0;
        FirstWord(blankFirst.mid(5), &end);
        target = SkipSwitches(blankFirst.mid(5 + end));
      } else {
        // Options may stand between the name and "=" (DEVICEHIGH /L:1,12048 =C:\X.SYS).
        const qsizetype equals = rest.indexOf(QLatin1Char('='));
        if (equals < 0) break;
        const QStringView between = SkipBlanks(rest.left(equals));
        if (!between.isEmpty() && !between.startsWith(QLatin1Char('/'))) break;  // DEVICEX=
        target = SkipSwitches(rest.mid(equals + 1));
      }
      const QString path = FirstWord(target);
      if (!path.isEmpty()) found.append({OnBootDrive(path), {OnBootDrive(path)}});
      break;
    }
  }
  return found;
}

QList<BootFile> AutoexecBootFiles(const QByteArray& autoexecText) {
  QList<BootFile> found;
  // A program started by a path has a "\\" or a drive's ":" in its line: the others, most
  // lines of a long AUTOEXEC (its comments, bare commands), are passed over unread.
  for (const QByteArrayView bytes : TextLinesHolding(TextDosReads(autoexecText), "\\:")) {
    const QString decoded = QString::fromLatin1(bytes);
    const QStringView text = decoded;
    if (HoldsVariable(text)) continue;
    QStringView line = SkipBlanks(text);
    while (line.startsWith(QLatin1Char('@'))) line = SkipBlanks(line.mid(1));
    if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char(':')) ||
        StartsWithWord(line, QLatin1StringView("REM"))) {
      continue;
    }
    if (StartsWithWord(line, QLatin1StringView("IF"))) {
      QStringView condition = SkipBlanks(line.mid(2));
      if (StartsWithWord(condition, QLatin1StringView("NOT"))) {
        condition = SkipBlanks(condition.mid(3));
      }
      if (StartsWithWord(condition, QLatin1StringView("EXIST"))) continue;
      if (StartsWithWord(condition, QLatin1StringView("ERRORLEVEL"))) {
        qsizetype end = 0;
        FirstWord(SkipBlanks(condition.mid(10)), &end);
        line = SkipBlanks(SkipBlanks(condition.mid(10)).mid(end));
      } else {
        const qsizetype equals = condition.indexOf(QStringLiteral("=="));
        if (equals < 0) continue;
        qsizetype end = 0;
        FirstWord(SkipBlanks(condition.mid(equals + 2)), &end);
        line = SkipBlanks(SkipBlanks(condition.mid(equals + 2)).mid(end));
      }
    }
    if (StartsWithWord(line, QLatin1StringView("LOADHIGH"))) {
      line = SkipSwitches(line.mid(8));
    } else if (StartsWithWord(line, QLatin1StringView("LH"))) {
      line = SkipSwitches(line.mid(2));
    } else if (StartsWithWord(line, QLatin1StringView("CALL"))) {
      line = SkipBlanks(line.mid(4));
    }
    const QString program = FirstWord(line);
    // A bare name (or a change of drive, "D:") is not a path.
    if (!program.contains(QLatin1Char('\\')) && !(HasDrive(program) && program.size() > 2)) {
      continue;
    }
    if (RunsInternalCommand(program)) continue;
    if (IsWorkCopy(program)) continue;
    const QString path = OnBootDrive(program);
    const qsizetype slash = path.lastIndexOf(QLatin1Char('\\'));
    QStringList candidates{path};
    if (!path.mid(slash + 1).contains(QLatin1Char('.'))) {
      candidates = {path + QStringLiteral(".COM"), path + QStringLiteral(".EXE"),
                    path + QStringLiteral(".BAT")};
    }
    found.append({path, candidates});
  }
  return found;
}

namespace {

// The files the boot would find, each folder listed once: a long CONFIG loads dozens of
// drivers from one folder (C:\DOS), and a look at each by name cost more than the rest of
// the check, most of all inside a disk image.
class BootFolders {
 public:
  bool HoldsFile(const Drive& drive, const QString& dosPath) {
    QStringList folder = DosPath::Parse(dosPath).components;
    if (folder.isEmpty()) return false;  // the root is no file
    const QString name = FoldedName(folder.takeLast());
    const QString key = drive.Letter() + FoldedName(folder.join(QLatin1Char('\\')));
    auto files = filesByFolder_.find(key);
    if (files == filesByFolder_.end()) files = filesByFolder_.insert(key, FilesOf(drive, folder));
    return files->contains(name);
  }

 private:
  static QSet<QString> FilesOf(const Drive& drive, const QStringList& folder) {
    QSet<QString> names;
    try {
      for (const QString& file : drive.List(folder).files) names.insert(FoldedName(file));
    } catch (const DosError&) {
      // a missing folder, or a drive that is not ready: nothing there at boot either
    }
    return names;
  }

  QHash<QString, QSet<QString>> filesByFolder_;  // by drive letter and folded folder path
};

// " (C:\GAMES leads outside drive C)" when the path passes a link out of its drive, which
// is why a file that the host shows there counts as missing.
QString OutsideNote(const Drive& drive, const QString& dosPath) {
  const DosPath path = DosPath::Parse(dosPath);
  QStringList outside;
  try {
    outside = drive.Resolve(path.components).leadsOutside;
  } catch (const DosError&) {
    return {};  // a drive that is not ready says nothing more
  }
  if (outside.isEmpty()) return {};
  return QStringLiteral(" (") + LeadsOutsideText(path.drive, outside) + QLatin1Char(')');
}

}  // namespace

QStringList LoadedBeforeConfig(DosKind kind) {
  if (kind != DosKind::kWin9x) return {};
  return {QStringLiteral("C:\\WINDOWS\\HIMEM.SYS"), QStringLiteral("C:\\WINDOWS\\IFSHLP.SYS"),
          QStringLiteral("C:\\WINDOWS\\SETVER.EXE")};
}

QStringList MissingBootFiles(const DosFiles& files, const QByteArray& configText,
                             const QByteArray& autoexecText, const QStringList& startFiles,
                             DosKind kind) {
  // A driver DOS has loaded already, by the name of its file.
  QHash<QString, QString> loadedFirst;
  for (const QString& path : LoadedBeforeConfig(kind)) {
    loadedFirst.insert(FoldedName(path.mid(path.lastIndexOf(QLatin1Char('\\')) + 1)), path);
  }
  QList<BootFile> loaded = ConfigBootFiles(configText);
  for (const QString& file : startFiles) loaded.append({OnBootDrive(file), {OnBootDrive(file)}});
  loaded += AutoexecBootFiles(autoexecText);
  QStringList missing;
  QSet<QString> seen;
  const Machine& machine = files.machine();
  // Each drive is looked up once: a long CONFIG names dozens of files on the same drive.
  QHash<QChar, const Drive*> drives;
  BootFolders folders;
  for (const BootFile& file : loaded) {
    const QString key = file.path.toUpper();
    if (seen.contains(key)) continue;
    seen.insert(key);
    const QChar letter = key.at(0);
    auto drive = drives.find(letter);
    if (drive == drives.end()) drive = drives.insert(letter, machine.DriveFor(letter));
    if (*drive == nullptr) continue;  // a drive made at boot
    const bool present = std::any_of(
        file.candidates.begin(), file.candidates.end(),
        [&](const QString& candidate) { return folders.HoldsFile(**drive, candidate); });
    if (present) continue;
    const auto first = loadedFirst.constFind(
        FoldedName(file.path.mid(file.path.lastIndexOf(QLatin1Char('\\')) + 1)));
    if (first != loadedFirst.cend()) {
      const Drive* driveC = machine.DriveFor(QLatin1Char('C'));
      if (driveC != nullptr && folders.HoldsFile(*driveC, *first)) continue;
    }
    missing.append(file.path + OutsideNote(**drive, file.candidates.first()));
  }
  return missing;
}

QString MissingFilesText(const QStringList& missing) {
  return QCoreApplication::translate("BootCheck", "These files are missing on the DOS machine:") +
         kLineFeed + missing.join(kLineFeed);
}

}  // namespace bootdeck
