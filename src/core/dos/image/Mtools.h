#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include "core/dos/DosError.h"

namespace bootdeck {

// One run of an mtools command ("mdir", "mcopy", ...) with its arguments.
struct MtoolsCall {
  QString tool;
  QStringList arguments;
};

struct MtoolsOutcome {
  QString tool;
  bool started = false;
  // Why the tool did not start, as the system said it (empty once it started).
  QString startError;
  int exitCode = -1;
  QByteArray output;
  QByteArray errors;
  bool Succeeded() const { return started && exitCode == 0; }
};

// The -i argument that names the FAT volume at offset inside an image file.
QString MtoolsImageArgument(const QString& imagePath, qint64 offset);

// Runs each call as its own process, all at once, and returns when every one has ended. No
// shell runs; the processes read nothing (standard input is empty) and get a configuration of
// their own, so the user's mtools settings change neither their names nor their output.
QList<MtoolsOutcome> RunMtools(const QList<MtoolsCall>& calls);
MtoolsOutcome RunMtools(const MtoolsCall& call);

// A path in the private folder that nothing uses yet, for a file or folder that mtools
// copies to or from; the caller removes what it made there.
QString MtoolsScratchPath();

// The DOS error number of a failed mtools run, from what it wrote on standard error: 61 for
// a full disk or root directory, 75 for a refused access, 53 for a missing name, 57 else.
DosErrorNumber DosErrorOfMtools(const MtoolsOutcome& outcome);

}  // namespace bootdeck
