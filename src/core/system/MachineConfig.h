#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

#include "core/dos/DosKind.h"
#include "core/emulators/Emulator.h"

namespace bootdeck {

// The machine's own settings on the host side, in bootdeck.conf beside dosdevices/ (never
// on a drive, written only by "bootdeck machines add", which makes it):
//   [Machine]
//   Name=Living-room PC
//   Restart=systemctl reboot
//   DosVersion=6.22
//   Os=MSDOS            (or NWDOS, FREEDOS, DRDOS, PCDOS or WIN9X)
//   AllowLinksTo=/mnt/games;~/dos   (host folders that links on the drives may lead into)
//   Emulator=86box      (dosbox, dosbox-x, dosbox-staging, 86box, pcem or qemu)
//   EmulatorConfig=/home/me/86box/486/86box.cfg   (the file the emulator is started with)
//   EmulatorProgram=/opt/86box/86Box   (its program, when it is not found on PATH)
// Sections and keys are read in any case, blanks around them and around values are ignored,
// and lines beginning with ";" or "#" are comments. A value given twice counts the last time.
// The environment variable of the same meaning, where set, wins over the file (HostSystem).
struct MachineConfig {
  QString name;
  QString restart;
  // "6.22", as written; only a valid version is kept.
  QString dosVersion;
  // Os=, in any case; nothing when not given.
  std::optional<DosKind> os;
  // AllowLinksTo=, its folders as written, separated by ";" (see HostSystem for "~" and
  // folders relative to the machine directory).
  QStringList allowLinksTo;
  // Emulator=, EmulatorConfig= and EmulatorProgram=: the emulator the machine runs in, the
  // file it is started with (a host path, as written) and its program.
  std::optional<Emulator> emulator;
  QString emulatorConfig;
  QString emulatorProgram;
  // MadeBy=: written by "bootdeck machines add" into the directories it makes (the mark that
  // lets "machines remove" delete Bootdeck's files there), and by nobody else.
  QString madeBy;
  // One text for each line that could not be read, "bootdeck.conf, line 3: ...", in order;
  // the line itself is ignored.
  QStringList problems;

  // Reads the file; a missing file gives an empty configuration without problems, one that
  // is no regular file or larger than 16 MiB one problem.
  static MachineConfig Read(const QString& hostPath);
  // Parses the file's text.
  static MachineConfig Parse(const QByteArray& text);
};

// A host path as bootdeck.conf writes one (AllowLinksTo=, EmulatorConfig=, EmulatorProgram=):
// "~" is the home folder, a relative path is read against the machine directory.
QString MachineHostPath(const QString& written, const QString& machineDirectory);

// Where drive C is when the machine's dosdevices/ has no entry for it: for a DOSBox machine
// (Emulator= of the DOSBox family with its EmulatorConfig=), the folder or image that file
// mounts as C:; empty for every other machine, whose first start makes its own drive_c.
QString EmulatorDriveC(const QString& machineDirectory);

// The DOS version that a text such as "6.22", "5.0" or "7" names; nothing for a text that is
// not a DOS version.
std::optional<DosVersion> ParseDosVersion(const QString& text);

}  // namespace bootdeck
