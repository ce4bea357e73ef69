// How many mtools processes a Use on a disk image starts, and what a kill at each step of its
// writes leaves: stand-ins for the mtools commands, first on PATH, log each run and hand
// over to the real ones; one of them may kill Bootdeck first.

#include <gtest/gtest.h>

#include <QFile>
#include <QMap>
#include <QProcess>
#include <QThread>

#include "support/CaseNames.h"
#include "support/DiskImages.h"
#include "support/MtoolsStandIns.h"
#include "support/TempMachine.h"

namespace bootdeck {
namespace {

using ::bootdeck::testing::DriveCKind;
using ::bootdeck::testing::PrintTo;

// The runs counted by tool.
QMap<QString, int> RunsByTool(const QStringList& runs) {
  QMap<QString, int> byTool;
  for (const QString& run : runs) ++byTool[run.section(u' ', 0, 0)];
  return byTool;
}

// The machine of both tests: preset 2 is a pair in C:\CFG, the live pair is another.
void MakeUseMachine(const testing::TempMachine& m) {
  m.PutNetworkMachine();
  for (int i = 0; i < 6; ++i) m.Put(QString("C:\\FILE%1.TXT").arg(i), "x\r\n");
}

struct Case {
  const char* name;
  DriveCKind kind;
};

class ImageUseRuns : public ::testing::TestWithParam<Case> {};

TEST_P(ImageUseRuns, AUseStartsFewMtoolsRuns) {
  testing::TempMachine m(GetParam().kind);
  MakeUseMachine(m);
  const testing::MtoolsStandIns standIns;
  int code = -1;
  QString errors;
  standIns.Run(m.Root(), {"use", "2", "--yes"}, &code, &errors);
  ASSERT_EQ(code, 0) << errors.toStdString();

  const QMap<QString, int> runs = RunsByTool(standIns.Runs());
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
    testing::MtoolsKill kill;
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
    const testing::MtoolsStandIns standIns(moment.kill);
    int code = -1;
    QString errors;
    ASSERT_EQ(standIns.Run(m.Root(), {"use", "2", "--yes"}, &code, &errors), QProcess::CrashExit)
        << errors.toStdString();
    // The stand-in goes on after Bootdeck's end.
    for (int waited = 0; !QFile::exists(standIns.Done()) && waited < 30000; waited += 10) {
      QThread::msleep(10);
    }
    ASSERT_TRUE(QFile::exists(standIns.Done()));

    const testing::MtoolsStandIns plain;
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
