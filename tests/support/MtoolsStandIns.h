#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace bootdeck::testing {

// With a kill set, the stand-in of that tool kills Bootdeck (its parent) with SIGKILL at its
// nth run on a ~BD temporary, then runs the real tool or not, and says when it is done.
struct MtoolsKill {
  const char* tool = nullptr;
  int nth = 0;
  bool toolRuns = false;
};

// Stand-ins for the mtools commands in a folder of their own, put first on PATH for the
// program a test starts: each logs its run (the tool and its arguments, one line) and runs
// the real tool.
class MtoolsStandIns {
 public:
  explicit MtoolsStandIns(const MtoolsKill& kill = {});

  // Runs bootdeck on machine with the stand-ins; the log starts empty for each run.
  QProcess::ExitStatus Run(const QString& machine, const QStringList& command, int* code,
                           QString* errors = nullptr) const;
  // The runs of the last Run, one a line: "mdir -i IMAGE@@OFFSET ::/SETS".
  QStringList Runs() const;
  // Exists once a kill's stand-in has finished.
  QString Done() const { return dir_.filePath("done"); }

 private:
  QString Log() const { return dir_.filePath("runs.log"); }
  QTemporaryDir dir_;
};

}  // namespace bootdeck::testing
