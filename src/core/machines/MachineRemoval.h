#pragma once

#include <QString>
#include <QStringList>

namespace bootdeck {

// What "bootdeck machines remove NAME" did.
struct RemovedMachine {
  enum class Outcome {
    kRemoved,
    kNoSuchMachine,  // no machine is registered under the name: nothing done
    kNotMade,        // a directory that "machines add" did not make: nothing done
    kFailed,         // something of Bootdeck's could not be removed (see kept)
  };
  Outcome outcome = Outcome::kFailed;
  QString directory;
  // What was removed and what stayed (a drive_c folder, anything not Bootdeck's), one line
  // each.
  QStringList removed;
  QStringList kept;
  QString error;
};

// The files a machine directory holds that are Bootdeck's own, beside its dosdevices links:
// those "machines remove" deletes.
QStringList BootdeckOwnFiles();

// Removes what Bootdeck made for the machine: its launcher, and its registration. A link to a
// machine directory elsewhere goes alone; a directory that "machines add" made loses
// bootdeck.conf, the links in dosdevices/, history/, editing/, confirmed-editors and the lock
// files, and then goes itself only when nothing else is left in it. No link is followed: not
// into a drive, an image or the emulator's files.
RemovedMachine RemoveMachine(const QString& name);

}  // namespace bootdeck
