#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "core/emulators/Emulator.h"

namespace bootdeck {

// What an emulator's own file says about the DOS machine it runs: its disks and the file and
// folder it is started with. It is read, never written, here.

struct EmulatorDisk {
  // C for the first hard disk, then D, E, ... for the further disks; A for a floppy image.
  QChar letter;
  // The image file or folder, absolute (a relative one resolved as the emulator resolves it).
  QString hostPath;
};

struct EmulatorMachine {
  Emulator emulator = Emulator::kDosbox;
  // The file read, absolute: 86box.cfg (also when its folder was given), the PCem .cfg, the
  // DOSBox configuration file.
  QString configFile;
  // The folder the emulator is started in: the virtual machine's folder for 86Box, the
  // configuration file's folder for DOSBox (which resolves relative paths against it).
  QString workingFolder;
  // By letter; hard disk C first. Only the disks whose image or folder exists: a missing one
  // keeps its letter (the next disk does not become C in its place) and is named in notFound.
  QList<EmulatorDisk> disks;
  // A DOSBox [autoexec] that boots a real DOS from an image ("imgmount" and "boot"): drive C
  // is that image, and the [autoexec] is never to be written.
  bool bootsImage = false;
  // The emulator's own global configuration (the one it reads without -conf): writing it
  // changes every game.
  bool globalConfig = false;
  // What could not be found, one text each: "no hard disk in [Hard disks]",
  // "hdd_02_fn: /vm/disk2.img does not exist".
  QStringList notFound;
};

// Reads what a path names when it is an emulator's file: an 86Box virtual machine's folder
// or its 86box.cfg, a PCem machine's .cfg, a DOSBox, DOSBox-X or dosbox-staging configuration
// file. The kind is told by the content, not the name. Nothing for any other path (a disk
// image, a folder of DOS files, a machine directory).
std::optional<EmulatorMachine> ReadEmulatorMachine(const QString& path);

}  // namespace bootdeck
