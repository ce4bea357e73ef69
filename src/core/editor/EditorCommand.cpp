#include "core/editor/EditorCommand.h"

#include "core/dos/Environment.h"
#include "core/editor/HostCommands.h"
#include "core/editor/MimeApps.h"

namespace bootdeck {

namespace {

bool IsNotepad(const QString& name) {
  return name.compare(QStringLiteral("NotePad.Exe"), Qt::CaseInsensitive) == 0;
}

// A command from the environment, its program found; empty when it names none.
QStringList HostCommand(const QString& command) {
  const std::optional<QStringList> words = SplitCommand(command);
  if (!words || words->isEmpty()) return {};
  const QString program = FindProgram(words->first());
  if (program.isEmpty()) return {};
  return QStringList{program} + words->mid(1);
}

// The terminal that runs a terminal editor, ending in its "-e"; empty when none is found.
QStringList Terminal() {
  const QString chosen = environment::ChosenTerminal();
  QStringList terminal =
      HostCommand(chosen.isEmpty() ? QStringLiteral("x-terminal-emulator") : chosen);
  if (!terminal.isEmpty()) terminal.append(QStringLiteral("-e"));
  return terminal;
}

}  // namespace

QList<EditorLaunch> Editor::Launches(const QStringList& files) const {
  QList<QStringList> commandLines;
  QString workingDirectory;
  if (entry_) {
    const std::optional<QList<QStringList>> expanded = ExpandExec(*entry_, files);
    if (!expanded) return {};
    for (QStringList line : *expanded) {
      // The entry names its program as a path or a name on PATH: found here, so that a
      // missing one is reported as missing rather than as a terminal that flashes by.
      line.first() = FindProgram(line.first());
      if (line.first().isEmpty()) return {};
      commandLines.append(line);
    }
    workingDirectory = entry_->workingDirectory;
  } else {
    commandLines.append(command_ + files);
  }
  QList<EditorLaunch> launches;
  for (const QStringList& line : commandLines) {
    const QStringList full = terminal_ + line;
    launches.append({full.first(), full.mid(1), workingDirectory});
  }
  return launches;
}

std::optional<Editor> FindEditor(const QStringList& words, const Machine* machine) {
  if (words.isEmpty()) return std::nullopt;
  Editor editor;
  if (const QString program = FindProgram(words.first(), machine); !program.isEmpty()) {
    editor.command_ = QStringList{program} + words.mid(1);
    return editor;
  }
  if (!IsNotepad(words.first())) return std::nullopt;

  // The user's own choice for Bootdeck: when it cannot be found, that is what is reported.
  if (const QString chosen = environment::ChosenEditor(); !chosen.isEmpty()) {
    editor.command_ = HostCommand(chosen);
    if (editor.command_.isEmpty()) return std::nullopt;
    return editor;
  }
  if (std::optional<DesktopEntry> entry = DefaultApplication(QStringLiteral("text/plain"))) {
    if (entry->terminal) {
      editor.terminal_ = Terminal();
      if (editor.terminal_.isEmpty()) return std::nullopt;
    }
    editor.entry_ = std::move(entry);
    return editor;
  }
  // These usually name a terminal editor (vim, nano), which shows nothing without a terminal.
  for (const QString& command : environment::TerminalEditors()) {
    editor.command_ = HostCommand(command);
    if (editor.command_.isEmpty()) continue;
    editor.terminal_ = Terminal();
    if (editor.terminal_.isEmpty()) return std::nullopt;
    return editor;
  }
  return std::nullopt;
}

}  // namespace bootdeck
