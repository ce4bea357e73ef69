#include <gtest/gtest.h>

#include "core/menus/FreedosMenu.h"
#include "core/menus/MenuTestSupport.h"
#include "support/CaseNames.h"

namespace bootdeck {
namespace {

// Cases print as their names in the test listing.
using ::bootdeck::testing::PrintTo;

using testing::CrLfLines;
using testing::kBootAutoexec;
using testing::kBootConfig;
using testing::kBootDirectory;
using testing::ScriptedUserInterface;

const QString kFrame = QStringLiteral("MENU ") + QString(40, QLatin1Char('-'));

class FreedosMenuTest : public ::testing::Test {
 protected:
  bool Build(const DefaultConfigSelection& selection, const QString& directory = kBootDirectory) {
    return BuildFreedosMenu(directory, selection, m.profile, m.tm.machine(), m.tm.ui);
  }
  QStringList ConfigLines() const { return CrLfLines(m.tm.Get(kBootConfig)); }

  testing::MenuMachine m;
};

TEST_F(FreedosMenuTest, WorkedExampleMatchesTheGoldenFilesByteForByte) {
  m.PutFreedosWorkedExample();
  const int openFiles = testing::OpenFileCount();

  EXPECT_TRUE(Build(testing::FreedosWorkedExampleList(2)));

  EXPECT_SAME(m.tm.Get(kBootAutoexec),
              testing::ReadFixture(QStringLiteral("freedos/BDAutoEx.Bat")));
  EXPECT_SAME(m.tm.Get(kBootConfig), testing::ReadFixture(QStringLiteral("freedos/BDConfig.Sys")));
  EXPECT_TRUE(m.tm.ui.boxes.isEmpty());
  EXPECT_EQ(testing::OpenFileCount(), openFiles);
}

// Preset 2 (digit 2) with the CONFIG file C:\CFG\TWO.SYS holding `file`, added to the worked
// example: the block of BDConfig.Sys that results, and the messages.
struct BlockCase {
  const char* name;
  QByteArray file;
  QStringList block;
  bool skipped;  // the "boot menu of its own" message
};

const BlockCase kBlockCases[] = {
    {"LinesTakeThePrefixBlankLinesStay",
     "  DEVICE=C:\\X.SYS\r\n\r\n \t\r\nREM note\r\nSHELL=C:\\COMMAND.COM /P=C:\\TWO.BAT",
     {"2?  DEVICE=C:\\X.SYS", "", " \t", "2?REM note", "2?SHELL=C:\\COMMAND.COM /P=C:\\TWO.BAT"},
     false},
    {"BangLosesItsMarkBeforeThePrefix",
     "!FILES=40\r\n  !LASTDRIVE=Z\r\nDEVICE=A!B.SYS\r\n",
     {"2?FILES=40", "2?LASTDRIVE=Z", "2?DEVICE=A!B.SYS"},
     false},
    // Words that only look like the menu commands are ordinary lines.
    {"MenuLookalikesAreOrdinaryLines",
     "MENUITEM=Net, Network\r\nREM MENU 1\r\nSET MENUS=2?\r\n",
     {"2?MENUITEM=Net, Network", "2?REM MENU 1", "2?SET MENUS=2?"},
     false},
    {"EmptyFileStillOffersItsDigit", "", {"2?REM"}, false},
    {"OnlyBlankLinesStillOfferItsDigit", "\r\n\r\n", {"", "", "2?REM"}, false},
    {"MenuLineSkipsTheFile", "FILES=20\r\nMENU Pick one\r\n", {"2?REM"}, true},
    {"BareMenuLineSkipsTheFile", "FILES=20\r\nmenu\r\n", {"2?REM"}, true},
    {"MenuDefaultSkipsTheFile", "MenuDefault=1,5\r\n", {"2?REM"}, true},
    {"MenuColorWithBangSkipsTheFile", "!MENUCOLOR=7,0\r\nFILES=20\r\n", {"2?REM"}, true},
    {"DigitPrefixSkipsTheFile", "FILES=20\r\n12?DOS=HIGH\r\n", {"2?REM"}, true},
    {"DigitPrefixWithBlanksSkipsTheFile", "  0 ? DEVICE=C:\\X.SYS\r\n", {"2?REM"}, true},
};

class FreedosMenuBlocks : public FreedosMenuTest,
                          public ::testing::WithParamInterface<BlockCase> {};

TEST_P(FreedosMenuBlocks, WritesThePresetsBlock) {
  const BlockCase& c = GetParam();
  m.PutFreedosWorkedExample(
      "[Button 2]\r\nAutoexec=(None)\r\nConfig=C:\\CFG\\TWO.SYS\r\nDescription=Two\r\n");
  m.tm.Put(QStringLiteral("C:\\CFG\\TWO.SYS"), c.file);

  EXPECT_TRUE(Build(testing::FreedosWorkedExampleList(2)));

  const QStringList lines = ConfigLines();
  EXPECT_SAME(lines.mid(0, 10),
              (QStringList{"MENUCOLOR=7,0", "MENUDEFAULT=3,5", kFrame,
                           "MENU Bootdeck FREEDOS Startup Menu", kFrame, "MENU 1 - Network",
                           "MENU 2 - Two", "MENU 3 - Games", "MENU 0 - Safe Mode", ""}));
  const qsizetype start = lines.indexOf(QStringLiteral("1?BUFFERS=20")) + 2;
  EXPECT_SAME(lines.mid(start, c.block.size() + 2), (c.block + QStringList{"", "3?DOS=HIGH,UMB"}));
  const QStringList messages =
      c.skipped ? QStringList{"Error!  C:\\CFG\\TWO.SYS has a boot menu of its own.  Processing "
                              "of this file has been skipped."}
                : QStringList{};
  EXPECT_SAME(m.tm.ui.Texts(), messages);
  for (const auto& box : m.tm.ui.boxes) {
    EXPECT_EQ(box.flags, MsgBoxFlag::kStop);
    EXPECT_SAME(box.title, "Setup");
  }
}

INSTANTIATE_TEST_SUITE_P(Freedos, FreedosMenuBlocks, ::testing::ValuesIn(kBlockCases),
                         ::bootdeck::testing::CaseName());

// The default item and the presets without CONFIG lines of their own (none, a missing file,
// no Config key at all): each digit that the menu shows keeps one line with its prefix, so
// that FreeDOS lets the user choose it.
TEST_F(FreedosMenuTest, DefaultItemAndPresetsWithoutConfigLines) {
  m.PutFreedosWorkedExample(
      "[Button 5]\r\nAutoexec=C:\\CFG\\NET.BAT\r\nConfig=(none)\r\nDescription=No config\r\n"
      "[Button 6]\r\nAutoexec=(None)\r\nConfig=C:\\OLD\\GONE.SYS\r\nDescription=Gone\r\n"
      "[Button 7]\r\nAutoexec=(None)\r\n");

  EXPECT_TRUE(Build(DefaultConfigSelection{{0, 1, 3, 5, 6, 10}, 5}));

  EXPECT_SAME(ConfigLines().mid(1, 1), QStringList{"MENUDEFAULT=0,5"});
  EXPECT_SAME(ConfigLines().filter(QStringLiteral("MENU ")).mid(3),
              (QStringList{"MENU 1 - Network", "MENU 3 - Games", "MENU 5 - No config",
                           "MENU 6 - Gone", "MENU 7 - NotDefined", "MENU 0 - Safe Mode"}));
  EXPECT_SAME(
      ConfigLines().mid(ConfigLines().indexOf(QStringLiteral("3?DEVICE=C:\\DOS\\HIMEM.SYS"))),
      (QStringList{"3?DEVICE=C:\\DOS\\HIMEM.SYS", "", "5?REM", "", "6?REM", "", "7?REM", "",
                   "0?FILES=20", "0?DOS=LOW"}));
  EXPECT_SAME(m.tm.ui.Texts(),
              (QStringList{"Error!  Unable to locate file C:\\OLD\\GONE.SYS.  Processing of this "
                           "file has been skipped.",
                           "Error!  Unable to locate file NotDefined.  Processing of this file has "
                           "been skipped."}));
  EXPECT_SAME(
      CrLfLines(m.tm.Get(kBootAutoexec)).mid(0, 8),
      (QStringList{"@Echo Off", "If \"%Config%\"==\"1\" GoTo Button1",
                   "If \"%Config%\"==\"3\" GoTo Button3", "If \"%Config%\"==\"5\" GoTo Button5",
                   "If \"%Config%\"==\"6\" GoTo Button6", "If \"%Config%\"==\"7\" GoTo Button7",
                   "If \"%Config%\"==\"0\" GoTo Button10", "GoTo AutoExec"}));
}

TEST_F(FreedosMenuTest, WithoutDefaultOrPresetsOnlyTheFrameRemains) {
  m.tm.PutIni("[Button 2]\r\nLabel=Preset &2\r\nDescription=No files\r\n");
  m.tm.Put(QStringLiteral("C:\\BOOT\\README.TXT"), "");

  EXPECT_TRUE(Build(DefaultConfigSelection{{0, 2}, 0}));

  EXPECT_SAME(
      CrLfLines(m.tm.Get(kBootAutoexec)),
      (QStringList{"@Echo Off", "GoTo AutoExec", "", ":AutoExec", "@C:\\BOOT\\C$AutoEx.Bat"}));
  EXPECT_SAME(ConfigLines(),
              (QStringList{"MENUCOLOR=7,0", kFrame, "MENU Bootdeck FREEDOS Startup Menu", kFrame}));
  EXPECT_TRUE(m.tm.ui.boxes.isEmpty());
}

struct ErrorCase {
  const char* name;
  QString directory;
  QByteArray extraIni;
  QString message;
};

const ErrorCase kErrors[] = {
    {"DirectoryMissing",
     QStringLiteral("C:\\NOWHERE\\"),
     {},
     QStringLiteral(
         "Error!  Invalid path for output file.  Select path from the Drive / Path box.")},
    {"DriveUnmapped",
     QStringLiteral("Q:\\BOOT\\"),
     {},
     QStringLiteral("Error!  Cannot access path for output file.")},
    {"ConfigIsAFolder", kBootDirectory,
     "[Button 4]\r\nAutoexec=(None)\r\nConfig=C:\\CFG\r\nDescription=Dir\r\n",
     QStringLiteral("Error #  75.  Path/File access error")},
    // Read into the menu that is being written, it would copy itself.
    {"ConfigIsTheOutputItself", kBootDirectory,
     "[Button 5]\r\nAutoexec=(None)\r\nConfig=c:\\boot\\bdconfig.sys\r\nDescription=Loop\r\n",
     QStringLiteral("Error #  55.  File already open")},
};

class FreedosMenuErrors : public FreedosMenuTest,
                          public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(FreedosMenuErrors, ReportsTheErrorAndClosesTheFiles) {
  const ErrorCase& c = GetParam();
  m.PutFreedosWorkedExample(c.extraIni);
  const int openFiles = testing::OpenFileCount();

  EXPECT_FALSE(Build(testing::FreedosWorkedExampleList(2), c.directory));

  EXPECT_SAME(m.tm.ui.boxes, (QList<ScriptedUserInterface::Box>{{c.message, 16, "Setup"}}));
  EXPECT_EQ(testing::OpenFileCount(), openFiles);
}

INSTANTIATE_TEST_SUITE_P(Freedos, FreedosMenuErrors, ::testing::ValuesIn(kErrors),
                         ::bootdeck::testing::CaseName());

}  // namespace
}  // namespace bootdeck
