#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

#include "core/dos/DosError.h"
#include "core/menus/MenuTestSupport.h"
#include "core/menus/MsdosMenu.h"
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

const QString kGamesSelected = QStringLiteral("MenuDefault=Button3,5");

class MsdosMenuTest : public ::testing::Test {
 protected:
  bool Build(const DefaultConfigSelection& selection, const QString& directory = kBootDirectory) {
    return BuildMsdosMenu(directory, selection, m.profile, m.tm.machine(), m.tm.ui);
  }
  QStringList AutoexecLines() const { return CrLfLines(m.tm.Get(kBootAutoexec)); }
  QStringList ConfigLines() const { return CrLfLines(m.tm.Get(kBootConfig)); }

  testing::MenuMachine m;
};

TEST_F(MsdosMenuTest, WorkedExampleMatchesTheGoldenFilesByteForByte) {
  m.PutWorkedExample();
  const int openFiles = testing::OpenFileCount();

  EXPECT_TRUE(Build(WorkedExampleList(2)));

  EXPECT_SAME(m.tm.Get(kBootAutoexec), testing::ReadFixture(QStringLiteral("msdos/BDAutoEx.Bat")));
  EXPECT_SAME(m.tm.Get(kBootConfig), testing::ReadFixture(QStringLiteral("msdos/BDConfig.Sys")));
  EXPECT_TRUE(m.tm.ui.boxes.isEmpty());
  EXPECT_EQ(testing::OpenFileCount(), openFiles);
}

// Changes to the worked example and the lines of BDConfig.Sys that result; BDAutoEx.Bat is
// checked where the case touches it.
struct ConfigCase {
  const char* name;
  QByteArray extraIni;  // sections added to the worked example's
  int selectedEntry;
  QStringList configLines;
  QStringList autoexecLines;  // empty: not checked
  QStringList messages;
};

const QStringList kExampleTail = {
    "",           "[Common]", "",          "[Button1]", ";  Network",   "FILES=30",
    "BUFFERS=20", "",         "[Button3]", ";  Games",  "DOS=HIGH,UMB", "DEVICE=C:\\DOS\\HIMEM.SYS",
    "",           "[Common]"};

QStringList ExampleWith(const QStringList& menu, const QStringList& tail = kExampleTail) {
  return menu + tail;
}

const ConfigCase kConfigCases[] = {
    {"NoDefaultSelected",
     {},
     0,
     ExampleWith(
         {"[Menu]", "MenuItem=Button1, Network", "MenuItem=Button3, Games", "MenuColor=15,1"}),
     {},
     {}},
    {"DescriptionCutTo30InAllThreePlaces",
     "[Button 5]\r\nAutoexec=C:\\CFG\\NET.BAT\r\nConfig=(None)\r\n"
     "Description=A description of exactly forty chars\r\n",
     2,
     ExampleWith(
         {"[Menu]", "MenuItem=Button1, Network", "MenuItem=Button3, Games",
          "MenuItem=Button5, A description of exactly forty", "MenuColor=15,1", kGamesSelected},
         kExampleTail.mid(0, 13) +
             QStringList{"[Button5]", ";  A description of exactly forty", "", "[Common]"}),
     {"@Echo Off", "GoTo %Config%", "", ":Button1", "rem - Network",
      "Copy C:\\CFG\\NET.BAT C:\\BOOT\\C$AutoEx.Bat > NUL", "GoTo AutoExec", "", ":Button3",
      "rem - Games", "GoTo AutoExec", "", ":Button5", "rem - A description of exactly forty",
      "Copy C:\\CFG\\NET.BAT C:\\BOOT\\C$AutoEx.Bat > NUL", "GoTo AutoExec", "", ":AutoExec",
      "@C:\\BOOT\\C$AutoEx.Bat"},
     {}},
    {"PresetWithoutDescriptionReadsNotDefined",
     "[Button 7]\r\nAutoexec=(none)\r\nConfig=(NONE)\r\n",
     2,
     ExampleWith(
         {"[Menu]", "MenuItem=Button1, Network", "MenuItem=Button3, Games",
          "MenuItem=Button7, NotDefined", "MenuColor=15,1", kGamesSelected},
         kExampleTail.mid(0, 13) + QStringList{"[Button7]", ";  NotDefined", "", "[Common]"}),
     {"@Echo Off", "GoTo %Config%", "", ":Button1", "rem - Network",
      "Copy C:\\CFG\\NET.BAT C:\\BOOT\\C$AutoEx.Bat > NUL", "GoTo AutoExec", "", ":Button3",
      "rem - Games", "GoTo AutoExec", "", ":Button7", "rem - NotDefined", "GoTo AutoExec", "",
      ":AutoExec", "@C:\\BOOT\\C$AutoEx.Bat"},
     {}},
    {"ClearedPresetIsAnItemWithAnEmptyBlock",
     "[Button 10]\r\nLabel=Preset 10\r\nAutoexec=(None)\r\nConfig=(None)\r\n"
     "Description=(Deleted)\r\n",
     2,
     ExampleWith(
         {"[Menu]", "MenuItem=Button1, Network", "MenuItem=Button3, Games",
          "MenuItem=Button10, (Deleted)", "MenuColor=15,1", kGamesSelected},
         kExampleTail.mid(0, 13) + QStringList{"[Button10]", ";  (Deleted)", "", "[Common]"}),
     {},
     {}},
    {"AutoexecNotDefinedInAnyCaseCountsAsMissing",
     "[Button 4]\r\nAutoexec=notdefined\r\nConfig=C:\\CFG\\NET.SYS\r\nDescription=Ghost\r\n",
     2,
     ExampleWith({"[Menu]", "MenuItem=Button1, Network", "MenuItem=Button3, Games",
                  "MenuColor=15,1", kGamesSelected}),
     {},
     {}},
    {"MissingConfigFileKeepsHeaderAndComment",
     "[Button 6]\r\nAutoexec=(None)\r\nConfig=C:\\CFG\\GONE.SYS\r\nDescription=Gone\r\n",
     2,
     ExampleWith({"[Menu]", "MenuItem=Button1, Network", "MenuItem=Button3, Games",
                  "MenuItem=Button6, Gone", "MenuColor=15,1", kGamesSelected},
                 kExampleTail.mid(0, 13) + QStringList{"[Button6]", ";  Gone", "", "[Common]"}),
     {},
     {"Error!  Unable to locate file C:\\CFG\\GONE.SYS.  Processing of this file has been "
      "skipped."}},
    {"ConfigInAMissingFolderIsSkippedLikeAMissingFile",
     "[Button 6]\r\nAutoexec=(None)\r\nConfig=C:\\OLD\\GONE.SYS\r\nDescription=Gone\r\n",
     2,
     ExampleWith({"[Menu]", "MenuItem=Button1, Network", "MenuItem=Button3, Games",
                  "MenuItem=Button6, Gone", "MenuColor=15,1", kGamesSelected},
                 kExampleTail.mid(0, 13) + QStringList{"[Button6]", ";  Gone", "", "[Common]"}),
     {},
     {"Error!  Unable to locate file C:\\OLD\\GONE.SYS.  Processing of this file has been "
      "skipped."}},
    {"ConfigOnAnUnmappedDriveIsSkippedLikeAMissingFile",
     "[Button 6]\r\nAutoexec=(None)\r\nConfig=Q:\\GONE.SYS\r\nDescription=Gone\r\n",
     2,
     ExampleWith({"[Menu]", "MenuItem=Button1, Network", "MenuItem=Button3, Games",
                  "MenuItem=Button6, Gone", "MenuColor=15,1", kGamesSelected},
                 kExampleTail.mid(0, 13) + QStringList{"[Button6]", ";  Gone", "", "[Common]"}),
     {},
     {"Error!  Unable to locate file Q:\\GONE.SYS.  Processing of this file has been "
      "skipped."}},
};

class MsdosMenuCases : public MsdosMenuTest, public ::testing::WithParamInterface<ConfigCase> {};

TEST_P(MsdosMenuCases, WritesTheExpectedMenu) {
  const ConfigCase& c = GetParam();
  m.PutWorkedExample(c.extraIni);

  EXPECT_TRUE(Build(WorkedExampleList(c.selectedEntry)));

  EXPECT_SAME(ConfigLines(), c.configLines);
  if (!c.autoexecLines.isEmpty()) {
    EXPECT_SAME(AutoexecLines(), c.autoexecLines);
  }
  EXPECT_SAME(m.tm.ui.Texts(), c.messages);
  for (const auto& box : m.tm.ui.boxes) {
    EXPECT_EQ(box.flags, MsgBoxFlag::kStop);
    EXPECT_SAME(box.title, "Setup");
  }
}

INSTANTIATE_TEST_SUITE_P(Msdos, MsdosMenuCases, ::testing::ValuesIn(kConfigCases),
                         ::bootdeck::testing::CaseName());

TEST_F(MsdosMenuTest, NoDefinedPresetGivesTheBareFrame) {
  m.tm.PutIni("[Button 2]\r\nLabel=Preset &2\r\nDescription=No files\r\n");
  m.tm.Put(QStringLiteral("C:\\BOOT\\README.TXT"), "");

  EXPECT_TRUE(Build(DefaultConfigSelection{{0, 2}, 1}));

  EXPECT_SAME(AutoexecLines(), (QStringList{"@Echo Off", "GoTo %Config%", "", ":AutoExec",
                                            "@C:\\BOOT\\C$AutoEx.Bat"}));
  EXPECT_SAME(ConfigLines(), (QStringList{"[Menu]", "MenuColor=15,1", "MenuDefault=Button2,5", "",
                                          "[Common]", "", "[Common]"}));
  EXPECT_TRUE(m.tm.ui.boxes.isEmpty());
}

// A preset's CONFIG file is copied line for line whatever it holds: its own block headers,
// LF-only and CR LF endings mixed, bytes above 127 and control bytes other than Ctrl+Z (see
// below), a very long line and a last line without an ending. Only the line endings become
// CR LF.
TEST_F(MsdosMenuTest, CopiesConfigFilesVerbatimLineByLine) {
  const QByteArray longLine(100000, 'L');
  QByteArray odd = "[menu]\nmenuitem=other\r\n\xE9t\xE9 \xFF\x80\x01\t\x1B end\r\n";
  odd += QByteArray("nul\0byte", 8) + "\r\nlone\rcr\r\n\r\n" + longLine + "\nlast line";
  m.tm.PutIni(
      "[Button 2]\r\nAutoexec=(None)\r\nConfig=C:\\CFG\\ODD.SYS\r\nDescription=Odd\r\n"
      "[Button 4]\r\nAutoexec=(None)\r\nConfig=C:\\CFG\\EMPTY.SYS\r\nDescription=Empty\r\n");
  m.tm.Put(QStringLiteral("C:\\CFG\\ODD.SYS"), odd);
  m.tm.Put(QStringLiteral("C:\\CFG\\EMPTY.SYS"), "");
  m.tm.Put(QStringLiteral("C:\\BOOT\\README.TXT"), "");

  EXPECT_TRUE(Build(DefaultConfigSelection{{0, 2, 4}, 0}));

  QByteArray expected =
      "[Menu]\r\nMenuItem=Button2, Odd\r\nMenuItem=Button4, Empty\r\nMenuColor=15,1\r\n\r\n"
      "[Common]\r\n\r\n[Button2]\r\n;  Odd\r\n"
      "[menu]\r\nmenuitem=other\r\n\xE9t\xE9 \xFF\x80\x01\t\x1B end\r\n";
  expected += QByteArray("nul\0byte", 8) + "\r\nlone\rcr\r\n\r\n" + longLine +
              "\r\nlast line\r\n\r\n[Button4]\r\n;  Empty\r\n\r\n[Common]\r\n";
  EXPECT_TRUE(m.tm.Get(kBootConfig) == expected);
  EXPECT_TRUE(m.tm.ui.boxes.isEmpty());
}

// A Ctrl+Z ends a text file for DOS, and COPY CON leaves one after the last line: copied
// into the menu, it would end BDConfig.Sys there, and DOS would never read the blocks
// after it. The copy stops at it, as DOS stops reading the preset's own file.
TEST_F(MsdosMenuTest, ConfigFileEndsAtItsFirstCtrlZ) {
  const struct {
    const char* name;
    QByteArray content;
    QStringList block;
  } cases[] = {
      {"after the last line, as COPY CON leaves it",
       "FILES=30\r\nBUFFERS=20\x1A",
       {"FILES=30", "BUFFERS=20"}},
      {"on a line of its own, junk behind it",
       "FILES=30\r\n\x1A\r\nDEVICE=C:\\JUNK.SYS\r\n",
       {"FILES=30"}},
      {"inside a line",
       "FILES=30\r\nBUFF\x1A"
       "ERS=20\r\nSTACKS=9,256\r\n",
       {"FILES=30", "BUFF"}},
      {"first byte", "\x1A\r\nFILES=30\r\n", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    m.PutWorkedExample();
    m.tm.Put(QStringLiteral("C:\\CFG\\NET.SYS"), c.content);

    EXPECT_TRUE(Build(WorkedExampleList(2)));

    const QStringList expected =
        QStringList{"[Button1]", ";  Network"} + c.block + kExampleTail.mid(7);
    EXPECT_SAME(ConfigLines().mid(8), expected);
    EXPECT_TRUE(m.tm.ui.boxes.isEmpty());
  }
}

struct ErrorCase {
  const char* name;
  QString directory;
  QString message;
  bool readOnlyMenu = false;  // the earlier BDAutoEx.Bat in C:\BOOT is read-only
};

const ErrorCase kOutputErrors[] = {
    {"DirectoryMissing", QStringLiteral("C:\\NOWHERE\\"),
     QStringLiteral(
         "Error!  Invalid path for output file.  Select path from the Drive / Path box.")},
    {"DriveUnmapped", QStringLiteral("Q:\\BOOT\\"),
     QStringLiteral("Error!  Cannot access path for output file.")},
    // A folder in the way of the output file: the host refuses to open it for writing.
    {"OutputNameTakenByAFolder", QStringLiteral("C:\\BLOCKED\\"),
     QStringLiteral("Error #  75.  Path/File access error")},
    {"EarlierMenuReadOnly", kBootDirectory, QStringLiteral("Error #  75.  Path/File access error"),
     true},
};

class MsdosMenuOutputErrors : public MsdosMenuTest,
                              public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(MsdosMenuOutputErrors, ReportsTheErrorAndClosesTheFiles) {
  const ErrorCase& c = GetParam();
  m.PutWorkedExample();
  m.tm.Put(QStringLiteral("C:\\BLOCKED\\BDAUTOEX.BAT\\INSIDE.TXT"), "");
  if (c.readOnlyMenu) {
    QFile::setPermissions(m.tm.machine().HostPath(kBootAutoexec),
                          QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
  }
  const int openFiles = testing::OpenFileCount();

  EXPECT_FALSE(Build(WorkedExampleList(2), c.directory));

  EXPECT_SAME(m.tm.ui.boxes, (QList<ScriptedUserInterface::Box>{{c.message, 16, "Setup"}}));
  EXPECT_EQ(testing::OpenFileCount(), openFiles);
}

INSTANTIATE_TEST_SUITE_P(Msdos, MsdosMenuOutputErrors, ::testing::ValuesIn(kOutputErrors),
                         ::bootdeck::testing::CaseName());

// A file error's box keeps its text and carries, as its details, the host path that failed
// and the system's text for the error, as the main window's file-error boxes do.
TEST_F(MsdosMenuTest, FileErrorsNameTheHostPathAndTheSystemError) {
  const struct {
    const char* what;
    QString directory;
    const char* config;  // preset 4's CONFIG file
    QString message;
    const char* failedHostName;
    int hostError;
  } cases[] = {
      {"a missing output folder", QStringLiteral("C:\\NOWHERE\\"), "(None)",
       QStringLiteral(
           "Error!  Invalid path for output file.  Select path from the Drive / Path box."),
       "NOWHERE", ENOENT},
      {"a preset's missing CONFIG file", kBootDirectory, "C:\\CFG\\GONE.SYS",
       QStringLiteral(
           "Error!  Unable to locate file C:\\CFG\\GONE.SYS.  Processing of this file has been "
           "skipped."),
       "GONE.SYS", ENOENT},
      {"a CONFIG file that is a folder", kBootDirectory, "C:\\CFG",
       QStringLiteral("Error #  75.  Path/File access error"), "CFG", EISDIR},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    m.PutWorkedExample(QByteArray("[Button 4]\r\nAutoexec=(None)\r\nConfig=") + test.config +
                       "\r\nDescription=Four\r\n");
    m.tm.ui.Clear();

    Build(WorkedExampleList(2), test.directory);

    const auto box = std::find_if(m.tm.ui.boxes.begin(), m.tm.ui.boxes.end(),
                                  [&](const auto& b) { return b.text == test.message; });
    ASSERT_NE(box, m.tm.ui.boxes.end()) << m.tm.ui.Texts().join('|').toStdString();
    EXPECT_TRUE(box->details.startsWith(m.tm.DriveC())) << box->details.toStdString();
    EXPECT_TRUE(box->details.contains(QString::fromLatin1(test.failedHostName)))
        << box->details.toStdString();
    EXPECT_TRUE(box->details.endsWith(QString::fromLocal8Bit(std::strerror(test.hostError))))
        << box->details.toStdString();
  }
}

// A fault in the middle of the build ends the run with its message and leaves the earlier
// menu as it was, byte for byte: a menu cut short would leave the machine unbootable. The
// menu file itself, by whatever path or link, is refused as DOS refuses to read a file open
// for writing (and would otherwise be copied into itself without end).
struct FaultCase {
  const char* name;
  const char* config;  // preset 4's CONFIG file
  QString message;
  bool diskFills = false;
};

const QString kAlreadyOpen = QStringLiteral("Error #  55.  File already open");
const FaultCase kFaults[] = {
    {"ConfigIsAFolder", "C:\\CFG", QStringLiteral("Error #  75.  Path/File access error")},
    {"ConfigFailsWhileRead", "C:\\BROKEN.SYS", QStringLiteral("Error #  57.  Device I/O error")},
    {"DiskFillsUp", "C:\\CFG\\BIG.SYS", QStringLiteral("Error #  61.  Disk full"), true},
    {"ConfigIsTheMenu", "c:\\boot\\bdconfig.sys", kAlreadyOpen},
    {"ConfigIsALinkToTheMenu", "C:\\LOOP.SYS", kAlreadyOpen},
    {"ConfigIsInAFolderLinkedToTheMenus", "C:\\MENU\\BDCONFIG.SYS", kAlreadyOpen},
    {"ConfigIsAHardLinkOfTheMenu", "C:\\HARD.SYS", kAlreadyOpen},
};

void PrintTo(const FaultCase& c, std::ostream* os) {
  *os << c.name;
}

class MsdosMenuFaults : public MsdosMenuTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(MsdosMenuFaults, LeaveTheEarlierMenuWhole) {
  const FaultCase& c = GetParam();
  m.PutWorkedExample(QByteArray("[Button 4]\r\nAutoexec=(None)\r\nConfig=") + c.config +
                     "\r\nDescription=Four\r\n");
  const QString drive = m.tm.DriveC();
  const QString menu = m.tm.machine().HostPath(kBootConfig);
  // Reading this file fails part-way with EIO (nothing is mapped at address 0); links may
  // lead there once the machine lets them.
  m.tm.machine().SetLinkFolders({QStringLiteral("/proc/self")});
  ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), drive + QStringLiteral("/BROKEN.SYS")));
  m.tm.Put(QStringLiteral("C:\\CFG\\BIG.SYS"), QByteArray(200 * 1024, 'x'));
  ASSERT_TRUE(QFile::link(menu, drive + QStringLiteral("/LOOP.SYS")));
  ASSERT_TRUE(QFile::link(drive + QStringLiteral("/BOOT"), drive + QStringLiteral("/MENU")));
  ASSERT_EQ(::link(QFile::encodeName(menu).constData(),
                   QFile::encodeName(drive + QStringLiteral("/HARD.SYS")).constData()),
            0);
  const QByteArray earlierAutoexec = m.tm.Get(kBootAutoexec);
  const QByteArray earlierConfig = m.tm.Get(kBootConfig);
  const QStringList earlierEntries =
      QDir(drive + QStringLiteral("/BOOT")).entryList(QDir::AllEntries | QDir::Hidden);
  const int openFiles = testing::OpenFileCount();

  bool built = true;
  {
    std::optional<testing::FileSizeLimit> full;
    if (c.diskFills) full.emplace(64 * 1024);
    built = Build(WorkedExampleList(2));
  }

  EXPECT_FALSE(built);
  EXPECT_SAME(m.tm.ui.boxes, (QList<ScriptedUserInterface::Box>{{c.message, 16, "Setup"}}));
  EXPECT_TRUE(m.tm.Get(kBootAutoexec) == earlierAutoexec);
  EXPECT_TRUE(m.tm.Get(kBootConfig) == earlierConfig);
  EXPECT_EQ(QDir(drive + QStringLiteral("/BOOT")).entryList(QDir::AllEntries | QDir::Hidden),
            earlierEntries);
  EXPECT_EQ(testing::OpenFileCount(), openFiles);
}

INSTANTIATE_TEST_SUITE_P(Msdos, MsdosMenuFaults, ::testing::ValuesIn(kFaults),
                         ::bootdeck::testing::CaseName());

}  // namespace
}  // namespace bootdeck
