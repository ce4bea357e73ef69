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

// MS-DOS and Novell DOS: c:\autoexec.bat and c:\config.sys.
LiveFiles StandardLiveFiles();

// FreeDOS reads c:\fdconfig.sys when it exists and then ignores c:\config.sys; its own shell
// line runs c:\fdauto.bat, so that file is live when it exists, else c:\autoexec.bat. Throws
// DosError when drive C cannot be examined (a missing file is no error).
LiveFiles FreedosLiveFiles(const DosFiles& files);

// The shell start files that CONFIG lines name: the /P= path of each SHELL= and SHELLHIGH=
// line, also behind FreeDOS's prefixes (!, ? and digits), in order and each once. A /P
// without a file names none: the shell then runs its default.
QStringList ShellStartFiles(const QStringList& configLines);

// ShellStartFiles of a CONFIG file. Throws DosError as reading the file does.
QStringList ShellStartFilesOf(const Machine& machine, const QString& configPath);

}  // namespace bootdeck
