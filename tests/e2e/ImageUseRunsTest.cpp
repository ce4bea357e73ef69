// How many mtools processes a Use on a disk image starts: stand-ins for the mtools commands,
// first on PATH, write their name to a log and hand over to the real ones.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "support/CaseNames.h"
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

struct Case {
  const char* name;
  DriveCKind kind;
};

class ImageUseRuns : public ::testing::TestWithParam<Case> {};

TEST_P(ImageUseRuns, AUseStartsFewMtoolsRuns) {
  testing::TempMachine m(GetParam().kind);
  m.Put("C:\\AUTOEXEC.BAT", "@ECHO OFF\r\n");
  m.Put("C:\\CONFIG.SYS", "FILES=30\r\n");
  m.Put("C:\\CFG\\NET.BAT", "NET START\r\n");
  m.Put("C:\\CFG\\NET.SYS", "FILES=60\r\n");
  for (int i = 0; i < 6; ++i) m.Put(QString("C:\\FILE%1.TXT").arg(i), "x\r\n");
  m.PutIni(
      "[Button 2]\r\nLabel=&2 Net\r\nAutoexec=C:\\CFG\\NET.BAT\r\nConfig=C:\\CFG\\NET.SYS\r\n"
      "Description=Network\r\n");

  const QTemporaryDir standIns;
  const QString log = standIns.filePath("runs.log");
  for (const char* tool : {"mattrib", "mcopy", "mdel", "mdir", "mmd", "mmove", "mren", "mtype"}) {
    const QString real = QStandardPaths::findExecutable(tool);
    if (real.isEmpty()) continue;
    QFile script(standIns.filePath(tool));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\necho " + QByteArray(tool) + " >> '" + log.toUtf8() + "'\nexec '" +
                 real.toUtf8() + "' \"$@\"\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  QProcess use;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("BOOTDECK_RESTART", "true");
  environment.insert("PATH", standIns.path() + ':' + environment.value("PATH"));
  environment.remove("OS");
  use.setProcessEnvironment(environment);
  use.start(BOOTDECK_EXECUTABLE, {"--machine", m.Root(), "use", "2", "--yes"});
  use.closeWriteChannel();
  ASSERT_TRUE(use.waitForFinished(60000));
  ASSERT_EQ(use.exitCode(), 0) << use.readAllStandardError().toStdString();

  const QMap<QString, int> runs = RunsByTool(log);
  int total = 0;
  QString seen;
  for (auto run = runs.cbegin(); run != runs.cend(); ++run) {
    total += run.value();
    seen += QString(" %1 %2").arg(run.value()).arg(run.key());
  }
  EXPECT_LE(total, 13) << seen.toStdString();
  EXPECT_EQ(m.Get("C:\\AUTOEXEC.BAT"), "NET START\r\n");
  EXPECT_EQ(m.Get("C:\\CONFIG.SYS"), "FILES=60\r\n");
  EXPECT_EQ(m.FsckProblems(), QString());
}

INSTANTIATE_TEST_SUITE_P(Kinds, ImageUseRuns,
                         ::testing::Values(Case{"Floppy", DriveCKind::kFloppyImage},
                                           Case{"Fat32", DriveCKind::kFat32Image}),
                         ::bootdeck::testing::CaseName());

}  // namespace
}  // namespace bootdeck
