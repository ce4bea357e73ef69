#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "core/editor/DesktopEntry.h"

namespace bootdeck {

class Machine;

// One start of an editor: the program found (a host path), its arguments, and the folder to
// start it in (empty: the current one).
struct EditorLaunch {
  QString program;
  QStringList arguments;
  QString workingDirectory;
  bool operator==(const EditorLaunch&) const = default;
};

// The editor an Editor command names, ready to be given files.
class Editor {
 public:
  // The starts that open the files (host paths): one, or one per file for a desktop entry
  // that takes a single file. Empty when the program that the entry names cannot be found.
  QList<EditorLaunch> Launches(const QStringList& files) const;

 private:
  friend std::optional<Editor> FindEditor(const QStringList& words, const Machine* machine);
  QStringList terminal_;  // the terminal to run the editor in ("x-terminal-emulator -e"), if any
  QStringList command_;   // the program found and its own arguments, the files go after them
  std::optional<DesktopEntry> entry_;  // or the desktop entry whose Exec line places them
};

// The editor of a command split into words (see SplitCommand). The first word is found as
// FindProgram finds it, and the other words go before the files. "NotePad.Exe" (any case, no
// directory) that is not on PATH stands for the desktop's own editor, Windows Notepad's
// options left out: $BOOTDECK_EDITOR (a graphical editor command; where set it is the one),
// else the desktop's default application for text/plain (in a terminal when its entry says
// Terminal=true), else $VISUAL, then $EDITOR, in a terminal ($TERMINAL -e where set, else
// x-terminal-emulator -e). Nothing when no editor can be found.
std::optional<Editor> FindEditor(const QStringList& words, const Machine* machine);

}  // namespace bootdeck
