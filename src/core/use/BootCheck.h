#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

#include "core/dos/DosFiles.h"
#include "core/dos/DosKind.h"

namespace bootdeck {

// A file that a boot would load, as its line names it, and the DOS paths that may be it.
struct BootFile {
  QString path;            // the DOS path shown to the user
  QStringList candidates;  // a program without extension is any of .COM, .EXE and .BAT
};

// Whether a line holds a %NAME% (no blank inside) or a batch parameter %0 to %9: its paths are
// known only at boot, and the check passes it over.
bool HoldsVariable(QStringView line);

// A path as DOS finds it at boot: one without a drive is on the boot drive C, one without a
// directory in its root.
QString OnBootDrive(const QString& path);

// The files a CONFIG file loads: the targets of DEVICE=, DEVICEHIGH=, INSTALL=,
// INSTALLHIGH=, SHELL=, SHELLHIGH= and CHAIN=, also inside menu blocks and after the Novell
// DOS "?" and FreeDOS "n?" and "!" prefixes. A bare name is looked for in the root of drive
// C, as DOS does.
QList<BootFile> ConfigBootFiles(const QByteArray& configText);

// The programs an AUTOEXEC file starts by an explicit path (also after LOADHIGH, LH and
// CALL). Bare names are found through PATH at boot and are not listed; nor are REM and ";"
// lines, labels, lines holding a %VARIABLE%, commands after IF EXIST, and the work copy
// C$AutoEx.Bat that a multi-configuration AUTOEXEC makes at boot.
QList<BootFile> AutoexecBootFiles(const QByteArray& autoexecText);

// The files the pair would load that are missing on the machine, CONFIG's first, then the
// startFiles (other batch files the boot runs: a FreeDOS shell's /P= file), then AUTOEXEC's,
// each once. Paths on a drive the machine does not have are drives made at boot (a CD-ROM, a
// RAM disk) and count as present. On Windows 9x, IO.SYS loads HIMEM.SYS, IFSHLP.SYS and
// SETVER.EXE from C:\WINDOWS before it reads CONFIG.SYS: a line that loads one of them again
// from where it is missing does no harm while the Windows folder has it.
QStringList MissingBootFiles(const DosFiles& files, const QByteArray& configText,
                             const QByteArray& autoexecText,
                             const QStringList& startFiles = QStringList(),
                             DosKind kind = DosKind::kMsdos);

// The files that this kind's DOS loads before it reads CONFIG, whatever CONFIG says, as DOS
// paths: Windows 9x's IO.SYS loads C:\WINDOWS\HIMEM.SYS, IFSHLP.SYS and SETVER.EXE (and sets
// DOS=HIGH itself); the other kinds load none.
QStringList LoadedBeforeConfig(DosKind kind);

// "These files are missing on the DOS machine:", then one path a line.
QString MissingFilesText(const QStringList& missing);

}  // namespace bootdeck
