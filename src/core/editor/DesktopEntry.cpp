#include "core/editor/DesktopEntry.h"

#include <QFileInfo>

#include "core/dos/Environment.h"
#include "core/editor/HostCommands.h"
#include "core/editor/KeyFile.h"

namespace bootdeck {

namespace {

const QString kGroup = QStringLiteral("Desktop Entry");

// The escapes of a string value: \s, \n, \t, \r and \\. Any other backslash stays, for the
// Exec line's own quoting rules to read.
QString Unescape(const QString& value) {
  QString result;
  result.reserve(value.size());
  for (qsizetype i = 0; i < value.size(); ++i) {
    const QChar c = value.at(i);
    if (c != u'\\' || i + 1 >= value.size()) {
      result += c;
      continue;
    }
    switch (value.at(i + 1).unicode()) {
      case 's':
        result += u' ';
        break;
      case 'n':
        result += u'\n';
        break;
      case 't':
        result += u'\t';
        break;
      case 'r':
        result += u'\r';
        break;
      case '\\':
        result += u'\\';
        break;
      default:
        result += c;
        continue;  // the next character is read on its own
    }
    ++i;
  }
  return result;
}

// The locale's keys for a localised value, most specific first: lang_COUNTRY@MODIFIER,
// lang_COUNTRY, lang@MODIFIER, lang (the encoding never takes part).
QStringList LocaleSuffixes() {
  QString locale = environment::MessagesLocale();
  QString modifier;
  if (const qsizetype at = locale.indexOf(u'@'); at >= 0) {
    modifier = locale.mid(at);
    locale.truncate(at);
  }
  if (const qsizetype dot = locale.indexOf(u'.'); dot >= 0) locale.truncate(dot);
  if (locale.isEmpty() || locale == u"C" || locale == u"POSIX") return {};
  QString language = locale;
  QString country;
  if (const qsizetype underscore = locale.indexOf(u'_'); underscore >= 0) {
    language = locale.left(underscore);
    country = locale.mid(underscore);
  }
  QStringList suffixes;
  if (!country.isEmpty() && !modifier.isEmpty()) suffixes.append(language + country + modifier);
  if (!country.isEmpty()) suffixes.append(language + country);
  if (!modifier.isEmpty()) suffixes.append(language + modifier);
  suffixes.append(language);
  return suffixes;
}

QString LocalisedValue(const KeyFile& file, const QString& key) {
  for (const QString& suffix : LocaleSuffixes()) {
    if (const auto value = file.Value(kGroup, key + u'[' + suffix + u']')) return Unescape(*value);
  }
  return Unescape(file.Value(kGroup, key).value_or(QString()));
}

bool IsBlank(QChar c) {
  return c == u' ' || c == u'\t' || c == u'\n';
}

// The Exec line's arguments with the quoting undone: blanks separate, an argument may be
// quoted in whole with double quotes, inside which a backslash escapes ", `, $ and itself.
std::optional<QStringList> SplitExec(const QString& exec) {
  QStringList words;
  QString word;
  bool inWord = false;
  for (qsizetype i = 0; i < exec.size(); ++i) {
    const QChar c = exec.at(i);
    if (IsBlank(c)) {
      if (inWord) words.append(word);
      word.clear();
      inWord = false;
    } else if (c == u'"') {
      inWord = true;
      for (++i;; ++i) {
        if (i >= exec.size()) return std::nullopt;
        const QChar d = exec.at(i);
        if (d == u'"') break;
        if (d == u'\\' && i + 1 < exec.size() &&
            QStringLiteral("\"`$\\").contains(exec.at(i + 1))) {
          word += exec.at(++i);
        } else {
          word += d;
        }
      }
    } else {
      word += c;
      inWord = true;
    }
  }
  if (inWord) words.append(word);
  return words;
}

bool IsFileCode(QChar code) {
  return code == u'f' || code == u'u' || code == u'F' || code == u'U';
}

bool IsDeprecatedCode(QChar code) {
  return QStringLiteral("dDnNvm").contains(code);
}

bool IsKnownCode(QChar code) {
  return IsFileCode(code) || IsDeprecatedCode(code) || code == u'i' || code == u'c' ||
         code == u'k' || code == u'%';
}

// The arguments one Exec word becomes. file is the file of a launch for %f and %u (none
// when there are no files); files all of them for %F and %U.
QStringList ExpandWord(const QString& word, const DesktopEntry& entry,
                       const std::optional<QString>& file, const QStringList& files) {
  if (word == u"%F" || word == u"%U") return files;
  if (word == u"%i")
    return entry.icon.isEmpty() ? QStringList{} : QStringList{"--icon", entry.icon};
  // A code that expands to nothing takes its argument with it.
  if (word.size() == 2 && word.at(0) == u'%' &&
      (IsDeprecatedCode(word.at(1)) || (!file && (word.at(1) == u'f' || word.at(1) == u'u')))) {
    return {};
  }
  QString result;
  for (qsizetype i = 0; i < word.size(); ++i) {
    if (word.at(i) != u'%') {
      result += word.at(i);
      continue;
    }
    switch (word.at(++i).unicode()) {
      case '%':
        result += u'%';
        break;
      case 'f':
      case 'u':
        result += file.value_or(QString());
        break;
      case 'i':
        result += entry.icon;
        break;
      case 'c':
        result += entry.name;
        break;
      case 'k':
        result += entry.path;
        break;
      default:
        break;  // deprecated: removed
    }
  }
  return {result};
}

}  // namespace

std::optional<DesktopEntry> DesktopEntry::Read(const QString& path) {
  const std::optional<KeyFile> file = KeyFile::Read(path);
  if (!file || !file->HasGroup(kGroup)) return std::nullopt;
  const auto value = [&](const QString& key) {
    return Unescape(file->Value(kGroup, key).value_or(QString()));
  };
  if (value(QStringLiteral("Type")) != u"Application") return std::nullopt;
  if (value(QStringLiteral("Hidden")) == u"true") return std::nullopt;

  DesktopEntry entry;
  entry.path = QFileInfo(path).absoluteFilePath();
  entry.name = LocalisedValue(*file, QStringLiteral("Name"));
  entry.icon = LocalisedValue(*file, QStringLiteral("Icon"));
  entry.exec = value(QStringLiteral("Exec"));
  entry.tryExec = value(QStringLiteral("TryExec"));
  entry.workingDirectory = value(QStringLiteral("Path"));
  entry.mimeTypes = SplitList(file->Value(kGroup, QStringLiteral("MimeType")).value_or(QString()));
  entry.terminal = value(QStringLiteral("Terminal")) == u"true";
  if (entry.exec.trimmed().isEmpty()) return std::nullopt;
  if (!entry.tryExec.isEmpty()) {
    const QString installed = FindProgram(entry.tryExec);
    if (installed.isEmpty() || !QFileInfo(installed).isExecutable()) return std::nullopt;
  }
  return entry;
}

std::optional<QList<QStringList>> ExpandExec(const DesktopEntry& entry, const QStringList& files) {
  const std::optional<QStringList> words = SplitExec(entry.exec);
  if (!words || words->isEmpty() || words->first().contains(u'=')) return std::nullopt;

  std::optional<QChar> fileCode;
  for (const QString& word : *words) {
    for (qsizetype i = 0; i < word.size(); ++i) {
      if (word.at(i) != u'%') continue;
      if (i + 1 >= word.size() || !IsKnownCode(word.at(i + 1))) return std::nullopt;
      const QChar code = word.at(++i);
      if (!IsFileCode(code)) continue;
      if (fileCode) return std::nullopt;  // at most one file code in a line
      if ((code == u'F' || code == u'U') && word.size() != 2) return std::nullopt;
      fileCode = code;
    }
  }

  const auto expand = [&](const std::optional<QString>& file) {
    QStringList arguments;
    for (const QString& word : *words) arguments += ExpandWord(word, entry, file, files);
    if (!fileCode) arguments += files;
    return arguments;
  };
  QList<QStringList> launches;
  if (fileCode && (*fileCode == u'f' || *fileCode == u'u') && !files.isEmpty()) {
    for (const QString& file : files) launches.append(expand(file));
  } else {
    launches.append(expand(std::nullopt));
  }
  for (const QStringList& launch : launches) {
    if (launch.isEmpty() || launch.first().isEmpty()) return std::nullopt;
  }
  return launches;
}

}  // namespace bootdeck
