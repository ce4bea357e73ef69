#pragma once

#include <QString>
#include <QStringList>

#include "core/dos/DosFiles.h"

namespace bootdeck {

// The start-up files that DOS reads at the next boot, spelled in lower case as the Overwrite
// questions name them.
struct LiveFiles {
  QString autoexec;
  QString config;
};

// The names of the two pairs in the root of drive C, as DOS lists them: the standard pair that
// every DOS boots from, and FreeDOS's own, which it reads first.
inline const LiveFiles kStandardLiveNames{QStringLiteral("AUTOEXEC.BAT"),
                                          QStringLiteral("CONFIG.SYS")};
inline const LiveFiles kFreedosLiveNames{QStringLiteral("FDAUTO.BAT"),
                                         QStringLiteral("FDCONFIG.SYS")};
// DR-DOS's own pair: DCONFIG.SYS, which it reads instead of CONFIG.SYS where it exists, and
// AUTODOS7.BAT, which DR-DOS 7.02 and later set up to run through SHELL's /P:.
inline const LiveFiles kDrdosLiveNames{QStringLiteral("AUTODOS7.BAT"),
                                       QStringLiteral("DCONFIG.SYS")};

// MS-DOS, Novell DOS, PC DOS and Windows 9x: c:\autoexec.bat and c:\config.sys.
LiveFiles StandardLiveFiles();

// "c:\autoexec.bat": a live file's path as the Overwrite questions name it, for a file on the
// boot drive ("C:\AUTODOS7.BAT" or a bare name, which DOS looks for in the root).
QString LivePath(const QString& path);

// FreeDOS reads c:\fdconfig.sys when it exists and then ignores c:\config.sys; its own shell
// line runs c:\fdauto.bat, so that file is live when it exists, else c:\autoexec.bat. Throws
// DosError when drive C cannot be examined (a missing file is no error).
LiveFiles FreedosLiveFiles(const DosFiles& files);

// How a shell line names its start file: FreeDOS's FreeCOM takes /P=FILE, DR-DOS's
// COMMAND.COM /P:FILE (and /P=FILE too).
enum class ShellSyntax { kFreedos, kDrdos };

// The shell start files that CONFIG lines name: the /P= (or /P:) path of each SHELL= and
// SHELLHIGH= line, also behind the prefixes (!, ? and digits), in order and each once. A /P
// without a file names none: the shell then runs its default.
QStringList ShellStartFiles(const QStringList& configLines,
                            ShellSyntax syntax = ShellSyntax::kFreedos);

// ShellStartFiles of a CONFIG file. Throws DosError as reading the file does.
QStringList ShellStartFilesOf(const Machine& machine, const QString& configPath);

}  // namespace bootdeck
