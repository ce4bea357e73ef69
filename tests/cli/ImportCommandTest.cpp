#include "cli/ImportCommand.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTextStream>

#include "cli/ConsoleUserInterface.h"
#include "core/interfaces/Platform.h"
#include "core/menus/MenuTestSupport.h"
#include "support/CaseNames.h"
#include "support/TempMachine.h"

namespace bootdeck::cli {
namespace {

using ::bootdeck::testing::PrintTo;

struct Outcome {
  int exitCode = -1;
  QString out;
  QString err;
};

Outcome RunImport(testing::TempMachine& m, const QStringList& arguments) {
  Outcome outcome;
  QTextStream out(&outcome.out);
  QTextStream err(&outcome.err);
  ConsoleUserInterface console(err);
  const Platform platform{m.machine(), m.files(), m.profile(), console, m.system};
  ImportCommand command;
  outcome.exitCode =
      command.Run(CommandContext{platform, out, err}, QStringList{"import"} + arguments);
  out.flush();
  err.flush();
  return outcome;
}

// Preset 1 holds the backup of the first start and preset 3 a pair of its own: the choices
// go to 2, 4, 5, ...
const QByteArray kSettings =
    "[Button 1]\r\nLabel=1 - BD Backup\r\nAutoexec=C:\\AutoExec.BD$\r\nConfig=C:\\Config.BD$\r\n"
    "Description=BD Backup Dated: 01-02-2027\r\n"
    "[Button 3]\r\nLabel=&3 Old\r\nAutoexec=C:\\OLD\\OLD.BAT\r\nConfig=C:\\OLD\\OLD.SYS\r\n"
    "Description=Old one\r\n"
    "[Button 4]\r\nLabel=Preset &4\r\nAutoexec=(None)\r\nConfig=(None)\r\n"
    "Description=(Deleted)\r\n";

QString FixturePath(const QString& name) {
  return QStringLiteral(BOOTDECK_FIXTURES_DIR "/import/") + name;
}

// Every file below a fixture folder, by its path there ("CONFIGS/NET.SYS").
QStringList FilesBelow(const QString& folder) {
  QStringList files;
  QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) files.append(QDir(folder).relativeFilePath(it.next()));
  files.sort();
  return files;
}

QByteArray HostBytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return "<missing: " + path.toUtf8() + ">";
  return file.readAll();
}

QString DosPathOf(const QString& relative) {
  return QStringLiteral("C:\\") + QString(relative).replace(QLatin1Char('/'), QLatin1Char('\\'));
}

// A boot menu as a real machine has it (its drive C under C/), imported into presets; the
// files it makes, the settings and what it prints are as in expected/.
struct MenuCase {
  const char* name;
  const char* os;  // the OS= environment string, nullptr for none
};

class ImportedMenus : public ::testing::TestWithParam<MenuCase> {};

TEST_P(ImportedMenus, GiveTheExpectedPairs) {
  const QString fixture = FixturePath(GetParam().name);
  testing::TempMachine m;
  if (GetParam().os != nullptr) m.system.environment.append(GetParam().os);
  for (const QString& file : FilesBelow(fixture + QStringLiteral("/C"))) {
    m.Put(DosPathOf(file), HostBytes(fixture + QStringLiteral("/C/") + file));
  }
  m.PutIni(kSettings);

  const Outcome outcome = RunImport(m, {});

  EXPECT_EQ(outcome.exitCode, 0) << outcome.err.toStdString();
  EXPECT_SAME(outcome.err, "");
  const QString expected = fixture + QStringLiteral("/expected");
  EXPECT_SAME(outcome.out, HostBytes(expected + QStringLiteral("/output.txt")));
  EXPECT_SAME(m.Ini(), HostBytes(expected + QStringLiteral("/Bootdeck.Ini")));
  const QStringList made = FilesBelow(m.DriveC() + QStringLiteral("/CONFIGS"));
  EXPECT_SAME(made, FilesBelow(expected + QStringLiteral("/CONFIGS")));
  for (const QString& file : made) {
    EXPECT_SAME(m.Get(DosPathOf(QStringLiteral("CONFIGS/") + file)),
                HostBytes(expected + QStringLiteral("/CONFIGS/") + file))
        << file.toStdString();
  }
}

const MenuCase kMenuCases[] = {
    {"msdos6", nullptr},       {"msdosif", nullptr},  {"novell", nullptr},
    {"freedos", "OS=FreeDOS"}, {"drdos", "OS=DRDOS"}, {"plain", nullptr},
};

INSTANTIATE_TEST_SUITE_P(Import, ImportedMenus, ::testing::ValuesIn(kMenuCases),
                         ::bootdeck::testing::CaseName());

// A small menu of two choices, each of whose AUTOEXEC files the menu copies and starts.
const QByteArray kTwoChoiceConfig =
    "[menu]\r\nmenuitem=NET, Network\r\nmenuitem=GAMES, Games & Sound\r\n"
    "[common]\r\nFILES=30\r\n[NET]\r\nLASTDRIVE=Z\r\n[GAMES]\r\nBUFFERS=20\r\n";
const QByteArray kTwoChoiceAutoexec =
    "@ECHO OFF\r\nGOTO %CONFIG%\r\n:NET\r\nCOPY C:\\OLD\\NET.BAT C:\\RUN.BAT > NUL\r\n"
    "GOTO END\r\n:GAMES\r\nCOPY C:\\OLD\\GAMES.BAT C:\\RUN.BAT > NUL\r\n:END\r\nC:\\RUN.BAT\r\n";

void PutTwoChoiceMenu(testing::TempMachine& m, const QString& config = "C:\\CONFIG.SYS",
                      const QString& autoexec = "C:\\AUTOEXEC.BAT") {
  m.Put(config, kTwoChoiceConfig);
  m.Put(autoexec, kTwoChoiceAutoexec);
  m.Put("C:\\OLD\\NET.BAT", "NET START\r\n");
  m.Put("C:\\OLD\\GAMES.BAT", "LH MOUSE\r\nSET BLASTER=A220\r\n");
}

// Drive C of every kind: the files are written through its drive, the followed copies read
// through it, and the presets stored as set stores them.
class ImportOnDrives : public ::testing::TestWithParam<testing::DriveCKind> {};

TEST_P(ImportOnDrives, WritesThePairsAndStoresThemOnFreePresets) {
  testing::TempMachine m(GetParam());
  PutTwoChoiceMenu(m);
  m.PutIni(kSettings);

  const Outcome outcome = RunImport(m, {});

  ASSERT_EQ(outcome.exitCode, 0) << outcome.err.toStdString();
  EXPECT_SAME(m.Get("C:\\CONFIGS\\NET.SYS"), "FILES=30\r\nLASTDRIVE=Z\r\n");
  EXPECT_SAME(m.Get("C:\\CONFIGS\\NET.BAT"), "NET START\r\n");
  EXPECT_SAME(m.Get("C:\\CONFIGS\\GAMES.SYS"), "FILES=30\r\nBUFFERS=20\r\n");
  EXPECT_SAME(m.Get("C:\\CONFIGS\\GAMES.BAT"), "LH MOUSE\r\nSET BLASTER=A220\r\n");
  const QByteArray ini = m.Ini();
  EXPECT_TRUE(
      ini.contains("[Button 2]\r\nLabel=&2 - Network\r\nAutoexec=C:\\CONFIGS\\NET.BAT\r\n"
                   "Config=C:\\CONFIGS\\NET.SYS\r\nDescription=Network\r\n"))
      << ini.toStdString();
  EXPECT_TRUE(
      ini.contains("Label=&4 - Games && Sound\r\nAutoexec=C:\\CONFIGS\\GAMES.BAT\r\n"
                   "Config=C:\\CONFIGS\\GAMES.SYS\r\nDescription=Games & Sound\r\n"))
      << ini.toStdString();
  EXPECT_SAME(m.FsckProblems(), "");
}

INSTANTIATE_TEST_SUITE_P(Kinds, ImportOnDrives,
                         ::testing::Values(testing::DriveCKind::kFolder,
                                           testing::DriveCKind::kHardDiskImage),
                         [](const ::testing::TestParamInfo<testing::DriveCKind>& instance) {
                           return std::string(testing::DriveCKindName(instance.param));
                         });

class ImportCommandTest : public ::testing::Test {
 protected:
  testing::TempMachine m;
};

TEST_F(ImportCommandTest, DryRunWritesAndStoresNothing) {
  PutTwoChoiceMenu(m);
  m.PutIni(kSettings);

  const Outcome outcome = RunImport(m, {"--dry-run"});

  EXPECT_EQ(outcome.exitCode, 0);
  EXPECT_SAME(outcome.out,
              "Dry run: nothing is written or stored.\n"
              "Preset 2: Network\n  C:\\CONFIGS\\NET.SYS\n  C:\\CONFIGS\\NET.BAT\n"
              "Preset 4: Games & Sound\n  C:\\CONFIGS\\GAMES.SYS\n  C:\\CONFIGS\\GAMES.BAT\n");
  EXPECT_FALSE(m.Exists("C:\\CONFIGS"));
  EXPECT_SAME(m.Ini(), kSettings);
}

// With one preset free, the first choice takes it and the second is only listed; its files
// are written all the same, for a Set by hand.
TEST_F(ImportCommandTest, ChoicesBeyondTheFreePresetsAreListedNotStored) {
  QByteArray ini = kSettings;
  for (int n : {2, 5, 6, 7, 8, 9, 10}) {
    ini += "[Button " + QByteArray::number(n) + "]\r\nAutoexec=C:\\OLD\\X.BAT\r\nConfig=(None)\r\n";
  }
  PutTwoChoiceMenu(m, "C:\\OLD\\MENU.SYS", "C:\\OLD\\MENU.BAT");
  m.PutIni(ini);

  m.MapDrive('D');

  const Outcome onD = RunImport(m, {"--config", "C:\\OLD\\MENU.SYS", "--autoexec",
                                    "C:\\OLD\\MENU.BAT", "--into", "D:\\BOOT\\SETS"});

  EXPECT_EQ(onD.exitCode, 0) << onD.err.toStdString();
  EXPECT_SAME(onD.out,
              "Preset 4: Network\n  D:\\BOOT\\SETS\\NET.SYS\n  D:\\BOOT\\SETS\\NET.BAT\n"
              "Not stored (no preset from 2 to 10 is free): Games & Sound\n"
              "  D:\\BOOT\\SETS\\GAMES.SYS\n  D:\\BOOT\\SETS\\GAMES.BAT\n");
  EXPECT_SAME(m.Get("D:\\BOOT\\SETS\\GAMES.BAT"), "LH MOUSE\r\nSET BLASTER=A220\r\n");
  EXPECT_FALSE(m.Ini().contains("GAMES"));

  const Outcome onRoot = RunImport(m, {"--config", "C:\\OLD\\MENU.SYS", "--autoexec",
                                       "C:\\OLD\\MENU.BAT", "--into", "d:\\", "--dry-run"});
  EXPECT_TRUE(onRoot.out.contains("\n  D:\\NET.SYS\n")) << onRoot.out.toStdString();
}

// A name that is taken, by a file of either type or by another choice, gets a digit; the
// live start-up files' names are never given to a pair.
TEST_F(ImportCommandTest, TakenNamesGetADigit) {
  m.Put("C:\\CONFIG.SYS",
        "[menu]\r\nmenuitem=CONFIG\r\nmenuitem=NETWORKS\r\nmenuitem=NETWORKS2\r\n"
        "[CONFIG]\r\nFILES=10\r\n[NETWORKS]\r\nFILES=20\r\n[NETWORKS2]\r\nFILES=30\r\n");
  m.Put("C:\\AUTOEXEC.BAT", "PATH C:\\DOS\r\n");
  m.Put("C:\\CONFIGS\\NETWORKS.BAT", "REM mine\r\n");

  const Outcome outcome = RunImport(m, {});

  EXPECT_EQ(outcome.exitCode, 0) << outcome.err.toStdString();
  EXPECT_SAME(m.Get("C:\\CONFIGS\\CONFIG1.SYS"), "FILES=10\r\n");
  EXPECT_SAME(m.Get("C:\\CONFIGS\\NETWORK1.SYS"), "FILES=20\r\n");
  EXPECT_SAME(m.Get("C:\\CONFIGS\\NETWORK2.SYS"), "FILES=30\r\n");
  EXPECT_SAME(m.Get("C:\\CONFIGS\\NETWORKS.BAT"), "REM mine\r\n");
  EXPECT_FALSE(m.Exists("C:\\CONFIGS\\NETWORKS.SYS"));
}

struct RefusalCase {
  const char* name;
  QStringList arguments;
  int exitCode;
  const char* err;  // the beginning of standard error
};

const RefusalCase kRefusals[] = {
    {"ConfigWithoutAutoexec",
     {"--config", "C:\\OLD\\MENU.SYS"},
     2,
     "bootdeck import: --config and --autoexec go together."},
    {"RelativeConfig",
     {"--config", "OLD\\MENU.SYS", "--autoexec", "C:\\OLD\\MENU.BAT"},
     2,
     "bootdeck import: --config 'OLD\\MENU.SYS' is no full DOS path"},
    {"FolderTooLongForAPresetPath",
     {"--into", "C:\\A2345678\\B2345678\\C2345678\\D2345678\\E2345678"},
     2,
     "bootdeck import: --into 'C:\\A2345678\\B2345678\\C2345678\\D2345678\\E2345678' is no "
     "full DOS path"},
    {"FolderNoDosPath", {"--into", "/tmp/configs"}, 2, "bootdeck import: --into '/tmp/configs'"},
    {"MissingConfig",
     {"--config", "C:\\OLD\\GONE.SYS", "--autoexec", "C:\\OLD\\MENU.BAT"},
     1,
     "bootdeck import: C:\\OLD\\GONE.SYS: 53: File not found"},
    {"MissingAutoexec",
     {"--config", "C:\\OLD\\MENU.SYS", "--autoexec", "C:\\OLD\\GONE.BAT"},
     1,
     "bootdeck import: C:\\OLD\\GONE.BAT: 53: File not found"},
};

class ImportRefusals : public ImportCommandTest,
                       public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(ImportRefusals, EndWithoutWritingAnything) {
  PutTwoChoiceMenu(m, "C:\\OLD\\MENU.SYS", "C:\\OLD\\MENU.BAT");
  m.PutIni(kSettings);

  const Outcome outcome = RunImport(m, GetParam().arguments);

  EXPECT_EQ(outcome.exitCode, GetParam().exitCode);
  EXPECT_TRUE(outcome.err.startsWith(GetParam().err)) << outcome.err.toStdString();
  EXPECT_SAME(outcome.out, "");
  EXPECT_FALSE(m.Exists("C:\\CONFIGS"));
  EXPECT_SAME(m.Ini(), kSettings);
}

INSTANTIATE_TEST_SUITE_P(Import, ImportRefusals, ::testing::ValuesIn(kRefusals),
                         ::bootdeck::testing::CaseName());

// A DOSBox machine boots no CONFIG.SYS of drive C: its live pair is parts of the emulator's
// file, and import reads them there as a Use does.
TEST_F(ImportCommandTest, DosboxMachineReadsItsPairOutOfTheEmulatorsFile) {
  const auto write = [](const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  };
  write(m.Root() + "/bootdeck.conf", "[Machine]\nEmulator=dosbox\nEmulatorConfig=games.conf\n");
  write(m.Root() + "/games.conf", "[dos]\r\nems=true\r\n[autoexec]\r\nmount c \"" +
                                      m.DriveC().toUtf8() +
                                      "\"\r\nc:\r\nSET BLASTER=A220 I7 D1\r\n");
  m.Put("C:\\CONFIG.SYS", "FILES=99\r\n");  // not read by DOSBox

  const Outcome outcome = RunImport(m, {});

  EXPECT_EQ(outcome.exitCode, 0) << outcome.err.toStdString();
  EXPECT_TRUE(m.Get("C:\\CONFIGS\\IMPORT.BAT").contains("SET BLASTER=A220 I7 D1\r\n"));
  EXPECT_FALSE(m.Get("C:\\CONFIGS\\IMPORT.SYS").contains("FILES=99"));
}

// What the menu copies and chains is read through the drive: a link that leaves it leads to
// no file, and the lines that name it stay as they are written.
TEST_F(ImportCommandTest, FilesOutsideTheDriveAreNotFollowed) {
  const QString outside = m.Root() + "/outside.bat";
  {
    QFile file(outside);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("ECHO not of this drive\r\n");
  }
  m.Put("C:\\SETS\\KEEP.TXT", "");
  ASSERT_TRUE(QFile::link(outside, m.DriveC() + "/SETS/LEAK.BAT"));
  ASSERT_TRUE(QFile::link(outside, m.DriveC() + "/SETS/LEAK.SYS"));
  m.Put("C:\\CONFIG.SYS", "SWITCH A\r\n:A\r\nCHAIN=C:\\SETS\\LEAK.SYS\r\n");
  m.Put("C:\\AUTOEXEC.BAT", "COPY C:\\SETS\\LEAK.BAT C:\\W.BAT\r\nC:\\W.BAT\r\n");

  const Outcome outcome = RunImport(m, {});

  EXPECT_EQ(outcome.exitCode, 0) << outcome.err.toStdString();
  EXPECT_SAME(m.Get("C:\\CONFIGS\\A.SYS"), "CHAIN=C:\\SETS\\LEAK.SYS\r\n");
  EXPECT_SAME(m.Get("C:\\CONFIGS\\A.BAT"), "COPY C:\\SETS\\LEAK.BAT C:\\W.BAT\r\nC:\\W.BAT\r\n");
}

// A live file that is missing is a side of the pair that names no file; with neither there
// is nothing to import.
TEST_F(ImportCommandTest, MissingLiveFileNamesNoFile) {
  m.Put("C:\\AUTOEXEC.BAT", "PATH C:\\DOS\r\n");
  m.PutIni(kSettings);

  const Outcome outcome = RunImport(m, {});

  EXPECT_EQ(outcome.exitCode, 0) << outcome.err.toStdString();
  EXPECT_SAME(outcome.out,
              "Preset 2: Imported start-up files\n  (None)\n  C:\\CONFIGS\\IMPORT.BAT\n");
  EXPECT_FALSE(m.Exists("C:\\CONFIGS\\IMPORT.SYS"));
  EXPECT_TRUE(m.Ini().contains("Autoexec=C:\\CONFIGS\\IMPORT.BAT\r\nConfig=(None)\r\n"));

  testing::TempMachine bare;
  bare.Put("C:\\CONFIG.SYS", "");
  const Outcome none = RunImport(bare, {});
  EXPECT_EQ(none.exitCode, 1);
  EXPECT_SAME(none.err,
              "bootdeck import: neither c:\\config.sys nor c:\\autoexec.bat holds a line: there is "
              "nothing to import.\n");
  EXPECT_FALSE(bare.Exists("C:\\CONFIGS"));
}

}  // namespace
}  // namespace bootdeck::cli
