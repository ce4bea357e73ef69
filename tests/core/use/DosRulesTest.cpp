#include "core/use/DosRules.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include "core/menus/FreedosMenu.h"
#include "core/menus/MenuTestSupport.h"
#include "core/menus/MsdosMenu.h"
#include "core/menus/NwdosMenu.h"
#include "core/use/BootCheck.h"
#include "core/use/Findings.h"
#include "support/BracketedTexts.h"
#include "support/CaseNames.h"
#include "support/ScopedTranslation.h"

namespace bootdeck {
namespace {

using ::bootdeck::testing::PrintTo;

// A finding as the table writes it: "code file:line kind", and the menu choices it names.
QStringList Brief(const QList<Finding>& findings) {
  QStringList brief;
  for (const Finding& finding : findings) {
    QString line = finding.code + u' ' + finding.file.section(u'\\', -1) + u':' +
                   QString::number(finding.line) + u' ' + FindingKindName(finding.kind);
    const qsizetype choices = finding.text.indexOf(QStringLiteral(" (menu choice"));
    if (choices >= 0) line += finding.text.mid(choices);
    brief.append(line);
  }
  return brief;
}

// The lines as one text, so that a failure shows them.
std::string Lines(const QStringList& lines) {
  return lines.join(u'\n').toStdString();
}

struct RuleCase {
  const char* name;
  DosKind kind;
  int major;
  QByteArray config;
  QByteArray autoexec;
  QStringList expected;
};

const QByteArray kLongLine = "ECHO " + QByteArray(123, 'x');  // 128 characters

TEST(DosRules, FindingsByDosKindAndVersion) {
  const RuleCase cases[] = {
      {"a clean MS-DOS 6.22 set-up",
       DosKind::kMsdos,
       6,
       "DEVICE=C:\\DOS\\HIMEM.SYS\r\nDEVICE=C:\\DOS\\EMM386.EXE NOEMS\r\nDOS=HIGH,UMB\r\n"
       "DEVICEHIGH=C:\\DOS\\ANSI.SYS\r\nSHELL=C:\\COMMAND.COM C:\\ /E:512 /P\r\n",
       "@ECHO OFF\r\nLH C:\\DOS\\MOUSE.COM\r\n" + QByteArray(122, 'x') + " REM\r\n",
       {}},
      {"SHELL= without /P, and a second one",
       DosKind::kMsdos,
       6,
       "SHELL=C:\\COMMAND.COM C:\\ /E:512\r\nFILES=30\r\nshell = c:\\command.com/p\r\n",
       "",
       {"shell-no-p CONFIG.SYS:1 error", "shell-twice CONFIG.SYS:3 warning"}},
      {"a shell of its own takes no /P",
       DosKind::kMsdos,
       6,
       "SHELL=C:\\NC\\NCMAIN.EXE\r\n",
       "",
       {}},
      {"EMM386 before HIMEM; DOS=HIGH,UMB first counts for the whole file",
       DosKind::kMsdos,
       6,
       "DOS=HIGH,UMB\r\nDEVICE=C:\\DOS\\EMM386.EXE RAM\r\nDEVICE=C:\\DOS\\HIMEM.SYS\r\n"
       "DEVICEHIGH=C:\\DOS\\ANSI.SYS\r\n",
       "",
       {"emm386-before-himem CONFIG.SYS:2 warning"}},
      {"DOS=HIGH with no XMS driver",
       DosKind::kMsdos,
       6,
       "FILES=30\r\ndos = high\r\n",
       "",
       {"dos-high-no-xms CONFIG.SYS:2 warning"}},
      {"EMM386 without NOEMS or RAM gives no upper memory",
       DosKind::kPcdos,
       7,
       "DEVICE=C:\\DOS\\HIMEM.SYS\r\nDEVICE=C:\\DOS\\EMM386.EXE 4096\r\nDOS=UMB\r\n"
       "DEVICEHIGH=C:\\DOS\\ANSI.SYS\r\n",
       "LOADHIGH C:\\DOS\\DOSKEY.COM\r\n",
       {"no-umb-provider CONFIG.SYS:4 warning", "no-umb-provider AUTOEXEC.BAT:1 warning"}},
      {"upper memory without DOS=UMB",
       DosKind::kMsdos,
       6,
       "DEVICE=C:\\DOS\\HIMEM.SYS\r\nDEVICE=C:\\UMBPCI.SYS\r\nDEVICEHIGH=C:\\DOS\\ANSI.SYS\r\n",
       "",
       {"no-dos-umb CONFIG.SYS:3 warning"}},
      {"MS-DOS 6's ask-first form counts as the line",
       DosKind::kMsdos,
       6,
       "DEVICE?=C:\\DOS\\HIMEM.SYS\r\nDOS=HIGH\r\n",
       "",
       {}},
      {"Windows 9x loads HIMEM itself",
       DosKind::kWin9x,
       7,
       "DOS=HIGH\r\nDEVICE=C:\\WINDOWS\\EMM386.EXE NOEMS\r\n",
       "",
       {}},
      {"FreeDOS lines outside FreeDOS",
       DosKind::kMsdos,
       6,
       "!FILES=30\r\nDEVICE=C:\\DOS\\HIMEM.SYS\r\n",
       "",
       {"freedos-line CONFIG.SYS:1 warning"}},
      {"FreeDOS's own lines",
       DosKind::kFreedos,
       7,
       "!DOS=HIGH,UMB\r\n!DEVICE=C:\\FDOS\\BIN\\HIMEMX.EXE\r\n!DEVICE=C:\\FDOS\\BIN\\EMM386.EXE\r\n"
       "!DEVICEHIGH=C:\\FDOS\\BIN\\ANSI.SYS\r\n!SHELL=C:\\FDOS\\BIN\\COMMAND.COM "
       "/P=C:\\FDAUTO.BAT\r\n",
       "",
       {}},
      {"a digit prefix on Novell DOS",
       DosKind::kNwdos,
       7,
       "1?DEVICE=C:\\NWDOS\\EMM386.EXE\r\n",
       "",
       {"freedos-line CONFIG.SYS:1 warning"}},
      {"an MS-DOS 6 menu ending in a block of one choice, a shell in each",
       DosKind::kMsdos,
       6,
       "[MENU]\r\nMENUITEM=NET\r\nMENUITEM=GAME\r\n[COMMON]\r\nFILES=30\r\n[NET]\r\n"
       "SHELL=C:\\COMMAND.COM /P\r\n[GAME]\r\nSHELL=C:\\COMMAND.COM /P\r\nDOS=HIGH\r\n",
       "",
       {"menu-last-not-common CONFIG.SYS:8 warning",
        "dos-high-no-xms CONFIG.SYS:10 warning (menu choice GAME)"}},
      {"an MS-DOS 6 menu closed by [COMMON]",
       DosKind::kMsdos,
       6,
       "[MENU]\r\nMENUITEM=NET\r\n[NET]\r\nFILES=30\r\n[COMMON]\r\n",
       "",
       {}},
      {"a batch line longer than COMMAND.COM reads",
       DosKind::kMsdos,
       6,
       "FILES=30\r\n",
       "@ECHO OFF\r\n" + kLongLine + "\r\n",
       {"line-too-long AUTOEXEC.BAT:2 error"}},
      {"the same line on FreeDOS", DosKind::kFreedos, 7, "FILES=30\r\n", kLongLine + "\r\n", {}},
      {"NUL bytes and a UTF-16 mark",
       DosKind::kMsdos,
       6,
       QByteArray("FILES=30\r\n\0\0", 12),
       "\xff\xfe@\0E\0",
       {"not-text CONFIG.SYS:1 error", "not-text AUTOEXEC.BAT:1 error"}},
      {"what follows DOS's end of text is not read",
       DosKind::kMsdos,
       6,
       QByteArray("FILES=30\r\n\x1a\0\0SHELL=X", 16),
       "",
       {}},
      {"a FreeDOS CONFIG line longer than its kernel reads, a comment too",
       DosKind::kFreedos,
       7,
       "REM " + QByteArray(248, 'x') + "\r\nREM " + QByteArray(249, 'x') + "\r\n",
       "",
       {"config-line-too-long CONFIG.SYS:2 error"}},
      {"the same CONFIG line on MS-DOS",
       DosKind::kMsdos,
       6,
       "REM " + QByteArray(249, 'x') + "\r\n",
       "",
       {}},
      {"a SHELL= line past MS-DOS 6's 128 characters",
       DosKind::kMsdos,
       6,
       "SHELL=C:\\COMMAND.COM /P /E:512 " + QByteArray(104, 'x') + "\r\nSHELL=C:\\COMMAND.COM /P " +
           QByteArray(110, 'x') + "\r\n",
       "",
       {"shell-too-long CONFIG.SYS:1 error", "shell-twice CONFIG.SYS:2 warning"}},
      {"DR-DOS takes a SHELL= line of 255 characters",
       DosKind::kDrdos,
       7,
       "SHELL=C:\\COMMAND.COM /P " + QByteArray(237, 'x') + "\r\n",
       "",
       {}},
      {"DR-DOS: DOS=UMB before its memory manager",
       DosKind::kDrdos,
       7,
       "DOS=HIGH,UMB\r\nDEVICE=C:\\DRDOS\\EMM386.EXE DPMI=ON\r\nSHELL=C:\\COMMAND.COM /P\r\n",
       "",
       {"dos-umb-before-manager CONFIG.SYS:1 warning"}},
      {"DR-DOS: DOS=UMB after it, and its own ? lines and SWITCH",
       DosKind::kDrdos,
       7,
       "DEVICE=C:\\DRDOS\\EMM386.EXE\r\nDOS=HIGH,UMB\r\n?\"Load the mouse "
       "(Y/N)?\"DEVICE=C:\\MOUSE.SYS\r\n"
       "SWITCH A\r\n:A\r\nFILES=30\r\n",
       "",
       {}},
      {"the order of DOS=UMB does not matter to MS-DOS",
       DosKind::kMsdos,
       6,
       "DOS=UMB\r\nDEVICE=C:\\DOS\\HIMEM.SYS\r\nDEVICE=C:\\DOS\\EMM386.EXE NOEMS\r\n",
       "",
       {}},
      {"EMM386 before HIMEM on PC DOS 7, the mark of a ? line aside",
       DosKind::kPcdos,
       7,
       "?DEVICE=C:\\DOS\\EMM386.EXE NOEMS\r\nDEVICE=C:\\DOS\\HIMEM.SYS\r\n",
       "",
       {"emm386-before-himem CONFIG.SYS:1 warning"}},
      {"a DOS=UMB in a comment counts for nothing; bare line feeds, a blank line",
       DosKind::kMsdos,
       6,
       "DEVICE=C:\\DOS\\HIMEM.SYS\nREM DOS=UMB\n;DOS=UMB\n\nDEVICE=C:\\DOS\\EMM386.EXE NOEMS\n"
       "devicehigh = C:\\DOS\\ANSI.SYS\n",
       "",
       {"no-dos-umb CONFIG.SYS:6 warning"}},
      {"loading high in the AUTOEXEC, in any case and after @, not in a longer word",
       DosKind::kMsdos,
       6,
       "DEVICE=C:\\DOS\\HIMEM.SYS\r\n",
       "lh c:\\dos\\mouse.com\r\n@ @LoadHigh C:\\DOS\\DOSKEY.COM\r\nLHX.COM\r\nREM LH X\r\n",
       {"no-umb-provider AUTOEXEC.BAT:1 warning", "no-umb-provider AUTOEXEC.BAT:2 warning"}},
      {"blanks around a line: tabs, and Latin-1's no-break space and next line",
       DosKind::kMsdos,
       6,
       "\tREM SHELL=C:\\COMMAND.COM\r\n SHELL=C:\\COMMAND.COM /P\xa0\r\n\x85"
       "DOS=HIGH\t\r\n",
       "\t@ lh\xa0\r\n",
       {"dos-high-no-xms CONFIG.SYS:3 warning", "no-umb-provider AUTOEXEC.BAT:1 warning"}},
      {"a line cut by DOS's end of text, and a last line with no line end",
       DosKind::kMsdos,
       6,
       "FILES=30\r\nSHELL=C:\\COMMAND.COM\x1a /P\r\n",
       "@ECHO OFF\r\n" + kLongLine,
       {"shell-no-p CONFIG.SYS:2 error", "line-too-long AUTOEXEC.BAT:2 error"}},
  };
  for (const RuleCase& c : cases) {
    SCOPED_TRACE(c.name);
    const QList<Finding> found = DosRuleFindings(c.kind, c.major,
                                                 {QStringLiteral("C:\\CONFIG.SYS"), c.config,
                                                  QStringLiteral("C:\\AUTOEXEC.BAT"), c.autoexec});
    EXPECT_EQ(Lines(Brief(found)), Lines(c.expected));
  }
}

// A boot menu is checked one choice at a time, in the order DOS runs its lines: each
// fixture has a rule that fires in one choice only, and one line that would break a rule of
// count if the choices were taken together.
TEST(DosRules, EachMenuChoiceOnItsOwn) {
  const RuleCase cases[] = {
      {"MS-DOS 6: upper memory in one block, DEVICEHIGH in the closing [COMMON]",
       DosKind::kMsdos,
       6,
       "[MENU]\r\nMENUITEM=NETWORK, Network\r\nMENUITEM=GAMES, Games\r\n[COMMON]\r\n"
       "DEVICE=C:\\DOS\\HIMEM.SYS\r\n[NETWORK]\r\nDEVICE=C:\\DOS\\EMM386.EXE NOEMS\r\n"
       "SHELL=C:\\COMMAND.COM /P\r\n[GAMES]\r\nSHELL=C:\\COMMAND.COM /P /E:1024\r\n[COMMON]\r\n"
       "DOS=HIGH,UMB\r\nDEVICEHIGH=C:\\DOS\\ANSI.SYS\r\n",
       "@ECHO OFF\r\nGOTO %CONFIG%\r\n:NETWORK\r\nLH C:\\NET\\NET.EXE START\r\nGOTO END\r\n"
       ":GAMES\r\nC:\\DOS\\MOUSE.COM\r\n:END\r\n",
       {"no-umb-provider CONFIG.SYS:13 warning (menu choice GAMES)"}},
      {"MS-DOS 6: an include that brings a second SHELL= into one choice",
       DosKind::kMsdos,
       6,
       "[MENU]\r\nMENUITEM=A\r\nMENUITEM=B\r\n[SHELLS]\r\nSHELL=C:\\4DOS.COM /P\r\n[A]\r\n"
       "SHELL=C:\\COMMAND.COM /P\r\nINCLUDE=SHELLS\r\n[B]\r\nINCLUDE=SHELLS\r\n[COMMON]\r\n",
       "",
       {"shell-twice CONFIG.SYS:5 warning (menu choice A)"}},
      {"MS-DOS 6: a finding of every choice names none",
       DosKind::kMsdos,
       6,
       "[MENU]\r\nMENUITEM=A\r\nMENUITEM=B\r\n[A]\r\nFILES=30\r\n[B]\r\nFILES=40\r\n[COMMON]\r\n"
       "DOS=HIGH\r\n",
       "",
       {"dos-high-no-xms CONFIG.SYS:9 warning"}},
      {"DR-DOS: DOS=UMB before the manager in one label's lines",
       DosKind::kDrdos,
       7,
       "ECHO 1. Network\r\nECHO 2. Games\r\nSWITCH NET, GAME\r\n:NET\r\n"
       "DEVICE=C:\\DRDOS\\EMM386.EXE\r\nDOS=HIGH,UMB\r\nSHELL=C:\\COMMAND.COM C:\\ /P\r\nGOTO "
       "END\r\n"
       ":GAME\r\nDOS=HIGH,UMB\r\nDEVICE=C:\\DRDOS\\EMM386.EXE\r\nSHELL=C:\\COMMAND.COM C:\\ /P\r\n"
       ":END\r\n?\"Load the mouse (Y/N)?\"DEVICE=C:\\DRDOS\\MOUSE.SYS\r\n",
       "",
       {"dos-umb-before-manager CONFIG.SYS:10 warning (menu choice GAME)"}},
      {"FreeDOS: an EMS driver in choice 1 only, a second shell in choice 2",
       DosKind::kFreedos,
       7,
       "MENU 1 = Network\r\nMENU 2 = Games\r\n!DEVICE=C:\\FDOS\\BIN\\HIMEMX.EXE\r\n"
       "1?DEVICE=C:\\FDOS\\BIN\\JEMM386.EXE\r\nDOS=HIGH,UMB\r\n"
       "DEVICEHIGH=C:\\FDOS\\BIN\\ANSI.SYS\r\n12?SHELL=C:\\FDOS\\BIN\\COMMAND.COM /P\r\n"
       "2?SHELL=C:\\4DOS\\4DOS.COM /P\r\n",
       "@ECHO OFF\r\nIF \"%CONFIG%\"==\"2\" LH C:\\GAMES\\MOUSE.COM\r\n",
       {"no-umb-provider FDCONFIG.SYS:6 warning (menu choice Games)",
        "shell-twice FDCONFIG.SYS:8 warning (menu choice Games)",
        "no-umb-provider AUTOEXEC.BAT:2 warning (menu choice Games)"}},
  };
  for (const RuleCase& c : cases) {
    SCOPED_TRACE(c.name);
    const QString configFile = c.kind == DosKind::kFreedos ? QStringLiteral("C:\\FDCONFIG.SYS")
                                                           : QStringLiteral("C:\\CONFIG.SYS");
    const QList<Finding> found = DosRuleFindings(
        c.kind, c.major, {configFile, c.config, QStringLiteral("C:\\AUTOEXEC.BAT"), c.autoexec});
    EXPECT_EQ(Lines(Brief(found)), Lines(c.expected));
  }
}

// What the menu hands on to is checked as the lines of its choice: a Novell DOS CHAIN= file,
// read through the reader the check is given, and named by its own file and line.
TEST(DosRules, AChainedFileIsPartOfItsChoice) {
  const QByteArray config =
      "SWITCH A, B\r\n:A\r\nCHAIN=C:\\SETS\\A.SYS\r\n:B\r\nCHAIN=C:\\SETS\\B.SYS\r\n";
  const MenuFileReader followed = [](const QString& path) -> QStringList {
    if (path == QStringLiteral("C:\\SETS\\A.SYS")) {
      return {QStringLiteral("DEVICE=C:\\DRDOS\\EMM386.EXE"), QStringLiteral("DOS=UMB"),
              QStringLiteral("SHELL=C:\\COMMAND.COM C:\\")};
    }
    return {QStringLiteral("DOS=UMB"), QStringLiteral("DEVICE=C:\\DRDOS\\EMM386.EXE")};
  };
  const BootPair pair{
      QStringLiteral("C:\\DCONFIG.SYS"), config, QStringLiteral("C:\\AUTOEXEC.BAT"), {}};
  EXPECT_EQ(Lines(Brief(DosRuleFindings(DosKind::kDrdos, 7, pair, followed))),
            Lines({"shell-no-p A.SYS:3 error",
                   "dos-umb-before-manager B.SYS:1 warning (menu choice B)"}));
  // Without a reader the chained files are not read, and nothing is found in them.
  EXPECT_EQ(Lines(Brief(DosRuleFindings(DosKind::kDrdos, 7, pair))), "");
  // A CONFIG without a menu hands on to nothing, even with a CHAIN= line: on a disk image
  // each read would be one more run of mtools.
  int reads = 0;
  const MenuFileReader counted = [&](const QString& path) {
    ++reads;
    return followed(path);
  };
  const BootPair plain{QStringLiteral("C:\\DCONFIG.SYS"), "FILES=30\r\nCHAIN=C:\\SETS\\A.SYS\r\n",
                       QStringLiteral("C:\\AUTOEXEC.BAT"), "@ECHO OFF\r\n"};
  EXPECT_EQ(Lines(Brief(DosRuleFindings(DosKind::kDrdos, 7, plain, counted))), "");
  EXPECT_EQ(reads, 0);
}

// The menus this program writes: the scaffolding of each generator finds nothing, and a
// preset's own fault is found in the lines its choice reaches (through the copy of its
// AUTOEXEC or the chain to its CONFIG), naming that choice alone.
struct GeneratorCase {
  const char* name;
  bool (*generate)(const QString&, const DefaultConfigSelection&, ProfileStore&, const Machine&,
                   UserInterface&);
  DosKind kind;
  int major;
};

class GeneratedMenuCheck : public ::testing::TestWithParam<GeneratorCase> {};

TEST_P(GeneratedMenuCheck, FindsOnlyWhatAPresetHolds) {
  for (const bool faulty : {false, true}) {
    SCOPED_TRACE(faulty ? "a faulty preset" : "clean presets");
    testing::MenuMachine m;
    m.PutWorkedExample();
    m.tm.Put(QStringLiteral("C:\\CFG\\NET.SYS"),
             "DEVICE=C:\\DOS\\HIMEM.SYS\r\nDEVICE=C:\\DOS\\EMM386.EXE NOEMS\r\nDOS=HIGH,UMB\r\n"
             "DEVICEHIGH=C:\\DOS\\ANSI.SYS\r\nSHELL=C:\\COMMAND.COM C:\\ /E:1024 /P\r\n");
    m.tm.Put(QStringLiteral("C:\\CFG\\NET.BAT"), "@ECHO OFF\r\nLH C:\\DOS\\DOSKEY.COM\r\n");
    m.tm.Put(QStringLiteral("C:\\CFG\\GAME.SYS"),
             faulty ? "DEVICE=C:\\DOS\\HIMEM.SYS\r\nSHELL=C:\\COMMAND.COM /P\r\n"
                      "SHELL=C:\\COMMAND.COM /P /E:512\r\n"
                    : "DEVICE=C:\\DOS\\HIMEM.SYS\r\nDOS=HIGH,UMB\r\n");
    ASSERT_TRUE(GetParam().generate(testing::kBootDirectory, testing::WorkedExampleList(2),
                                    m.profile, m.tm.machine(), m.tm.ui));
    const BootPair pair{testing::kBootConfig, m.tm.Get(testing::kBootConfig),
                        testing::kBootAutoexec, m.tm.Get(testing::kBootAutoexec)};
    const QList<Finding> found =
        DosRuleFindings(GetParam().kind, GetParam().major, pair, MachineFileReader(m.tm.machine()));
    if (!faulty) {
      EXPECT_EQ(Lines(Brief(found)), "");
      continue;
    }
    ASSERT_EQ(found.size(), 1) << Lines(Brief(found));
    EXPECT_EQ(found.first().code, "shell-twice");
    EXPECT_TRUE(found.first().text.endsWith(QStringLiteral(")")) &&
                found.first().text.contains(QStringLiteral("(menu choice ")))
        << found.first().text.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Generators, GeneratedMenuCheck,
    ::testing::Values(GeneratorCase{"Msdos", &BuildMsdosMenu, DosKind::kMsdos, 6},
                      GeneratorCase{"Nwdos", &BuildNwdosMenu, DosKind::kNwdos, 7},
                      GeneratorCase{"Drdos", &BuildNwdosMenu, DosKind::kDrdos, 7},
                      GeneratorCase{"Freedos", &BuildFreedosMenu, DosKind::kFreedos, 7}),
    ::bootdeck::testing::CaseName());

// A finding's text is one sentence with its reason and its menu choices in it, so that a
// language can order them; in English it reads as it always has.
TEST(DosRules, EachFindingIsOneText) {
  const struct {
    const char* name;
    QByteArray config;
    QByteArray autoexec;
    QStringList english;
    QStringList german;
    QStringList bracketed;  // each text as a translator gets it
  } cases[] = {
      {"the reasons a file is no text",
       QByteArray("FILES=30\r\n\0", 11),
       "\xff\xfe@",
       {"the file is not plain text: it holds NUL bytes",
        "the file is not plain text: it begins with a UTF-16 mark"},
       {"die Datei ist kein reiner Text: sie enthält NUL-Bytes",
        "die Datei ist kein reiner Text: sie beginnt mit einer UTF-16-Markierung"},
       {"[the file is not plain text: [it holds NUL bytes]]",
        "[the file is not plain text: [it begins with a UTF-16 mark]]"}},
      {"one menu choice of two",
       "[MENU]\r\nMENUITEM=A\r\nMENUITEM=B\r\n[SHELLS]\r\nSHELL=C:\\4DOS.COM /P\r\n[A]\r\n"
       "SHELL=C:\\COMMAND.COM /P\r\nINCLUDE=SHELLS\r\n[B]\r\nINCLUDE=SHELLS\r\n[COMMON]\r\n",
       "",
       {"a second SHELL= in the same boot: only one shell starts (menu choice A)"},
       {"ein zweites SHELL= im selben Start: nur ein Befehlsinterpreter startet (Menüpunkt A)"},
       {"[[a second SHELL= in the same boot: only one shell starts] (menu choice A)]"}},
      {"two menu choices of three",
       "[MENU]\r\nMENUITEM=A\r\nMENUITEM=B\r\nMENUITEM=C\r\n[SHELLS]\r\n"
       "SHELL=C:\\4DOS.COM /P\r\n[A]\r\nSHELL=C:\\COMMAND.COM /P\r\nINCLUDE=SHELLS\r\n[B]\r\n"
       "SHELL=C:\\COMMAND.COM /P\r\nINCLUDE=SHELLS\r\n[C]\r\nINCLUDE=SHELLS\r\n[COMMON]\r\n",
       "",
       {"a second SHELL= in the same boot: only one shell starts (menu choices A, B)"},
       {"ein zweites SHELL= im selben Start: nur ein Befehlsinterpreter startet (Menüpunkte A, "
        "B)"},
       {"[[a second SHELL= in the same boot: only one shell starts] (menu choices A, B)]"}},
  };
  for (const auto& c : cases) {
    const BootPair pair{QStringLiteral("C:\\CONFIG.SYS"), c.config,
                        QStringLiteral("C:\\AUTOEXEC.BAT"), c.autoexec};
    const auto texts = [&pair] {
      QStringList found;
      for (const Finding& finding : DosRuleFindings(DosKind::kMsdos, 6, pair)) {
        found.append(finding.text);
      }
      return Lines(found);
    };
    EXPECT_EQ(texts(), Lines(c.english)) << c.name;
    {
      const testing::ScopedTranslation german(QStringLiteral("de"));
      ASSERT_TRUE(german.Loaded());
      EXPECT_EQ(texts(), Lines(c.german)) << c.name;
    }
    const testing::BracketedTexts bracketed("DosRules");
    EXPECT_EQ(texts(), Lines(c.bracketed)) << c.name;
  }
}

// Each row has a text, and a code has one row for each DOS at most: launchers act on the
// codes. A row of no DOS kind is one of DOSBox machines.
TEST(DosRules, EveryRowIsWhole) {
  const QList<DosKind> kinds = {DosKind::kMsdos, DosKind::kNwdos, DosKind::kFreedos,
                                DosKind::kDrdos, DosKind::kPcdos, DosKind::kWin9x};
  QSet<QString> taken;
  for (const DosRule& rule : DosRules()) {
    EXPECT_FALSE(rule.text.isEmpty()) << rule.code.toStdString();
    if (rule.kinds.isEmpty()) {
      EXPECT_EQ(DosboxRuleFor(rule.code), &rule) << rule.code.toStdString();
      continue;
    }
    for (const DosKind kind : rule.kinds) {
      EXPECT_TRUE(kinds.contains(kind)) << rule.code.toStdString();
      for (int major = rule.firstMajor; major <= rule.lastMajor; ++major) {
        const QString key = rule.code + u' ' + DosKindName(kind) + u' ' + QString::number(major);
        EXPECT_FALSE(taken.contains(key)) << key.toStdString();
        taken.insert(key);
      }
    }
  }
  EXPECT_EQ(DosRuleFor(QStringLiteral("shell-too-long"), DosKind::kMsdos, 4), nullptr);
  EXPECT_EQ(DosRuleFor(QStringLiteral("shell-too-long"), DosKind::kWin9x, 7)->limit, 128);
  EXPECT_EQ(DosRuleFor(QStringLiteral("shell-too-long"), DosKind::kFreedos, 7), nullptr);
  EXPECT_EQ(DosRuleFor(QStringLiteral("dos-high-no-xms"), DosKind::kWin9x, 7), nullptr);
  EXPECT_EQ(DosRuleFor(QStringLiteral("line-too-long"), DosKind::kMsdos, 2), nullptr);
  ASSERT_NE(DosRuleFor(QStringLiteral("shell-no-p"), DosKind::kDrdos, 7), nullptr);
}

// Launchers act on the codes of `check --json`, the rules table's and the others': the manual
// page names each in a term of its list.
TEST(DosRules, EveryCodeIsInTheManualPage) {
  QFile page(QStringLiteral(BOOTDECK_SOURCE_DIR "/packaging/bootdeck.1"));
  ASSERT_TRUE(page.open(QIODevice::ReadOnly));
  const QStringList lines = QString::fromUtf8(page.readAll()).split(u'\n');
  QSet<QString> terms;
  for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
    if (lines[i] != u".TP") continue;
    QString term = lines[i + 1];
    term.replace(QStringLiteral("\\-"), QStringLiteral("-"));
    for (const QString& word : term.split(QRegularExpression(QStringLiteral("[ \",]+")))) {
      terms.insert(word);
    }
  }
  for (const DosRule& rule : DosRules()) {
    EXPECT_TRUE(terms.contains(rule.code)) << rule.code.toStdString();
  }
  for (const QString& code : kFindingCodesBesideTheRules) {
    EXPECT_TRUE(terms.contains(code)) << code.toStdString();
  }
}

TEST(Findings, TheQuestionsText) {
  const Finding himem{QStringLiteral("C:\\DOS\\HIMEM.SYS"), 0, FindingKind::kError,
                      kMissingFileCode, QStringLiteral("C:\\DOS\\HIMEM.SYS")};
  const Finding shell{QStringLiteral("c:\\config.sys"), 4, FindingKind::kError,
                      QStringLiteral("shell-no-p"),
                      QStringLiteral("SHELL= has no /P, so AUTOEXEC.BAT will not run")};
  EXPECT_EQ(FindingsText(3, {}), QString());
  EXPECT_EQ(FindingsText(3, {himem}), MissingFilesText({QStringLiteral("C:\\DOS\\HIMEM.SYS")}));
  EXPECT_EQ(FindingsText(3, {himem, shell}),
            "These problems were found in the files of preset 3:\n"
            "Missing on the DOS machine: C:\\DOS\\HIMEM.SYS\n"
            "C:\\CONFIG.SYS line 4: SHELL= has no /P, so AUTOEXEC.BAT will not run");
  EXPECT_TRUE(
      FindingsText(0, {shell}).startsWith("These problems were found in the selected files:\n"));

  Finding warning = shell;
  warning.kind = FindingKind::kWarning;
  EXPECT_FALSE(HasErrors({warning}));
  EXPECT_TRUE(HasErrors({warning, himem}));

  // A missing file's note stays in its text; its file is the path alone.
  const QList<Finding> noted =
      MissingFileFindings({QStringLiteral("C:\\GAMES\\X.EXE (C:\\GAMES leads outside drive C)")});
  ASSERT_EQ(noted.size(), 1);
  EXPECT_EQ(noted.first().file, "C:\\GAMES\\X.EXE");
  EXPECT_EQ(noted.first().text, "C:\\GAMES\\X.EXE (C:\\GAMES leads outside drive C)");
}

}  // namespace
}  // namespace bootdeck
