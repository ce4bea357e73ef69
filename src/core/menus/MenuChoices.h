#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "core/dos/Machine.h"

namespace bootdeck {

// A boot menu taken apart: for each choice of a CONFIG-type file's menu, the CONFIG lines
// that choice gets and the AUTOEXEC lines it runs, in the order DOS runs them. The import of
// a menu into presets and the check of each choice before booting read it alike.

// One line as it takes effect, and where it stands: the file holding it (a DOS path, as the
// menu or the jump named it) and its line number there, from 1.
struct MenuLine {
  QString text;
  QString file;
  int number = 0;

  bool operator==(const MenuLine&) const = default;
};

// The languages a CONFIG-type file may draw its menu in.
enum class MenuLanguage {
  kNone,     // no menu: the files are one choice as they stand
  kMsdos,    // MS-DOS 6 and PC DOS: [menu], menuitem=, submenu=, blocks, include=, [common]
  kNovell,   // Novell DOS 7 and DR-DOS: labels, SWITCH, GOSUB/RETURN, GOTO, "?" lines
  kFreedos,  // FreeDOS: MENU lines and the digit prefixes "1?", "12?"
};

struct MenuChoice {
  // The block or label that the choice runs (MS-DOS, Novell DOS); FreeDOS names none, so
  // there it is the menu text, or "CHOICE" and the digit where the texts would not tell
  // the choices' files apart. Empty for a file without a menu.
  QString name;
  // The text the menu shows for it; empty when the menu shows none.
  QString text;
  // What DOS puts into the CONFIG variable for this choice, on which the AUTOEXEC branches.
  QString configValue;
  QList<MenuLine> config;
  QList<MenuLine> autoexec;
};

struct MenuExpansion {
  MenuLanguage language = MenuLanguage::kNone;
  // The menu's choices in the menu's order; a CONFIG without a menu is one choice.
  QList<MenuChoice> choices;
};

// The lines of a DOS text file, as DOS reads them (up to a Ctrl+Z), without their endings.
// Throws DosError when the file cannot be read.
using MenuFileReader = std::function<QStringList(const QString& dosPath)>;

// Reads a file through the machine's drives, so that a jump or an include never leaves them.
MenuFileReader MachineFileReader(const Machine& machine);

// The lines of a DOS text's bytes as the reader gives them.
QStringList DosTextLines(const QByteArray& bytes);

// The language of a CONFIG-type file's lines.
MenuLanguage MenuLanguageOf(const QStringList& configLines);

// Takes the menu of configPath apart, with the AUTOEXEC of autoexecPath as each choice runs
// it. What the files name is followed through read: the blocks a choice includes, a Novell
// DOS CHAIN= file, and a batch file that the AUTOEXEC copies and then starts (as the
// generated menus run their presets' files); a file that cannot be read leaves its line as
// it stands. The lines that only draw or drive the menu (menu commands, labels that nothing
// jumps to any more, the jumps that were resolved, blank lines) are left out. Throws DosError
// when either of the two files cannot be read.
MenuExpansion ExpandMenu(const QString& configPath, const QString& autoexecPath,
                         const MenuFileReader& read);

// The texts of lines, for those who want the text alone.
QStringList TextsOf(const QList<MenuLine>& lines);

}  // namespace bootdeck
