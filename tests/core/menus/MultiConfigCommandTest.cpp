#include <gtest/gtest.h>

#include <QFile>

#include "core/menus/MenuTestSupport.h"
#include "core/menus/MultiConfigCommand.h"
#include "support/BracketedTexts.h"
#include "support/CaseNames.h"
#include "support/ScopedTranslation.h"

namespace bootdeck {
namespace {

// Cases print as their names in the test listing.
using ::bootdeck::testing::PrintTo;

using testing::kBootAutoexec;
using testing::kBootConfig;
using testing::ScriptedUserInterface;
using testing::WorkedExampleList;
using Box = ScriptedUserInterface::Box;

const QString kButton11 = QStringLiteral("Button 11");

// builtFor: the system with its article, "An MSDOS".
QString CompletionText(const QString& builtFor) {
  return builtFor + QStringLiteral(
                        " Multi-Configuration has been built\nand assigned to the 'DOS "
                        "MultiConfig' Preset\nButton.");
}

class MultiConfigCommandTest : public ::testing::Test {
 protected:
  void Run(const QString& osName, int selectedEntry = 2) {
    RunMultiConfigCommand(DosInfo::Named(osName, osName == "NWDOS" ? int16_t{7} : int16_t{6}),
                          WorkedExampleList(selectedEntry), m.profile, m.tm.machine(), m.tm.ui,
                          m.tm.system);
  }
  QStringList Button11() {
    QStringList values;
    for (const QString& key : {settings::kLabel.name, settings::kAutoexec.name,
                               settings::kConfig.name, settings::kDescription.name}) {
      values << m.ReadString(kButton11, key);
    }
    return values;
  }

  testing::MenuMachine m;
};

TEST_F(MultiConfigCommandTest, BuildsTheMsdosMenuAndAssignsItToPreset11) {
  m.PutWorkedExample("[Preferences]\r\nDefaultPath=C:\\BOOT\r\n");

  Run(QStringLiteral("MSDOS"));

  EXPECT_SAME(m.tm.Get(kBootAutoexec), testing::ReadFixture(QStringLiteral("msdos/BDAutoEx.Bat")));
  EXPECT_SAME(m.tm.Get(kBootConfig), testing::ReadFixture(QStringLiteral("msdos/BDConfig.Sys")));
  EXPECT_SAME(Button11(),
              (QStringList{"DOS &MultiConfig", "C:\\BOOT\\BDAutoEx.Bat", "C:\\BOOT\\BDConfig.Sys",
                           "MultiConfiguration Setup: 07-04-1994"}));
  EXPECT_SAME(m.tm.ui.boxes, (QList<Box>{{CompletionText("An MSDOS"), 64, "Setup"}}));
  // The four keys in their order, as the main window writes a preset.
  const QByteArray ini = m.tm.Ini();
  const qsizetype section = ini.indexOf("[Button 11]");
  ASSERT_GE(section, 0);
  EXPECT_SAME(ini.mid(section).replace("\r\n", "\n"),
              "[Button 11]\nLabel=DOS &MultiConfig\nAutoexec=C:\\BOOT\\BDAutoEx.Bat\n"
              "Config=C:\\BOOT\\BDConfig.Sys\nDescription=MultiConfiguration Setup: 07-04-1994\n");
}

TEST_F(MultiConfigCommandTest, BuildsTheNwdosMenuUnderNovellDos) {
  m.PutWorkedExample("[Preferences]\r\nDefaultPath=C:\\BOOT\\\r\n");

  Run(QStringLiteral("NWDOS"));

  EXPECT_SAME(m.tm.Get(kBootConfig), testing::ReadFixture(QStringLiteral("nwdos/BDConfig.Sys")));
  EXPECT_SAME(Button11().mid(1, 2),
              (QStringList{"C:\\BOOT\\BDAutoEx.Bat", "C:\\BOOT\\BDConfig.Sys"}));
  EXPECT_SAME(m.tm.ui.boxes, (QList<Box>{{CompletionText("An NWDOS"), 64, "Setup"}}));
}

TEST_F(MultiConfigCommandTest, BuildsTheFreedosMenuOnFreeDos) {
  m.PutFreedosWorkedExample("[Preferences]\r\nDefaultPath=C:\\BOOT\r\n");

  RunMultiConfigCommand(DosInfo{DosKind::kFreedos, 7}, testing::FreedosWorkedExampleList(2),
                        m.profile, m.tm.machine(), m.tm.ui, m.tm.system);

  EXPECT_SAME(m.tm.Get(kBootAutoexec),
              testing::ReadFixture(QStringLiteral("freedos/BDAutoEx.Bat")));
  EXPECT_SAME(m.tm.Get(kBootConfig), testing::ReadFixture(QStringLiteral("freedos/BDConfig.Sys")));
  EXPECT_SAME(Button11().mid(1, 2),
              (QStringList{"C:\\BOOT\\BDAutoEx.Bat", "C:\\BOOT\\BDConfig.Sys"}));
  EXPECT_SAME(m.tm.ui.boxes, (QList<Box>{{CompletionText("A FreeDOS"), 64, "Setup"}}));
}

// PC DOS and the DOS of Windows 9x read MS-DOS 6's menu language, DR-DOS Novell DOS's: each
// gets the very menu of that generator, and the completion names the machine's own kind.
TEST_F(MultiConfigCommandTest, TheOtherDosesGetTheMenuOfTheirLanguage) {
  const struct {
    const char* osName;
    const char* fixtures;
    const char* builtFor;
  } cases[] = {
      {"PCDOS", "msdos", "A PCDOS"},
      {"WIN9X", "msdos", "A WIN9X"},
      {"DRDOS", "nwdos", "A DRDOS"},
  };
  for (const auto& [osName, fixtures, builtFor] : cases) {
    SCOPED_TRACE(osName);
    testing::MenuMachine machine;
    machine.PutWorkedExample("[Preferences]\r\nDefaultPath=C:\\BOOT\r\n");
    RunMultiConfigCommand(DosInfo::Named(QString::fromLatin1(osName), 7), WorkedExampleList(2),
                          machine.profile, machine.tm.machine(), machine.tm.ui, machine.tm.system);
    const QString folder = QString::fromLatin1(fixtures);
    EXPECT_SAME(machine.tm.Get(kBootAutoexec),
                testing::ReadFixture(folder + QStringLiteral("/BDAutoEx.Bat")));
    EXPECT_SAME(machine.tm.Get(kBootConfig),
                testing::ReadFixture(folder + QStringLiteral("/BDConfig.Sys")));
    EXPECT_SAME(machine.tm.ui.boxes, (QList<Box>{{CompletionText(builtFor), 64, "Setup"}}));
  }
}

// The completion is one sentence per system, so that German can make its words agree.
TEST_F(MultiConfigCommandTest, TheCompletionInGerman) {
  m.PutWorkedExample("[Preferences]\r\nDefaultPath=C:\\BOOT\r\n");
  const testing::ScopedTranslation german(QStringLiteral("de"));
  ASSERT_TRUE(german.Loaded());

  Run(QStringLiteral("MSDOS"));

  ASSERT_EQ(m.tm.ui.boxes.size(), 1);
  EXPECT_EQ(
      m.tm.ui.boxes.first().text,
      QString::fromUtf8("Ein MSDOS-Startmenü für mehrere Konfigurationen wurde erstellt\nund dem "
                        "Vorgabeknopf\n'DOS-MultiConfig' zugewiesen."));
}

// Each system's completion is one text, not its article glued to the rest.
TEST_F(MultiConfigCommandTest, TheCompletionIsOneText) {
  for (const char* osName : {"MSDOS", "NWDOS", "FREEDOS", "DRDOS", "PCDOS", "WIN9X"}) {
    SCOPED_TRACE(osName);
    testing::MenuMachine machine;
    machine.PutWorkedExample("[Preferences]\r\nDefaultPath=C:\\BOOT\r\n");
    const testing::BracketedTexts bracketed("MultiConfigCommand");
    RunMultiConfigCommand(DosInfo::Named(QString::fromLatin1(osName), 7), WorkedExampleList(2),
                          machine.profile, machine.tm.machine(), machine.tm.ui, machine.tm.system);
    ASSERT_EQ(machine.tm.ui.boxes.size(), 1);
    const QString text = machine.tm.ui.boxes.first().text;
    EXPECT_TRUE(text.startsWith(u'[') && text.indexOf(u']') == text.size() - 1)
        << text.toStdString();
  }
}

TEST_F(MultiConfigCommandTest, DefaultPathAbsentPutsTheMenuInTheRootOfC) {
  m.PutWorkedExample();

  Run(QStringLiteral("MSDOS"));

  EXPECT_TRUE(m.tm.Exists(QStringLiteral("C:\\BDConfig.Sys")));
  EXPECT_TRUE(m.tm.Get(QStringLiteral("C:\\BDAutoEx.Bat")).contains("@C:\\C$AutoEx.Bat\r\n"));
  EXPECT_SAME(Button11().mid(1, 2), (QStringList{"C:\\BDAutoEx.Bat", "C:\\BDConfig.Sys"}));
}

// Cases that generate nothing and leave preset 11 as it was.
struct RefusalCase {
  const char* name;
  QByteArray preferences;
  QString osName;
  Box message;
};

const RefusalCase kRefusals[] = {
    {"DefaultPathEmpty",
     "[Preferences]\r\nDefaultPath=  \r\n",
     QStringLiteral("MSDOS"),
     {QStringLiteral("Could not get : Preferences:DefaultPath"), 0, QStringLiteral("Bootdeck")}},
    {"UnknownOperatingSystem",
     "[Preferences]\r\nDefaultPath=C:\\BOOT\r\n",
     QStringLiteral("msdos"),
     {QStringLiteral("Unknown Operating System: msdos"), 0, QStringLiteral("Bootdeck")}},
    {"GeneratorErrorMsdos",
     "[Preferences]\r\nDefaultPath=C:\\NOWHERE\r\n",
     QStringLiteral("MSDOS"),
     {QStringLiteral(
          "Error!  Invalid path for output file.  Select path from the Drive / Path box."),
      16, QStringLiteral("Setup")}},
    {"GeneratorErrorNwdos",
     "[Preferences]\r\nDefaultPath=Q:\\\r\n",
     QStringLiteral("NWDOS"),
     {QStringLiteral("Error!  Cannot access path for output file."), 16, QStringLiteral("Setup")}},
};

class MultiConfigRefusals : public MultiConfigCommandTest,
                            public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(MultiConfigRefusals, AssignNothing) {
  const RefusalCase& c = GetParam();
  const QByteArray oldPreset =
      "[Button 11]\r\nLabel=Old\r\nAutoexec=C:\\A.BAT\r\nConfig=C:\\C.SYS\r\nDescription=Kept\r\n";
  m.PutWorkedExample(oldPreset + c.preferences);
  const QByteArray before = m.tm.Ini();

  Run(c.osName);

  EXPECT_SAME(m.tm.ui.boxes, QList<Box>{c.message});
  EXPECT_SAME(m.tm.Ini(), before);
  EXPECT_SAME(m.tm.Get(kBootConfig), QByteArray(5000, 'x') + "\r\n");  // the old file, untouched
}

INSTANTIATE_TEST_SUITE_P(MultiConfig, MultiConfigRefusals, ::testing::ValuesIn(kRefusals),
                         ::bootdeck::testing::CaseName());

// A missing preset CONFIG file is only skipped: the menu is still assigned.
TEST_F(MultiConfigCommandTest, SkippedConfigFileStillAssignsTheMenu) {
  m.PutWorkedExample("[Preferences]\r\nDefaultPath=C:\\BOOT\r\n");
  m.tm.Put(QStringLiteral("C:\\CFG\\GAME.SYS"), "");
  QFile::remove(m.tm.machine().HostPath(QStringLiteral("C:\\CFG\\NET.SYS")));

  Run(QStringLiteral("MSDOS"));

  EXPECT_SAME(
      m.tm.ui.Texts(),
      (QStringList{"Error!  Unable to locate file C:\\CFG\\NET.SYS.  Processing of this file "
                   "has been skipped.",
                   CompletionText("An MSDOS")}));
  EXPECT_SAME(Button11()[0], "DOS &MultiConfig");
}

// The menu is on the disk when a key of preset 11 cannot be written: in the window the
// completion message still follows the write failure; a command tells of no success. Either
// way the command reports that it failed.
TEST_F(MultiConfigCommandTest, CompletionFollowsAFailedAssignInTheWindowOnly) {
  const QString failure = QStringLiteral("Could not write profile string: Button 11:Label");
  const struct {
    bool commandLine;
    QStringList texts;
  } cases[] = {{false, {failure, CompletionText("An MSDOS")}}, {true, {failure}}};
  for (const auto& [commandLine, texts] : cases) {
    SCOPED_TRACE(commandLine);
    m.PutWorkedExample("[Preferences]\r\nDefaultPath=C:\\BOOT\r\n");
    const QString settings = m.tm.machine().HostPath(QStringLiteral("C:\\WINDOWS\\BOOTDECK.INI"));
    ASSERT_TRUE(QFile::setPermissions(settings, QFile::ReadOwner));
    m.tm.ui.Clear();
    m.tm.ui.commandLine = commandLine;

    EXPECT_FALSE(RunMultiConfigCommand(DosInfo{DosKind::kMsdos, 6}, WorkedExampleList(2), m.profile,
                                       m.tm.machine(), m.tm.ui, m.tm.system));

    EXPECT_SAME(m.tm.ui.Texts(), texts);
    EXPECT_SAME(m.tm.Get(kBootConfig), testing::ReadFixture(QStringLiteral("msdos/BDConfig.Sys")));
    ASSERT_TRUE(QFile::setPermissions(settings, QFile::ReadOwner | QFile::WriteOwner));
  }
}

// Without a settings file name every write is refused: the first failed key is named and
// the rest are not written.
TEST_F(MultiConfigCommandTest, AssignStopsAtTheFirstFailedWrite) {
  m.profile.SetProfileFile(QString());

  AssignMultiConfigPreset(11, kBootAutoexec, kBootConfig, m.profile, m.tm.ui, m.tm.system);

  EXPECT_SAME(m.tm.ui.Texts(), (QStringList{"Application name not specified in writeprofilestring",
                                            "Could not write profile string: Button 11:Label"}));
  EXPECT_EQ(m.tm.ui.boxes.last().flags, 0);
  EXPECT_SAME(m.tm.ui.boxes.last().title, "Bootdeck");
  EXPECT_TRUE(m.tm.Ini().isEmpty());
}

}  // namespace
}  // namespace bootdeck
