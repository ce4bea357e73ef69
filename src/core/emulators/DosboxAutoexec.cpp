#include "core/emulators/DosboxAutoexec.h"

#include <QDir>
#include <array>

#include "core/dos/Environment.h"

namespace bootdeck {

namespace {

bool IsSeparator(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

// The options of MOUNT and IMGMOUNT (DOSBox, DOSBox-X, dosbox-staging) that take the next
// argument as their value; every other option stands alone.
constexpr std::array<const char*, 11> kOptionsWithValue = {
    "t", "fs", "size", "freesize", "label", "usecd", "ide", "chs", "o", "bootcd", "el-torito",
};

bool IsAsciiLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool TakesValue(QByteArrayView option) {
  for (const char* name : kOptionsWithValue) {
    if (option.compare(QByteArrayView(name), Qt::CaseInsensitive) == 0) return true;
  }
  return false;
}

// "Z:\MOUNT.COM" as the command it runs: its last name, lower case, without .COM or .EXE.
QByteArray CommandWord(QByteArrayView word) {
  const qsizetype slash = std::max(word.lastIndexOf('\\'), word.lastIndexOf('/'));
  QByteArray name = word.sliced(slash + 1).toByteArray().toLower();
  if (name.endsWith(".com") || name.endsWith(".exe")) name.chop(4);
  return name;
}

std::optional<AutoexecMount> MountOf(const AutoexecCommand& command) {
  AutoexecMount mount;
  mount.line = command.line;
  if (command.word == "imgmount") {
    mount.image = true;
  } else if (command.word != "mount") {
    return std::nullopt;
  }
  QList<QByteArray> positional;
  for (qsizetype at = 0; at < command.arguments.size(); ++at) {
    const QByteArray& argument = command.arguments.at(at);
    if (argument.size() > 1 && argument.startsWith('-')) {
      const QByteArrayView option = QByteArrayView(argument).sliced(1);
      if (option.compare("u", Qt::CaseInsensitive) == 0) {
        mount.unmount = true;
      } else if (TakesValue(option) && at + 1 < command.arguments.size()) {
        ++at;
        if (option.compare("t", Qt::CaseInsensitive) == 0) {
          mount.type = command.arguments.at(at).toLower();
        }
      }
      continue;
    }
    positional.append(argument);
  }
  if (!positional.isEmpty()) {
    // "c" or "c:"; anything longer is no drive, which DOSBox refuses too.
    const QByteArray& drive = positional.front();
    if (drive.size() == 1 || (drive.size() == 2 && drive[1] == ':')) {
      mount.drive = QChar::fromLatin1(drive[0]).toUpper();
    }
    mount.paths = positional.mid(1);
  }
  return mount;
}

void ReadCommands(const ConfigText& text, const ConfigText::Section& section,
                  DosboxAutoexec& autoexec) {
  for (int line = section.first; line < section.end; ++line) {
    if (text.IsBlank(line) || text.IsComment(line)) continue;
    std::optional<AutoexecCommand> command = SplitAutoexecCommand(line, text.Trimmed(line));
    if (!command) continue;
    autoexec.commands.append(*command);
    if (std::optional<AutoexecMount> mount = MountOf(*command)) {
      autoexec.mounts.append(*mount);
    } else if (command->word == "boot") {
      autoexec.boots.append(line);
    } else if (command->arguments.isEmpty() && command->word.size() == 2 &&
               command->word[1] == ':' && IsAsciiLetter(command->word[0])) {
      autoexec.driveChanges.append({line, QChar::fromLatin1(command->word[0]).toUpper()});
    }
  }
}

}  // namespace

std::optional<AutoexecCommand> SplitAutoexecCommand(int line, QByteArrayView text) {
  QList<QByteArray> words;
  qsizetype at = 0;
  while (at < text.size()) {
    while (at < text.size() && IsSeparator(text[at])) ++at;
    if (at >= text.size()) break;
    QByteArray word;
    // A quote opens a part that runs to the next quote, blanks and all; the parts of one
    // argument join ("C:\My Games" and -label "A B" alike).
    while (at < text.size() && !IsSeparator(text[at])) {
      if (text[at] == '"') {
        const qsizetype close = text.indexOf('"', at + 1);
        const qsizetype end = close < 0 ? text.size() : close;
        word += text.sliced(at + 1, end - at - 1);
        at = close < 0 ? text.size() : close + 1;
      } else {
        word += text[at];
        ++at;
      }
    }
    words.append(word);
  }
  if (words.isEmpty()) return std::nullopt;
  QByteArray first = words.takeFirst();
  // "@" keeps the line from being echoed; it is no part of the command.
  while (first.startsWith('@')) first.remove(0, 1);
  if (first.isEmpty()) {
    if (words.isEmpty()) return std::nullopt;
    first = words.takeFirst();
  }
  AutoexecCommand command;
  command.line = line;
  command.word = CommandWord(first);
  command.arguments = words;
  return command;
}

QString DosboxHostPath(QByteArrayView written, const QString& folder) {
  QString path = HostPathText(written);
  if (path == QLatin1String("~") || path.startsWith(QLatin1String("~/"))) {
    path = environment::HomeFolder() + path.mid(1);
  }
  if (QDir::isAbsolutePath(path)) return QDir::cleanPath(path);
  return QDir::cleanPath(folder + QLatin1Char('/') + path);
}

DosboxAutoexec ReadDosboxAutoexec(const ConfigText& text) {
  DosboxAutoexec autoexec;
  for (const ConfigText::Section& section : text.Sections()) {
    if (section.header < 0 || section.name.compare(u"autoexec", Qt::CaseInsensitive) != 0) {
      continue;
    }
    if (!autoexec.section) autoexec.section = section;
    ReadCommands(text, section, autoexec);
  }
  return autoexec;
}

}  // namespace bootdeck
