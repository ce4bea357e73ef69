#pragma once

#include <QString>

namespace bootdeck {

class Machine;

// Editor commands the user has allowed on this host. The settings file lives on a drive that
// DOS programs, shared disks and downloaded images can write, so an Editor value found there
// runs only once the user has confirmed it here. The list is the file "confirmed-editors" in
// the machine directory, beside dosdevices/ and never on a drive: one command per line.
//
// "NotePad.Exe" (any case), the default that stands for the desktop's own editor, is always
// allowed.
bool IsEditorConfirmed(const Machine& machine, const QString& command);

// Adds a command to the list. False when it could not be recorded (a command that holds a
// line break, or a machine directory that cannot be written).
bool ConfirmEditor(const Machine& machine, const QString& command);

}  // namespace bootdeck
