// How many mtools processes the check of a preset starts on a disk image, when its CONFIG
// draws a menu that hands on to other files (CHAIN=) and when it draws none: stand-ins for
// the mtools commands, first on PATH, write each run (tool and arguments) to a log and hand
// over to the real ones.

#include <gtest/gtest.h>

#include "support/CaseNames.h"
#include "support/MtoolsStandIns.h"
#include "support/TempMachine.h"

namespace bootdeck {
namespace {

using ::bootdeck::testing::DriveCKind;
using ::bootdeck::testing::PrintTo;

// The runs that list the folder C:\SETS.
qsizetype ListingsOfSets(const QStringList& runs) {
  qsizetype listings = 0;
  for (const QString& run : runs) {
    if (run.startsWith(u"mdir ") && run.contains(u"SETS", Qt::CaseInsensitive)) ++listings;
  }
  return listings;
}

struct Case {
  const char* name;
  DriveCKind kind;
};

class ImageCheckRuns : public ::testing::TestWithParam<Case> {};

// Preset 3 is a Novell DOS menu whose two choices chain to files of one folder, which the
// check reads through the drive: the folder is listed once, for those reads and the look for
// missing files alike, and each chained file is read once. Preset 2 draws no menu and
// follows nothing.
TEST_P(ImageCheckRuns, ChainedFilesReuseTheDrivesListing) {
  testing::TempMachine m(GetParam().kind);
  m.Put("C:\\AUTOEXEC.BAT", "@ECHO OFF\r\n");
  m.Put("C:\\CONFIG.SYS", "FILES=30\r\n");
  m.Put("C:\\CFG\\NET.BAT", "@ECHO OFF\r\n");
  m.Put("C:\\CFG\\NET.SYS", "FILES=60\r\n");
  m.Put("C:\\CFG\\MENU.SYS",
        "SWITCH A, B\r\n:A\r\nCHAIN=C:\\SETS\\A.SYS\r\n:B\r\nCHAIN=C:\\SETS\\B.SYS\r\n");
  m.Put("C:\\SETS\\A.SYS", "FILES=40\r\nSHELL=C:\\COMMAND.COM C:\\\r\n");
  m.Put("C:\\SETS\\B.SYS", "FILES=50\r\n");
  m.Put("C:\\COMMAND.COM", "x");
  m.PutIni(
      "[Button 2]\r\nLabel=&2 Net\r\nAutoexec=C:\\CFG\\NET.BAT\r\nConfig=C:\\CFG\\NET.SYS\r\n"
      "[Button 3]\r\nLabel=&3 Menu\r\nAutoexec=C:\\CFG\\NET.BAT\r\nConfig=C:\\CFG\\MENU.SYS\r\n");
  const testing::MtoolsStandIns standIns;
  int code = -1;

  standIns.Run(m.Root(), {"check", "3"}, &code);
  const QStringList menu = standIns.Runs();
  // The SHELL= of the chained A.SYS, without /P, is found: the file was read.
  EXPECT_EQ(code, 1) << menu.join(u'\n').toStdString();
  EXPECT_EQ(ListingsOfSets(menu), 1) << menu.join(u'\n').toStdString();

  standIns.Run(m.Root(), {"check", "2"}, &code);
  const QStringList plain = standIns.Runs();
  EXPECT_EQ(code, 0) << plain.join(u'\n').toStdString();
  EXPECT_EQ(ListingsOfSets(plain), 0) << plain.join(u'\n').toStdString();
  for (const char* file : {"::/SETS/A.SYS", "::/SETS/B.SYS"}) {
    EXPECT_EQ(menu.filter(QString::fromLatin1(file)).size(), 1) << file << "\n"
                                                                << menu.join(u'\n').toStdString();
  }
  // Without a menu nothing is added: at most the menu's runs but its reads and the listing
  // of C:\SETS (the two files may come in one run; the first run of a new machine may start a
  // few of its own).
  const qsizetype ofSets = menu.filter(QStringLiteral("::/SETS/"), Qt::CaseInsensitive).size();
  EXPECT_LE(plain.size(), menu.size() - ofSets) << "menu:\n"
                                                << menu.join(u'\n').toStdString() << "\nwithout:\n"
                                                << plain.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Kinds, ImageCheckRuns,
                         ::testing::Values(Case{"Floppy", DriveCKind::kFloppyImage},
                                           Case{"Fat32", DriveCKind::kFat32Image}),
                         ::bootdeck::testing::CaseName());

}  // namespace
}  // namespace bootdeck
