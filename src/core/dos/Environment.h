#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <functional>
#include <span>

namespace bootdeck::environment {

// Every environment variable the program reads is read here, one function each, so that the
// manual page can list them all (a test holds it to this table). The bottom floor of the core
// holds them because the machine directory and the drive locks, down there, need some too.

// Who reads a variable, and whether the manual page documents it (the host's own conventions
// and the program's settings) or it is there for the tests and benchmarks alone.
enum class Audience { kUser, kTests };
struct Variable {
  const char* name;
  const char* readBy;
  Audience audience;
};
std::span<const Variable> Variables();

// BOOTDECK_PREFIX: the machine directory when --machine is not given (Machine).
QString MachinePrefix();
// BOOTDECK_RESTART: the restart command, winning over Restart= of bootdeck.conf (HostSystem).
QString RestartCommand();
// BOOTDECK_DOS_VERSION: the DOS version, winning over DosVersion= (HostSystem).
QString DosVersion();
// BOOTDECK_EDITOR: the editor NotePad.Exe stands for (FindEditor).
QString ChosenEditor();
// VISUAL, then EDITOR: the terminal editors, in that order (FindEditor).
QStringList TerminalEditors();
// TERMINAL: the terminal that runs a terminal editor (FindEditor).
QString ChosenTerminal();
// PATH, with the shell's default when it is not set (FindProgram).
QString ProgramSearchPath();
// LC_ALL, LC_MESSAGES, LANG: the first one set, for a desktop entry's localised keys.
QString MessagesLocale();
// The language of the texts, by gettext's rule: LANGUAGE, a colon list, counts only when the
// messages locale above is not C or POSIX (so that LC_ALL=C gives English on any desktop),
// else the messages locale itself. The first language in that order that is among the
// translated ones wins, each tried as written and then by its language alone (de_AT.UTF-8@euro
// is de_AT, then de); English (en, C) ends the search. Empty when the texts stay English.
QString MessagesLanguage(const QStringList& translated);
// The same with the translated languages asked for only when a language other than English is
// wanted: listing them costs more than the rest of a command's start.
QString MessagesLanguage(const std::function<QStringList()>& translated);
// XDG_RUNTIME_DIR (DriveLock) and the XDG base directories (Machine, DriveLock, MimeApps):
// the raw value, empty when not set; the callers apply the fallbacks of the XDG rules.
QString XdgRuntimeDir();
QString XdgDataHome();
QString XdgDataDirs();
QString XdgConfigHome();
QString XdgConfigDirs();
// XDG_CURRENT_DESKTOP: the desktops whose own mimeapps.list counts (MimeApps).
QString XdgCurrentDesktop();
// HOME, through Qt: the home folder, where the XDG folders default to and "~/" of
// AllowLinksTo= points (Machine, DriveLock, MimeApps, HostSystem).
QString HomeFolder();
// Where Bootdeck's own data lives on the host: XDG_DATA_HOME when set, else
// ~/.local/share (Machine's default directory, DriveLock's fallback folder).
QString DataHome();
// DISPLAY: whether it is set, to explain a display that cannot be opened (Application).
bool DisplayIsSet();

// For the tests of the real program: every message box is also told on the standard error
// (BOOTDECK_LOG_MESSAGES, QtUserInterface).
bool LogMessages();
// For the start-up benchmark and the tests of the real program: the window, or the machine
// picker before it, ends as soon as it is first painted (BOOTDECK_QUIT_WHEN_IDLE, main,
// MachinePicker).
bool QuitWhenIdle();

// The whole environment as "NAME=value" strings in the process's own order (OS= is read
// from it as a DOS program would: HostSystem, DosDetection).
QStringList Strings();
// The number of those strings, and the one at index (from 0; empty past the last): a DOS
// program's search reads them one by one, and converting them all at each step made the
// search cost the square of their number.
qsizetype StringCount();
QString StringAt(qsizetype index);
// The whole environment, for a child that gets it with some changes (the mtools runner).
QProcessEnvironment ForChild();

}  // namespace bootdeck::environment
