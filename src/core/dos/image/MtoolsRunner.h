#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "core/dos/image/Mtools.h"

namespace bootdeck {

// The mtools of one machine's image drives: it starts the tools (in the program's private
// folder, with their own configuration and environment, see Mtools.h), names the file that
// they are given, and turns their failures into DOS errors. It also remembers whether mtools
// was found missing, so that the machine says so once, and keeps the text for the user
// interface until it is taken.
class MtoolsRunner {
 public:
  QList<MtoolsOutcome> Run(const QList<MtoolsCall>& calls) const { return RunMtools(calls); }
  MtoolsOutcome Run(const MtoolsCall& call) const { return RunMtools(call); }

  // The -i argument for the FAT volume at offset inside the image file at imagePath: the one
  // place that says which file mtools reads and writes.
  QString ImageArgument(const QString& imagePath, qint64 offset) const;

  // How mtools names a folder of the volume ("::/A/B/") and an entry in it.
  static QString FolderArgument(const QStringList& folder);
  static QString EntryArgument(const QStringList& folder, const QString& name);

  // A path in the private folder that nothing uses yet (see MtoolsScratchPath).
  QString ScratchPath() const { return MtoolsScratchPath(); }

  // Throws DosError 71 when mtools could not be started, saying so on standard error the
  // first time for this runner; the text is kept for TakeMissingNotice. It tells a tool that
  // is not installed from one that is but could not start (the process at its limit of open
  // files or processes, say), and names the tool and the reason.
  void RequireStarted(const MtoolsOutcome& outcome);

  // Throws the DOS error of a failed run (see DosErrorOfMtools); whenMissing stands for
  // "not found", whose meaning depends on what the run looked for.
  [[noreturn]] void ThrowFailed(const MtoolsOutcome& outcome, DosErrorNumber whenMissing);

  // The text that says mtools is missing, once: empty until a run found mtools missing, and
  // empty again after it has been taken.
  QString TakeMissingNotice();

 private:
  bool missingTold_ = false;
  QString missingNotice_;
};

}  // namespace bootdeck
