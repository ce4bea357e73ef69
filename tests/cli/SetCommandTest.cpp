#include "cli/SetCommand.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTextStream>
#include <memory>

#include "cli/ConsoleUserInterface.h"
#include "core/interfaces/Platform.h"
#include "support/CaseNames.h"
#include "support/TempMachine.h"

namespace bootdeck::cli {
namespace {

using ::bootdeck::testing::PrintTo;

const QByteArray kSettings =
    "[Button 3]\r\nLabel=&3 Old\r\nAutoexec=C:\\OLD\\OLD.BAT\r\nConfig=C:\\OLD\\OLD.SYS\r\n"
    "Description=Old one\r\n";

struct Outcome {
  int exitCode = -1;
  QString out;
  QString err;
};

// Runs a command of this file on the machine, its messages on a stream as on standard error.
Outcome RunOn(testing::TempMachine& m, Command& command, const QStringList& arguments) {
  Outcome outcome;
  QTextStream out(&outcome.out);
  QTextStream err(&outcome.err);
  ConsoleUserInterface console(err);
  const Platform platform{m.machine(), m.files(), m.profile(), console, m.system};
  outcome.exitCode = command.Run(CommandContext{platform, out, err}, arguments);
  out.flush();
  err.flush();
  return outcome;
}

// The section's keys as the settings file holds them, empty when it has none.
QByteArray Section(const QByteArray& ini, int n) {
  const QByteArray header = "[Button " + QByteArray::number(n) + "]\r\n";
  const qsizetype start = ini.indexOf(header);
  if (start < 0) return {};
  const qsizetype end = ini.indexOf("\r\n[", start + 1);
  return ini.mid(start + header.size(), end < 0 ? -1 : end + 2 - start - header.size());
}

// A machine with a few files to choose from and preset 3 in use.
class PresetCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* file : {"C:\\CFG\\NET.BAT", "C:\\CFG\\NET.SYS", "C:\\CFG\\AUTOEXEC.BAT",
                             "C:\\CFG\\FDAUTO.BAT", "C:\\CFG\\MOUSE.COM"}) {
      m.Put(file, "REM\r\n");
    }
    m.PutIni(kSettings);
  }
  void RunsIn(const char* emulator) {
    QFile conf(m.machine().ConfigFile());
    ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
    conf.write(QByteArray("[Machine]\nEmulator=") + emulator + "\n");
  }

  testing::TempMachine m;
};

struct SetCase {
  const char* name;
  QStringList arguments;  // after "set"
  const char* emulator;   // Emulator= of bootdeck.conf, nullptr for none
  const char* os;         // the OS= environment string, nullptr for none
  int exitCode;
  int preset;
  QByteArray stored;  // the preset's keys afterwards; empty: the settings file is unchanged
  QString err;        // the beginning of standard error; empty: nothing there
};

const QStringList kPair{"--autoexec", "C:\\CFG\\NET.BAT", "--config", "C:\\CFG\\NET.SYS"};
const QString kUsage = "\nTry 'bootdeck set --help' for more information.\n";

const SetCase kSetCases[] = {
    {"LabelAndDescription",
     QStringList{"3"} + kPair + QStringList{"--label", "&Net && Go", "--description", "Network"},
     nullptr, nullptr, 0, 3,
     "Label=&Net && Go\r\nAutoexec=C:\\CFG\\NET.BAT\r\nConfig=C:\\CFG\\NET.SYS\r\n"
     "Description=Network\r\n",
     ""},
    {"DefaultLabelWithoutDescription", QStringList{"5"} + kPair, nullptr, nullptr, 0, 5,
     "Label=Preset &5\r\nAutoexec=C:\\CFG\\NET.BAT\r\nConfig=C:\\CFG\\NET.SYS\r\nDescription=\r\n",
     ""},
    {"DefaultLabelOfTenHasNoAccessKey", QStringList{"10"} + kPair, nullptr, nullptr, 0, 10,
     "Label=Preset 10\r\nAutoexec=C:\\CFG\\NET.BAT\r\nConfig=C:\\CFG\\NET.SYS\r\nDescription=\r\n",
     ""},
    {"PathsAsTheDriveSpellsThem",
     {"3", "--autoexec", "c:/cfg/net.bat", "--config", " C:\\CFG\\..\\Cfg\\.\\net.sys"},
     nullptr,
     nullptr,
     0,
     3,
     "Label=Preset &3\r\nAutoexec=C:\\CFG\\NET.BAT\r\nConfig=C:\\CFG\\NET.SYS\r\nDescription=\r\n",
     ""},
    {"MissingFile",
     {"3", "--autoexec", "C:\\CFG\\NET.BAT", "--config", "C:\\CFG\\GONE.SYS"},
     nullptr,
     nullptr,
     1,
     3,
     "",
     "Bootdeck: The file C:\\CFG\\GONE.SYS could not be located.\n"},
    {"FolderIsNoFile",
     {"3", "--autoexec", "C:\\CFG", "--config", "C:\\CFG\\NET.SYS"},
     nullptr,
     nullptr,
     1,
     3,
     "",
     "Bootdeck: The file C:\\CFG could not be located.\n"},
    {"DriveTheMachineLacks",
     {"3", "--autoexec", "D:\\NET.BAT", "--config", "C:\\CFG\\NET.SYS"},
     nullptr,
     nullptr,
     1,
     3,
     "",
     "Bootdeck: The file D:\\NET.BAT could not be located."},
    {"LinuxPath",
     {"3", "--autoexec", "/home/me/NET.BAT", "--config", "C:\\CFG\\NET.SYS"},
     nullptr,
     nullptr,
     2,
     3,
     "",
     "bootdeck set: --autoexec '/home/me/NET.BAT' is no full DOS path (such as "
     "C:\\CONFIGS\\NET.BAT)." +
         kUsage},
    {"RelativePath",
     {"3", "--autoexec", "C:\\CFG\\NET.BAT", "--config", "CFG\\NET.SYS"},
     nullptr,
     nullptr,
     2,
     3,
     "",
     "bootdeck set: --config 'CFG\\NET.SYS' is no full DOS path"},
    {"DriveRoot",
     {"3", "--autoexec", "C:\\", "--config", "C:\\CFG\\NET.SYS"},
     nullptr,
     nullptr,
     2,
     3,
     "",
     "bootdeck set: --autoexec 'C:\\' is no full DOS path"},
    {"WildcardInName",
     {"3", "--autoexec", "C:\\CFG\\*.BAT", "--config", "C:\\CFG\\NET.SYS"},
     nullptr,
     nullptr,
     2,
     3,
     "",
     "bootdeck set: --autoexec 'C:\\CFG\\*.BAT' is no full DOS path"},
    {"PathLongerThanAPresetKeeps",
     {"3", "--autoexec", "C:\\CFG\\NET.BAT", "--config",
      "C:\\A2345678\\B2345678\\C2345678\\D2345678\\E2345678\\NETWORK.SYS"},
     nullptr,
     nullptr,
     2,
     3,
     "",
     "bootdeck set: --config C:\\A2345678\\B2345678\\C2345678\\D2345678\\E2345678\\NETWORK.SYS is "
     "longer than 55 characters"},
    {"LiveFileNameInAnotherFolder",
     {"3", "--autoexec", "C:\\CFG\\autoexec.bat", "--config", "C:\\CFG\\NET.SYS"},
     nullptr,
     nullptr,
     2,
     3,
     "",
     "Bootdeck: Sorry, you can't assign your current AUTOEXEC.BAT to a preset.  Use  SAVE AS  "
     "first, and then assign the file you create.\n"},
    {"FreedosLiveFileOnFreedos",
     {"3", "--autoexec", "C:\\CFG\\FDAUTO.BAT", "--config", "C:\\CFG\\NET.SYS"},
     nullptr,
     "OS=FreeDOS",
     2,
     3,
     "",
     "Bootdeck: Sorry, you can't assign your current FDAUTO.BAT"},
    {"FreedosFileNameElsewhere",
     {"4", "--autoexec", "C:\\CFG\\FDAUTO.BAT", "--config", "C:\\CFG\\NET.SYS"},
     nullptr,
     nullptr,
     0,
     4,
     "Label=Preset &4\r\nAutoexec=C:\\CFG\\FDAUTO.BAT\r\nConfig=C:\\CFG\\NET.SYS\r\n"
     "Description=\r\n",
     ""},
    {"Program",
     {"3", "--autoexec", "C:\\CFG\\NET.BAT", "--config", "C:\\CFG\\MOUSE.COM"},
     nullptr,
     nullptr,
     2,
     3,
     "",
     "Bootdeck: Sorry, a file of type COM is not a valid file type to use in a boot "
     "configuration.\n"},
    {"MultiConfigPreset", QStringList{"11"} + kPair, nullptr, nullptr, 2, 11, "",
     "Bootdeck: Sorry, this button is reserved.\nbootdeck set: preset 11 holds the DOS "
     "MultiConfig menu"},
    {"NoPreset", QStringList{"12"} + kPair, nullptr, nullptr, 2, 12, "",
     "bootdeck set: '12' is no preset number"},
    {"NoAutoexec",
     {"3", "--config", "C:\\CFG\\NET.SYS"},
     "dosbox",
     nullptr,
     2,
     3,
     "",
     "bootdeck set: --autoexec is required." + kUsage},
    {"NoConfigOnAPlainMachine",
     {"3", "--autoexec", "C:\\CFG\\NET.BAT"},
     nullptr,
     nullptr,
     2,
     3,
     "",
     "bootdeck set: --config is required (only a DOSBox machine may leave it out)." + kUsage},
    {"NoConfigIn86Box",
     {"3", "--autoexec", "C:\\CFG\\NET.BAT"},
     "86box",
     nullptr,
     2,
     3,
     "",
     "bootdeck set: --config is required"},
    {"NoConfigInDosbox",
     {"3", "--autoexec", "C:\\CFG\\NET.BAT"},
     "dosbox",
     nullptr,
     0,
     3,
     "Label=Preset &3\r\nAutoexec=C:\\CFG\\NET.BAT\r\nConfig=(None)\r\nDescription=\r\n",
     ""},
    {"NoConfigInDosboxStaging",
     {"6", "--autoexec", "C:\\CFG\\NET.BAT"},
     "dosbox-staging",
     nullptr,
     0,
     6,
     "Label=Preset &6\r\nAutoexec=C:\\CFG\\NET.BAT\r\nConfig=(None)\r\nDescription=\r\n",
     ""},
    {"LabelLongerThan20",
     QStringList{"3"} + kPair + QStringList{"--label", "123456789012345678901"}, nullptr, nullptr,
     2, 3, "", "bootdeck set: --label is longer than 20 characters." + kUsage},
    {"EmptyLabel", QStringList{"1"} + kPair + QStringList{"--label", "  "}, nullptr, nullptr, 2, 1,
     "", "bootdeck set: --label is empty"},
    {"LatinOneLabel", QStringList{"4"} + kPair + QStringList{"--label", "Caf\u00e9"}, nullptr,
     nullptr, 0, 4,
     "Label=Caf\xe9\r\nAutoexec=C:\\CFG\\NET.BAT\r\nConfig=C:\\CFG\\NET.SYS\r\n"
     "Description=\r\n",
     ""},
    {"DescriptionBeyondLatinOne",
     QStringList{"3"} + kPair + QStringList{"--description", "5 \u20ac games"}, nullptr, nullptr, 2,
     3, "", "bootdeck set: --description holds '\u20ac', which the settings file cannot keep."},
    {"DescriptionWithALineBreak",
     QStringList{"3"} + kPair + QStringList{"--description", "two\nlines"}, nullptr, nullptr, 2, 3,
     "", "bootdeck set: --description holds a control character"},
    // Windows 9x's BootGUI: alone it changes that key alone, with a pair it follows the four.
    {"BootGuiAlone",
     {"3", "--boot-gui", "off"},
     nullptr,
     "OS=WIN9X",
     0,
     3,
     "Label=&3 Old\r\nAutoexec=C:\\OLD\\OLD.BAT\r\nConfig=C:\\OLD\\OLD.SYS\r\n"
     "Description=Old one\r\nBootGUI=0\r\n",
     ""},
    {"BootGuiWithThePair", QStringList{"6"} + kPair + QStringList{"--boot-gui", "ON"}, nullptr,
     "OS=WIN9X", 0, 6,
     "Label=Preset &6\r\nAutoexec=C:\\CFG\\NET.BAT\r\nConfig=C:\\CFG\\NET.SYS\r\n"
     "Description=\r\nBootGUI=1\r\n",
     ""},
    {"BootGuiOfAnotherWord", QStringList{"3"} + kPair + QStringList{"--boot-gui", "1"}, nullptr,
     nullptr, 2, 3, "", "bootdeck set: --boot-gui takes on or off, not '1'."},
};

class SetCommandTest : public PresetCommandTest, public ::testing::WithParamInterface<SetCase> {};

TEST_P(SetCommandTest, StoresThePairOrRefusesIt) {
  const SetCase& c = GetParam();
  if (c.emulator != nullptr) RunsIn(c.emulator);
  if (c.os != nullptr) m.system.environment.append(QString::fromLatin1(c.os));
  SetCommand command;
  const Outcome outcome = RunOn(m, command, QStringList{"set"} + c.arguments);
  EXPECT_EQ(outcome.exitCode, c.exitCode) << outcome.err.toStdString();
  if (c.err.isEmpty()) {
    EXPECT_EQ(outcome.err, "");
  } else {
    EXPECT_TRUE(outcome.err.startsWith(c.err)) << outcome.err.toStdString();
  }
  EXPECT_EQ(outcome.out, "");
  if (c.stored.isEmpty()) {
    EXPECT_EQ(m.Ini(), kSettings);
  } else {
    EXPECT_EQ(Section(m.Ini(), c.preset), c.stored);
    if (c.preset != 3) {
      EXPECT_EQ(Section(m.Ini(), 3), Section(kSettings, 3));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, SetCommandTest, ::testing::ValuesIn(kSetCases),
                         ::bootdeck::testing::CaseName());

TEST_F(PresetCommandTest, ClearFreesAPresetAsTheWindowsClearDoes) {
  const struct {
    int preset;
    QByteArray stored;
  } cases[] = {
      {3, "Label=Preset &3\r\nAutoexec=(None)\r\nConfig=(None)\r\nDescription=(Deleted)\r\n"},
      {10, "Label=Preset 10\r\nAutoexec=(None)\r\nConfig=(None)\r\nDescription=(Deleted)\r\n"},
      // The window's Clear frees the MultiConfig preset too.
      {11, "Label=Preset 11\r\nAutoexec=(None)\r\nConfig=(None)\r\nDescription=(Deleted)\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.preset);
    ClearCommand command;
    const Outcome outcome = RunOn(m, command, {"clear", QString::number(c.preset)});
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err.toStdString();
    EXPECT_EQ(outcome.err, "");
    EXPECT_EQ(Section(m.Ini(), c.preset), c.stored);
  }
  // The files stay where they were.
  EXPECT_TRUE(m.Exists("C:\\CFG\\NET.BAT"));

  ClearCommand command;
  const Outcome outcome = RunOn(m, command, {"clear", "0"});
  EXPECT_EQ(outcome.exitCode, 2);
  EXPECT_TRUE(outcome.err.startsWith("bootdeck clear: '0' is no preset number"))
      << outcome.err.toStdString();
}

// BootGUI= belongs to the pair it was set with: a new pair or a Clear empties it, so that a
// Use of the slot's next pair leaves MSDOS.SYS as it is.
TEST_F(PresetCommandTest, ANewPairOrAClearDropsTheSlotsBootGui) {
  const struct {
    const char* name;
    QStringList arguments;
    QByteArray stored;
  } cases[] = {
      {"set", QStringList{"set", "3"} + kPair,
       "Label=Preset &3\r\nAutoexec=C:\\CFG\\NET.BAT\r\nConfig=C:\\CFG\\NET.SYS\r\n"
       "Description=\r\nBootGUI=\r\n"},
      {"clear",
       {"clear", "3"},
       "Label=Preset &3\r\nAutoexec=(None)\r\nConfig=(None)\r\nDescription=(Deleted)\r\n"
       "BootGUI=\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    m.PutIni(kSettings);
    m.system.environment = QStringList{"OS=WIN9X"};
    SetCommand set;
    ASSERT_EQ(RunOn(m, set, {"set", "3", "--boot-gui", "off"}).exitCode, 0);
    SetCommand setAgain;
    ClearCommand clear;
    Command& command = c.arguments.first() == "set" ? static_cast<Command&>(setAgain) : clear;
    const Outcome outcome = RunOn(m, command, c.arguments);
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err.toStdString();
    EXPECT_EQ(Section(m.Ini(), 3), c.stored);
  }
  // A slot that never had one gets none.
  m.PutIni(kSettings);
  ClearCommand clear;
  ASSERT_EQ(RunOn(m, clear, {"clear", "3"}).exitCode, 0);
  EXPECT_FALSE(Section(m.Ini(), 3).contains("BootGUI"));
}

// A settings file that cannot be written: the command says which key failed and ends with 1,
// the keys after it unwritten.
TEST_F(PresetCommandTest, AFailedWriteIsToldAndEndsTheCommand) {
  m.PutIni("");
  QFile::remove(m.DriveC() + "/WINDOWS/Bootdeck.Ini");
  ASSERT_TRUE(QDir(m.DriveC() + "/WINDOWS").mkpath("Bootdeck.Ini"));  // a folder in its place
  for (const QStringList& arguments :
       {QStringList{"set", "3"} + kPair, QStringList{"clear", "3"}}) {
    SCOPED_TRACE(arguments.first().toStdString());
    std::unique_ptr<Command> command;
    if (arguments.first() == "set") {
      command = std::make_unique<SetCommand>();
    } else {
      command = std::make_unique<ClearCommand>();
    }
    const Outcome outcome = RunOn(m, *command, arguments);
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_EQ(outcome.err, "Bootdeck: Could not write profile string: Button 3:Label\n");
  }
}

// On an image drive the files are found and spelled through the image, and the settings
// file is written there.
TEST(SetCommandOnImage, StoresThePairInsideTheImage) {
  testing::TempMachine image(testing::DriveCKind::kHardDiskImage);
  image.Put("C:\\CFG\\NET.BAT", "REM\r\n");
  image.Put("C:\\CFG\\NET.SYS", "REM\r\n");
  SetCommand command;
  const Outcome outcome = RunOn(image, command,
                                {"set", "2", "--autoexec", "c:\\cfg\\net.bat", "--config",
                                 "C:\\CFG\\NET.SYS", "--description", "Network"});
  EXPECT_EQ(outcome.exitCode, 0) << outcome.err.toStdString();
  EXPECT_EQ(Section(image.Ini(), 2),
            "Label=Preset &2\r\nAutoexec=C:\\CFG\\NET.BAT\r\nConfig=C:\\CFG\\NET.SYS\r\n"
            "Description=Network\r\n");
  EXPECT_EQ(image.FsckProblems(), "");
}

}  // namespace
}  // namespace bootdeck::cli
