#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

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

// Throws DosError 71 when mtools could not be started, saying so on standard error the first
// time in the program's run; the text is kept for the user interface (MtoolsMissingNotice).
// It tells a tool that is not installed from one that is but could not start (the process
// at its limit of open files or processes, say), and names the tool and the reason.
void RequireMtoolsStarted(const MtoolsOutcome& outcome);

// The text that says mtools is missing, once: empty until an image drive needed mtools and
// found it missing, and empty again after it has been taken.
QString TakeMtoolsMissingNotice();
// Makes the next missing mtools told again, as at the start of the program (for tests, which
// run many starts in one process).
void ForgetMtoolsMissing();

// The DOS error number of a failed mtools run, from what it wrote on standard error: 61 for
// a full disk or root directory, 75 for a refused access, 53 for a missing name, 57 else.
int DosErrorOfMtools(const MtoolsOutcome& outcome);

}  // namespace bootdeck
