#pragma once

#include <QByteArray>
#include <QChar>
#include <QList>
#include <QString>

#include "core/emulators/ConfigText.h"

namespace bootdeck {

// The commands of a DOSBox configuration file's [autoexec] that decide its drives: the
// MOUNT and IMGMOUNT lines, the BOOT lines and the lines that change to a drive ("c:"), each
// with its line in the file, so that a writer can keep them and put its own lines after them.

// One command line as DOSBox's shell splits it: the command word (lower case, without a
// leading "@", a folder or a .COM/.EXE ending: "Z:\MOUNT.COM" is "mount") and its arguments,
// split at blanks, a double-quoted argument kept whole without its quotes.
struct AutoexecCommand {
  int line = 0;
  QByteArray word;
  QList<QByteArray> arguments;
};

struct AutoexecMount {
  int line = 0;
  bool image = false;    // IMGMOUNT (a disk or CD image), else MOUNT (a host folder)
  bool unmount = false;  // "-u": the drive is taken away again
  // The drive as written, upper case: a letter, or for IMGMOUNT a BIOS disk number ('0' and
  // '1' the floppies, '2' and '3' the hard disks); a null QChar when the line names none.
  QChar drive;
  // The host paths as written (quotes removed), not resolved: one folder for MOUNT, one image
  // or several (floppies to swap) for IMGMOUNT.
  QList<QByteArray> paths;
  // "-t": the drive's type as written, lower case ("dir", "cdrom", "floppy", "hdd", "iso",
  // "overlay"); empty when not given.
  QByteArray type;
};

struct DosboxAutoexec {
  // The [autoexec] section; nothing when the file has none. DOSBox runs the lines of a second
  // [autoexec] of the same file after those of the first, and so are they read here; this is
  // the first.
  std::optional<ConfigText::Section> section;
  // Every command line of the section, comments and blank lines left out.
  QList<AutoexecCommand> commands;
  QList<AutoexecMount> mounts;
  // The lines that run BOOT.
  QList<int> boots;
  // The lines that change to a drive ("c:", "@D:"), with the drive's letter.
  struct DriveChange {
    int line = 0;
    QChar letter;
  };
  QList<DriveChange> driveChanges;
};

// Splits one line of a DOSBox shell command as DOSBox does; nothing for a line that holds no
// command.
std::optional<AutoexecCommand> SplitAutoexecCommand(int line, QByteArrayView text);

// The host path a MOUNT or IMGMOUNT path names, as DOSBox resolves it: a leading "~" is the
// home folder, a relative path lies in `folder` (the one DOSBox runs in), "." and ".." are
// cleaned away.
QString DosboxHostPath(QByteArrayView written, const QString& folder);

// Reads the [autoexec] section of a DOSBox, DOSBox-X or dosbox-staging configuration file
// (comment lines start with "#" or "%", as DOSBox skips them in every section).
DosboxAutoexec ReadDosboxAutoexec(const ConfigText& text);

// The characters that start a comment line in a DOSBox configuration file.
inline constexpr char kDosboxCommentStarts[] = "#%";

}  // namespace bootdeck
