#pragma once

#include <QString>
#include <QStringList>

#include "core/dos/TextFile.h"

namespace bootdeck {

// The AUTOEXEC-type file of a generated menu: an opening that jumps by the CONFIG variable
// that DOS sets at boot, one branch per menu item that copies the item's AUTOEXEC file over
// the work copy, and an ending that runs the work copy. A batch file started by name does
// not return, so the work copy's commands finish the boot.
class BatchMenuWriter {
 public:
  BatchMenuWriter(TextFileWriter& file, const QString& outputDirectory);

  // "@Echo Off", the jump lines and an empty line.
  void WriteOpening(const QStringList& jumps);
  // The label line, the comment line, the Copy line unless autoexec is "(None)",
  // "GoTo AutoExec" and an empty line.
  void WriteBranch(const QString& label, const QString& comment, const QString& autoexec);
  // ":AutoExec" and "@" with the work copy's path.
  void WriteEnding();

 private:
  TextFileWriter& file_;
  QString workCopy_;
};

}  // namespace bootdeck
