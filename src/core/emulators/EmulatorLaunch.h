#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "core/emulators/Emulator.h"

namespace bootdeck {

// How a machine's emulator is started on the machine's own file, the same way wherever the
// program starts it (the restart after Bootdeck's end, use --once).
struct EmulatorLaunch {
  QString program;  // a path, or a name looked for on PATH
  QStringList arguments;
  // The emulator runs there: DOSBox reads the relative paths of its [autoexec] against it.
  QString workingFolder;
  // What a running copy names on its command line (see RunningEmulator): the configuration
  // file, and 86Box's virtual machine folder.
  QStringList files;
};

// The emulator's own command line on configuration, an absolute host path: 86Box
// "--vmpath DIR" in DIR (the folder of the 86box.cfg, or the folder given), PCem "--config
// FILE", the DOSBox family "-conf FILE" in the file's folder. Nothing for qemu, whose
// command line is the user's own (Restart=), and for an empty configuration.
std::optional<EmulatorLaunch> BuiltInLaunch(Emulator emulator, const QString& configuration,
                                            const QString& program);

// The names a running copy of the emulator goes by: its programs, and the one given.
QStringList RunningProgramNames(Emulator emulator, const QString& program);

}  // namespace bootdeck
