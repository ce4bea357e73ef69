#pragma once

#include <QList>
#include <QString>

namespace bootdeck {

// The registered machines: machine directories under $XDG_DATA_HOME/bootdeck/machines/NAME/,
// or links there to a machine directory that lives elsewhere. The default machine is not
// among them; it stays where it always was.

// $XDG_DATA_HOME/bootdeck/machines (~/.local/share/bootdeck/machines).
QString MachinesFolder();

// Whether a text may name a machine: 1 to 32 letters, digits, "-", "_" or ".", not beginning
// with "." (so never "." or "..", and never a path).
bool IsMachineName(const QString& name);

struct RegisteredMachine {
  QString name;
  // MachinesFolder()/NAME, the link included where it is one: what --machine NAME opens.
  QString directory;
  // True when the registration is a link to a machine directory elsewhere.
  bool isLink = false;
};

// The registered machines by name, in the order of their names. Entries that are not machine
// names (a stray file, a hidden folder) are left out.
QList<RegisteredMachine> RegisteredMachines();
// The machine of that name; an empty directory when none is registered under it.
RegisteredMachine RegisteredMachineNamed(const QString& name);

// What --machine X opens.
struct MachineChoice {
  // The machine directory; empty when X names nothing (error then says why).
  QString directory;
  // For the standard error, without the program's name: a hint when a name and a directory
  // are both called X, or the reason nothing was found.
  QString hint;
  QString error;
};
// A registered name first; else a directory as given (a path with "/" always, created at
// the window's first start when missing; a bare word only when such a directory exists);
// else an error.
MachineChoice ChooseMachine(const QString& given);

}  // namespace bootdeck
