#pragma once

#include <QString>
#include <QStringList>

#include "core/system/MachineConfig.h"

namespace bootdeck {

// The restart command: $BOOTDECK_RESTART, else Restart= of bootdeck.conf; empty when neither
// is set (the emulator's own command line then starts the machine, where it has one).
QString MachineRestartCommand(const MachineConfig& config);

// The configuration files the machine's emulator reads when the restart starts it, in the
// order it reads them (a later one's key wins), as absolute host paths; nothing without
// Emulator= or for qemu.
// - The DOSBox family: the -conf (or --conf) files of the restart command, in their order; the
//   emulator's own command line, or a restart command that names none, gives EmulatorConfig=
//   alone. dosbox-staging reads its primary configuration before them
//   ($XDG_CONFIG_HOME/dosbox/dosbox-staging.conf, ~/.config when XDG_CONFIG_HOME is not set),
//   unless the command has --noprimaryconf.
// - 86Box: the 86box.cfg of EmulatorConfig= (in the folder it names, or the file itself).
// - PCem: EmulatorConfig=.
// A path of the restart command is read as bootdeck.conf's paths are (MachineHostPath).
QStringList EmulatorLayers(const MachineConfig& config, const QString& machineDirectory);

// dosbox-staging's primary configuration, which it reads first where it is there.
QString StagingPrimaryConfig();

}  // namespace bootdeck
