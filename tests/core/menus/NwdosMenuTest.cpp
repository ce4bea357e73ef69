#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>

#include "core/menus/MenuTestSupport.h"
#include "core/menus/NwdosMenu.h"
#include "support/CaseNames.h"
#include "support/FileSizeLimit.h"

namespace bootdeck {
namespace {

// Cases print as their names in the test listing.
using ::bootdeck::testing::PrintTo;

using testing::CrLfLines;
using testing::kBootAutoexec;
using testing::kBootConfig;
using testing::kBootDirectory;
using testing::ScriptedUserInterface;
using testing::WorkedExampleList;

const QString kFrame = QStringLiteral("Echo ") + QString(40, QLatin1Char('-'));
const QString kQuestion =
    QStringLiteral("?\"Do you want to make a different selection? (Y/N)\" GoTo Menu");

class NwdosMenuTest : public ::testing::Test {
 protected:
  bool Build(const DefaultConfigSelection& selection, const QString& directory = kBootDirectory) {
    return BuildNwdosMenu(directory, selection, m.profile, m.tm.machine(), m.tm.ui);
  }
  QStringList AutoexecLines() const { return CrLfLines(m.tm.Get(kBootAutoexec)); }
  QStringList ConfigLines() const { return CrLfLines(m.tm.Get(kBootConfig)); }

  // The lines of the generated files that match the pattern, in order.
  static QStringList Matching(const QStringList& lines, const QString& pattern) {
    return lines.filter(QRegularExpression(pattern));
  }

  // Ten described presets, "Preset 1" to "Preset 10"; preset 4 has no CONFIG file.
  void PutTenPresets() {
    QByteArray ini;
    for (int n = 1; n <= 10; ++n) {
      const QByteArray number = QByteArray::number(n);
      ini += "[Button " + number + "]\r\nAutoexec=C:\\CFG\\P" + number +
             ".BAT\r\nConfig=" + (n == 4 ? QByteArray("(none)") : "C:\\CFG\\P" + number + ".SYS") +
             "\r\nDescription=Preset " + number + "\r\n";
    }
    m.tm.PutIni(ini);
    m.tm.Put(QStringLiteral("C:\\BOOT\\README.TXT"), "");
  }
  static DefaultConfigSelection TenEntries(int selectedEntry) {
    return DefaultConfigSelection{{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, selectedEntry};
  }

  testing::MenuMachine m;
};

TEST_F(NwdosMenuTest, WorkedExampleMatchesTheGoldenFilesByteForByte) {
  m.PutWorkedExample();
  const int openFiles = testing::OpenFileCount();

  EXPECT_TRUE(Build(WorkedExampleList(2)));

  EXPECT_SAME(m.tm.Get(kBootAutoexec), testing::ReadFixture(QStringLiteral("nwdos/BDAutoEx.Bat")));
  EXPECT_SAME(m.tm.Get(kBootConfig), testing::ReadFixture(QStringLiteral("nwdos/BDConfig.Sys")));
  EXPECT_TRUE(m.tm.ui.boxes.isEmpty());
  EXPECT_EQ(testing::OpenFileCount(), openFiles);
}

TEST_F(NwdosMenuTest, WithoutADefaultTheMenuWaitsAndKeepsListOrder) {
  m.PutWorkedExample();

  EXPECT_TRUE(Build(WorkedExampleList(0)));

  EXPECT_SAME(ConfigLines(), (QStringList{":Menu",
                                          "Echo ",
                                          kFrame,
                                          "Echo Bootdeck NWDOS Startup Menu",
                                          kFrame,
                                          "Echo 1.  Network",
                                          "Echo 2.  Games",
                                          "Echo ",
                                          "Echo Please select menu item number 1..2. <1> ? ",
                                          ";      Menu1 is always the default item",
                                          "Switch Menu1, Menu2",
                                          "Exit",
                                          "",
                                          ":Menu1",
                                          "Echo Menu Item 1: Network",
                                          kQuestion,
                                          "Set Config=Menu1",
                                          "Chain=C:\\CFG\\NET.SYS",
                                          "Return",
                                          "",
                                          ":Menu2",
                                          "Echo Menu Item 2: Games",
                                          kQuestion,
                                          "Set Config=Menu2",
                                          "Chain=C:\\CFG\\GAME.SYS",
                                          "Return",
                                          ""}));
  EXPECT_SAME(Matching(AutoexecLines(), "^(:Menu|;  )"),
              (QStringList{":Menu1", ";  Network", ":Menu2", ";  Games"}));
}

// Which list entries become items, in which order; the three places that name an item
// (menu line, AUTOEXEC branch, CONFIG section) must agree.
struct ItemCase {
  const char* name;
  int selectedEntry;
  QStringList descriptions;  // item 1, 2, ...
};

const ItemCase kTenPresetCases[] = {
    {"FirstSelectedLeavesTheTenthOut",
     1,
     {"Preset 1", "Preset 2", "Preset 3", "Preset 4", "Preset 5", "Preset 6", "Preset 7",
      "Preset 8", "Preset 9"}},
    {"MiddleSelectedComesFirst",
     5,
     {"Preset 5", "Preset 1", "Preset 2", "Preset 3", "Preset 4", "Preset 6", "Preset 7",
      "Preset 8", "Preset 9"}},
    {"TenthSelectedGivesTenItems",
     10,
     {"Preset 10", "Preset 1", "Preset 2", "Preset 3", "Preset 4", "Preset 5", "Preset 6",
      "Preset 7", "Preset 8", "Preset 9"}},
    {"NoneSelectedVisitsTheFirstNine",
     0,
     {"Preset 1", "Preset 2", "Preset 3", "Preset 4", "Preset 5", "Preset 6", "Preset 7",
      "Preset 8", "Preset 9"}},
};

class NwdosTenPresets : public NwdosMenuTest, public ::testing::WithParamInterface<ItemCase> {};

TEST_P(NwdosTenPresets, NumbersTheVisitedEntriesConsecutively) {
  const ItemCase& c = GetParam();
  PutTenPresets();

  EXPECT_TRUE(Build(TenEntries(c.selectedEntry)));

  QStringList menuLines, branches, sections, switches;
  for (int i = 0; i < c.descriptions.size(); ++i) {
    const QString item = QString::number(i + 1);
    menuLines << QStringLiteral("Echo ") + item + QStringLiteral(".  ") + c.descriptions[i];
    branches << QStringLiteral(":Menu") + item << QStringLiteral(";  ") + c.descriptions[i];
    sections << QStringLiteral("Echo Menu Item ") + item + QStringLiteral(": ") + c.descriptions[i];
    switches << QStringLiteral("Menu") + item;
  }
  const QStringList config = ConfigLines();
  EXPECT_SAME(Matching(config, "^Echo \\d+\\.  "), menuLines);
  EXPECT_SAME(Matching(config, "^Echo Menu Item "), sections);
  EXPECT_SAME(Matching(AutoexecLines(), "^(:Menu|;  )"), branches);
  EXPECT_SAME(Matching(config, "^Switch "),
              QStringList{QStringLiteral("Switch ") + switches.join(QStringLiteral(", "))});
  EXPECT_SAME(Matching(config, "^Echo Please"),
              QStringList{QStringLiteral("Echo Please select menu item number 1..") +
                          QString::number(c.descriptions.size()) + QStringLiteral(". <1> ? ")});
  EXPECT_EQ(Matching(config, "^TimeOut=").size(), c.selectedEntry > 0 ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Nwdos, NwdosTenPresets, ::testing::ValuesIn(kTenPresetCases),
                         ::bootdeck::testing::CaseName());

TEST_F(NwdosMenuTest, ItemSectionsCopyOnlyWhatThePresetHas) {
  PutTenPresets();

  EXPECT_TRUE(Build(TenEntries(4)));

  // Preset 4, item 1, has no CONFIG file: no Chain line. Its AUTOEXEC file is copied.
  const QStringList config = ConfigLines();
  const qsizetype first = config.indexOf(QStringLiteral(":Menu1"));
  ASSERT_GE(first, 0);
  EXPECT_SAME(config.mid(first, 7), (QStringList{":Menu1", "Echo Menu Item 1: Preset 4", kQuestion,
                                                 "Set Config=Menu1", "Return", "", ":Menu2"}));
  EXPECT_SAME(
      AutoexecLines().mid(3, 5),
      (QStringList{":Menu1", ";  Preset 4", "Copy C:\\CFG\\P4.BAT C:\\BOOT\\C$AutoEx.Bat > NUL",
                   "GoTo AutoExec", ""}));
}

TEST_F(NwdosMenuTest, ListedPresetWithoutAutoexecTakesNoItemNumber) {
  // Preset 2 is described (so it is listed) but has no Autoexec key.
  m.PutWorkedExample("[Button 2]\r\nDescription=Half done\r\n");

  EXPECT_TRUE(Build(DefaultConfigSelection{{0, 1, 2, 3}, 2}));

  const QStringList config = ConfigLines();
  EXPECT_SAME(Matching(config, "^Echo \\d+\\.  "),
              (QStringList{"Echo 1.  Network", "Echo 2.  Games"}));
  EXPECT_SAME(Matching(config, "^Switch "), QStringList{"Switch Menu1, Menu2"});
  EXPECT_SAME(Matching(config, "^Echo Menu Item "),
              (QStringList{"Echo Menu Item 1: Network", "Echo Menu Item 2: Games"}));
  EXPECT_FALSE(m.tm.Get(kBootAutoexec).contains("Half done"));
}

TEST_F(NwdosMenuTest, NoDefinedPresetOffersNoItems) {
  m.tm.PutIni("[Button 2]\r\nDescription=Half done\r\n");
  m.tm.Put(QStringLiteral("C:\\BOOT\\README.TXT"), "");

  EXPECT_TRUE(Build(DefaultConfigSelection{{0, 2}, 1}));

  EXPECT_SAME(
      ConfigLines(),
      (QStringList{":Menu", "Echo ", kFrame, "Echo Bootdeck NWDOS Startup Menu", kFrame,
                   "TimeOut=5", "", "Echo ", "Echo Please select menu item number 1..0. <1> ? ",
                   ";      Menu1 is always the default item", "Switch ", "Exit", ""}));
  EXPECT_SAME(AutoexecLines(), (QStringList{"@Echo Off", "GoTo %Config%", "", ":AutoExec",
                                            "@C:\\BOOT\\C$AutoEx.Bat"}));
  EXPECT_TRUE(m.tm.ui.boxes.isEmpty());
}

struct ErrorCase {
  const char* name;
  QString directory;
  QString message;
};

const ErrorCase kOutputErrors[] = {
    {"DirectoryMissing", QStringLiteral("C:\\NOWHERE\\"),
     QStringLiteral(
         "Error!  Invalid path for output file.  Select path from the Drive / Path box.")},
    {"DriveUnmapped", QStringLiteral("Q:\\"),
     QStringLiteral("Error!  Cannot access path for output file.")},
    {"ConfigNameTakenByAFolder", QStringLiteral("C:\\BLOCKED\\"),
     QStringLiteral("Error #  75.  Path/File access error")},
};

class NwdosMenuOutputErrors : public NwdosMenuTest,
                              public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(NwdosMenuOutputErrors, ReportsTheErrorAndClosesTheFiles) {
  const ErrorCase& c = GetParam();
  m.PutWorkedExample();
  m.tm.Put(QStringLiteral("C:\\BLOCKED\\BDConfig.Sys\\INSIDE.TXT"), "");
  const int openFiles = testing::OpenFileCount();

  EXPECT_FALSE(Build(WorkedExampleList(2), c.directory));

  EXPECT_SAME(m.tm.ui.boxes, (QList<ScriptedUserInterface::Box>{{c.message, 16, "Setup"}}));
  EXPECT_EQ(testing::OpenFileCount(), openFiles);
}

INSTANTIATE_TEST_SUITE_P(Nwdos, NwdosMenuOutputErrors, ::testing::ValuesIn(kOutputErrors),
                         ::bootdeck::testing::CaseName());

// The two files change together or not at all: when one cannot be made, or the disk fills
// up while they are written, the earlier menu stays as it was, byte for byte.
TEST_F(NwdosMenuTest, AFailedBuildLeavesTheEarlierMenuWhole) {
  m.PutWorkedExample();
  m.tm.Put(QStringLiteral("C:\\BLOCKED\\BDConfig.Sys\\INSIDE.TXT"), "");
  EXPECT_FALSE(Build(WorkedExampleList(2), QStringLiteral("C:\\BLOCKED\\")));
  EXPECT_FALSE(m.tm.Exists(QStringLiteral("C:\\BLOCKED\\BDAutoEx.Bat")));

  const QByteArray earlier = m.tm.Get(kBootConfig);
  const QStringList entries = QDir(m.tm.machine().HostPath(kBootDirectory)).entryList();
  bool built = true;
  {
    const testing::FileSizeLimit full(256);
    built = Build(WorkedExampleList(2));
  }
  EXPECT_FALSE(built);
  EXPECT_SAME(m.tm.ui.Texts(),
              (QStringList{"Error #  75.  Path/File access error", "Error #  61.  Disk full"}));
  EXPECT_TRUE(m.tm.Get(kBootAutoexec) == earlier);
  EXPECT_TRUE(m.tm.Get(kBootConfig) == earlier);
  EXPECT_EQ(QDir(m.tm.machine().HostPath(kBootDirectory)).entryList(), entries);
}

}  // namespace
}  // namespace bootdeck
