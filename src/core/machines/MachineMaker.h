#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "core/dos/DosKind.h"

namespace bootdeck {

class UserInterface;

// What "bootdeck machines add NAME FROM" is asked to make.
struct MachineRequest {
  QString name;
  // An existing machine directory, an emulator's file (or an 86Box machine's folder), a disk
  // image or a folder that is drive C.
  QString from;
  // Set or override what was found; empty or nothing where not given.
  QString restart;
  QString dosVersion;
  std::optional<DosKind> os;
  QString emulatorProgram;
  bool launcher = true;
};

struct MadeMachine {
  enum class Outcome {
    kMade,
    kRefused,   // the request itself is wrong (a name, an option): nothing was looked at
    kNoDriveC,  // FROM leads to no drive C: nothing was made
    kFailed,    // a write failed: nothing was made
  };
  Outcome outcome = Outcome::kFailed;
  // What was found and made, one line each ("C: /vm/486/disk1.img"), for the standard output.
  QStringList found;
  // What could not be found, and warnings, one line each, for the standard error.
  QStringList notFound;
  QStringList warnings;
  // Why the machine was not made (kRefused, kNoDriveC, kFailed).
  QString error;
  // The registration, MachinesFolder()/NAME, once made.
  QString directory;
};

// Makes the machine: a new machine directory under MachinesFolder() with its bootdeck.conf
// (Name=, the emulator's keys and the options given) and its dosdevices/ links, or, for an
// existing machine directory, a link to it there. It is put together beside its place and
// renamed in whole, so that a failure or a crash leaves no machine half made. Then the
// machine's first start (the backup preset of the live pair, as the window makes it) and its
// launcher. Messages of the first start go to ui.
MadeMachine AddMachine(const MachineRequest& request, UserInterface& ui);

// The key of bootdeck.conf that tells a machine directory that "machines add" made, whose
// Bootdeck files "machines remove" may therefore delete.
inline constexpr char kMadeByKey[] = "MadeBy";
inline constexpr char kMadeByValue[] = "bootdeck machines add";

}  // namespace bootdeck
