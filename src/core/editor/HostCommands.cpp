#include "core/editor/HostCommands.h"

#include <QFileInfo>

#include "core/dos/DosError.h"
#include "core/dos/Environment.h"
#include "core/dos/Machine.h"

namespace bootdeck {

namespace {

bool IsBlank(QChar c) {
  return c == u' ' || c == u'\t' || c == u'\n';
}

// Inside double quotes a backslash keeps its meaning only before these, as in the shell.
bool EscapableInDoubleQuotes(QChar c) {
  return c == u'"' || c == u'\\' || c == u'$' || c == u'`' || c == u'\n';
}

bool IsAsciiLetter(QChar c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool IsAsciiLetterOrDigit(QChar c) {
  return IsAsciiLetter(c) || (c >= u'0' && c <= u'9');
}

bool IsExecutableFile(const QString& path) {
  const QFileInfo info(path);
  return info.isFile() && info.isExecutable();
}

// A DOS path names its drive ("C:...") or separates with "\"; a host path never needs either.
bool LooksLikeDosPath(const QString& name) {
  if (name.contains(u'\\')) return true;
  return name.size() >= 2 && name.at(1) == u':' && IsAsciiLetter(name.at(0));
}

QString SearchPath(const QString& name) {
  const QString path = environment::ProgramSearchPath();
  // An empty entry would mean the current directory; that is never where an editor is meant
  // to come from.
  for (const QString& directory : path.split(u':', Qt::SkipEmptyParts)) {
    const QString candidate = directory + u'/' + name;
    if (IsExecutableFile(candidate)) return QFileInfo(candidate).absoluteFilePath();
  }
  return {};
}

}  // namespace

std::optional<QStringList> SplitCommand(const QString& command) {
  QStringList words;
  QString word;
  bool inWord = false;  // also true for a word that is only an empty pair of quotes
  const qsizetype size = command.size();
  for (qsizetype i = 0; i < size; ++i) {
    const QChar c = command.at(i);
    if (IsBlank(c)) {
      if (inWord) words.append(word);
      word.clear();
      inWord = false;
    } else if (c == u'\'') {
      const qsizetype close = command.indexOf(u'\'', i + 1);
      if (close < 0) return std::nullopt;
      word += command.mid(i + 1, close - i - 1);
      inWord = true;
      i = close;
    } else if (c == u'"') {
      inWord = true;
      for (++i;; ++i) {
        if (i >= size) return std::nullopt;
        const QChar d = command.at(i);
        if (d == u'"') break;
        if (d == u'\\' && i + 1 < size && EscapableInDoubleQuotes(command.at(i + 1))) {
          ++i;
          if (command.at(i) != u'\n') word += command.at(i);
        } else {
          word += d;
        }
      }
    } else if (c == u'\\') {
      if (i + 1 >= size || IsAsciiLetterOrDigit(command.at(i + 1))) {
        // A trailing backslash, or one inside a DOS path: literal.
        word += c;
        inWord = true;
      } else if (command.at(i + 1) == u'\n') {
        ++i;  // a continued line
      } else {
        word += command.at(++i);
        inWord = true;
      }
    } else {
      word += c;
      inWord = true;
    }
  }
  if (inWord) words.append(word);
  return words;
}

QString FindProgram(const QString& name, const Machine* machine) {
  if (name.isEmpty()) return {};
  if (name.contains(u'/')) return QFileInfo(name).isFile() ? name : QString();
  if (LooksLikeDosPath(name)) {
    if (machine == nullptr) return {};
    QString host;
    try {
      host = machine->HostPath(name);
    } catch (const DosError&) {
      return {};  // a program on a drive the machine does not have is simply not there
    }
    return !host.isEmpty() && QFileInfo(host).isFile() ? host : QString();
  }
  return SearchPath(name);
}

}  // namespace bootdeck
