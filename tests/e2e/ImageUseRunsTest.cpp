// How many mtools processes a Use on a disk image starts, and what a kill at each step of its
// writes leaves: stand-ins for the mtools commands, first on PATH, write their name to a log
// and hand over to the real ones; one of them may kill Bootdeck first.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include "support/CaseNames.h"
#include "support/DiskImages.h"
#include "support/TempMachine.h"

namespace bootdeck {
namespace {

using ::bootdeck::testing::DriveCKind;
using ::bootdeck::testing::PrintTo;

// The runs counted, by tool, from the stand-ins' log.
QMap<QString, int> RunsByTool(const QString& log) {
  QFile file(log);
  QMap<QString, int> runs;
  if (!file.open(QIODevice::ReadOnly)) return runs;
  for (const QByteArray& line : file.readAll().split('\n')) {
    if (!line.isEmpty()) ++runs[QString::fromUtf8(line)];
  }
  return runs;
}

// Stand-ins for the mtools commands in a folder of their own. With a kill set, the stand-in
// of that tool kills Bootdeck (its parent) with SIGKILL at its nth run on a ~BD temporary,
// then runs the real tool or not, and says when it is done.
struct Kill {
  const char* tool = nullptr;
  int nth = 0;
  bool toolRuns = false;
};

class StandIns {
 public:
  explicit StandIns(const Kill& kill = {}) {
    for (const char* tool : {"mattrib", "mcopy", "mdel", "mdir", "mmd", "mmove", "mren", "mtype"}) {
      const QString real = QStandardPaths::findExecutable(tool);
      if (real.isEmpty()) continue;
      QByteArray text = "#!/bin/sh\necho " + QByteArray(tool) + " >> '" + Log().toUtf8() + "'\n";
      if (kill.tool != nullptr && qstrcmp(kill.tool, tool) == 0) {
        const QByteArray hits = "'" + dir_.filePath("hits").toUtf8() + "'";
        text += "case \"$*\" in *'~BD'*.TMP*) echo >> " + hits + "\n  if [ $(wc -l < " + hits +
                ") -eq " + QByteArray::number(kill.nth) + " ]; then\n    kill -9 $PPID\n";
        if (kill.toolRuns) text += "    '" + real.toUtf8() + "' \"$@\"\n";
        text += "    echo > '" + Done().toUtf8() + "'\n    exit 1\n  fi;;\nesac\n";
      }
      text += "exec '" + real.toUtf8() + "' \"$@\"\n";
      QFile script(dir_.filePath(tool));
      EXPECT_TRUE(script.open(QIODevice::WriteOnly));
      script.write(text);
      script.close();
      script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
  }
  QString Log() const { return dir_.filePath("runs.log"); }
  QString Done() const { return dir_.filePath("done"); }

  // Runs bootdeck with the stand-ins first on PATH.
  QProcess::ExitStatus Run(const QString& machine, const QStringList& command, int* code,
                           QString* errors) const {
    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("BOOTDECK_RESTART", "true");
    environment.insert("PATH", dir_.path() + ':' + environment.value("PATH"));
    environment.remove("OS");
    run.setProcessEnvironment(environment);
    run.start(BOOTDECK_EXECUTABLE, QStringList{"--machine", machine} + command);
    run.closeWriteChannel();
    EXPECT_TRUE(run.waitForFinished(60000));
    *code = run.exitCode();
    *errors = QString::fromUtf8(run.readAllStandardError());
    return run.exitStatus();
  }

 private:
  QTemporaryDir dir_;
};

// The machine of both tests: preset 2 is a pair in C:\CFG, the live pair is another.
void MakeUseMachine(const testing::TempMachine& m) {
  m.Put("C:\\AUTOEXEC.BAT", "@ECHO OFF\r\n");
  m.Put("C:\\CONFIG.SYS", "FILES=30\r\n");
  m.Put("C:\\CFG\\NET.BAT", "NET START\r\n");
  m.Put("C:\\CFG\\NET.SYS", "FILES=60\r\n");
  for (int i = 0; i < 6; ++i) m.Put(QString("C:\\FILE%1.TXT").arg(i), "x\r\n");
  m.PutIni(
      "[Button 2]\r\nLabel=&2 Net\r\nAutoexec=C:\\CFG\\NET.BAT\r\nConfig=C:\\CFG\\NET.SYS\r\n"
      "Description=Network\r\n");
}

struct Case {
  const char* name;
  DriveCKind kind;
};

class ImageUseRuns : public ::testing::TestWithParam<Case> {};

TEST_P(ImageUseRuns, AUseStartsFewMtoolsRuns) {
  testing::TempMachine m(GetParam().kind);
  MakeUseMachine(m);
  const StandIns standIns;
  int code = -1;
  QString errors;
  standIns.Run(m.Root(), {"use", "2", "--yes"}, &code, &errors);
  ASSERT_EQ(code, 0) << errors.toStdString();

  const QMap<QString, int> runs = RunsByTool(standIns.Log());
  int total = 0;
  QString seen;
  for (auto run = runs.cbegin(); run != runs.cend(); ++run) {
    total += run.value();
    seen += QString(" %1 %2").arg(run.value()).arg(run.key());
  }
  EXPECT_LE(total, 11) << seen.toStdString();
  EXPECT_EQ(m.Get("C:\\AUTOEXEC.BAT"), "NET START\r\n");
  EXPECT_EQ(m.Get("C:\\CONFIG.SYS"), "FILES=60\r\n");
  EXPECT_EQ(m.FsckProblems(), QString());
}

// A kill at each step of the writes: whatever it leaves, the next look (a command that only
// reads) leaves each live file old or new, no temporary and a clean FAT, and the next Use
// works.
TEST_P(ImageUseRuns, AKillAtAnyStepOfTheWritesLeavesEachLiveFileOldOrNew) {
  const struct {
    const char* moment;
    Kill kill;
  } moments[] = {
      {"the first file's copy, which still ends", {"mcopy", 1, true}},
      {"before the first file's copy", {"mcopy", 1, false}},
      {"the first file's move, which still ends", {"mmove", 1, true}},
      {"before the first file's move", {"mmove", 1, false}},
      {"the second file's copy, which still ends", {"mcopy", 2, true}},
      {"the second file's move, which still ends", {"mmove", 2, true}},
      {"before the second file's move", {"mmove", 2, false}},
  };
  for (const auto& moment : moments) {
    SCOPED_TRACE(moment.moment);
    testing::TempMachine m(GetParam().kind);
    MakeUseMachine(m);
    const StandIns standIns(moment.kill);
    int code = -1;
    QString errors;
    ASSERT_EQ(standIns.Run(m.Root(), {"use", "2", "--yes"}, &code, &errors), QProcess::CrashExit)
        << errors.toStdString();
    // The stand-in goes on after Bootdeck's end.
    for (int waited = 0; !QFile::exists(standIns.Done()) && waited < 30000; waited += 10) {
      QThread::msleep(10);
    }
    ASSERT_TRUE(QFile::exists(standIns.Done()));

    const StandIns plain;
    plain.Run(m.Root(), {"diff", "2"}, &code, &errors);
    EXPECT_TRUE(code == 0 || code == 1) << errors.toStdString();
    for (const QString& name : testing::NamesInImage(m.ImagePath(), 0, "::/")) {
      EXPECT_FALSE(name.startsWith("~BD")) << name.toStdString();
    }
    EXPECT_EQ(m.FsckProblems(), QString());
    const QByteArray autoexec = m.Get("C:\\AUTOEXEC.BAT");
    const QByteArray config = m.Get("C:\\CONFIG.SYS");
    EXPECT_TRUE(autoexec == "@ECHO OFF\r\n" || autoexec == "NET START\r\n") << autoexec.data();
    EXPECT_TRUE(config == "FILES=30\r\n" || config == "FILES=60\r\n") << config.data();

    plain.Run(m.Root(), {"use", "2", "--yes"}, &code, &errors);
    EXPECT_EQ(code, 0) << errors.toStdString();
    EXPECT_EQ(m.Get("C:\\AUTOEXEC.BAT"), "NET START\r\n");
    EXPECT_EQ(m.Get("C:\\CONFIG.SYS"), "FILES=60\r\n");
    EXPECT_EQ(m.FsckProblems(), QString());
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, ImageUseRuns,
                         ::testing::Values(Case{"Floppy", DriveCKind::kFloppyImage},
                                           Case{"Fat32", DriveCKind::kFat32Image}),
                         ::bootdeck::testing::CaseName());

}  // namespace
}  // namespace bootdeck
