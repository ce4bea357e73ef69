#include "core/menus/MenuChoices.h"

#include <gtest/gtest.h>

#include <QHash>

#include "core/dos/DosError.h"
#include "core/menus/MenuTestSupport.h"
#include "support/CaseNames.h"

namespace bootdeck {
namespace {

using ::bootdeck::testing::PrintTo;

const QString kConfig = QStringLiteral("C:\\CONFIG.SYS");
const QString kAutoexec = QStringLiteral("C:\\AUTOEXEC.BAT");

// Files by DOS path, each a text with "\n" between its lines; any other path is missing.
MenuFileReader ReaderOf(const QHash<QString, QString>& files) {
  return [files](const QString& path) {
    const auto file = files.constFind(path.toUpper());
    if (file == files.cend()) throw DosError{DosErrorNumber::FileNotFound};
    return file->split(QLatin1Char('\n'));
  };
}

// Each choice as one line: "name | text | CONFIG lines / ... | AUTOEXEC lines / ...".
QStringList Summary(const MenuExpansion& expansion) {
  QStringList summary;
  for (const MenuChoice& choice : expansion.choices) {
    summary.append(choice.name + QStringLiteral(" | ") + choice.text + QStringLiteral(" | ") +
                   TextsOf(choice.config).join(QStringLiteral(" / ")) + QStringLiteral(" | ") +
                   TextsOf(choice.autoexec).join(QStringLiteral(" / ")));
  }
  return summary;
}

struct ExpansionCase {
  const char* name;
  QString config;
  QString autoexec;
  QHash<QString, QString> others;  // further files, by upper-case DOS path
  MenuLanguage language;
  QStringList choices;
};

const ExpansionCase kCases[] = {
    {"LinesBeforeTheMenuAreCommon",
     "FILES=30\n[menu]\nmenuitem=A, First\nmenuitem=B\n[A]\nBUFFERS=10\n[B]\nBUFFERS=20",
     "PATH C:\\DOS",
     {},
     MenuLanguage::kMsdos,
     {"A | First | FILES=30 / BUFFERS=10 | PATH C:\\DOS",
      "B | B | FILES=30 / BUFFERS=20 | PATH C:\\DOS"}},
    {"ItemOfTwoSubmenusIsOneChoice",
     "[menu]\nsubmenu=S1, One\nsubmenu=S2, Two\n[S1]\nmenuitem=X, Ex\n[S2]\nmenuitem=X, Ex "
     "again\nmenuitem=Y, Why\nsubmenu=S1\n[X]\nFILES=1\n[Y]\nFILES=2",
     "",
     {},
     MenuLanguage::kMsdos,
     {"X | Ex | FILES=1 | ", "Y | Why | FILES=2 | "}},
    {"BlocksThatIncludeEachOtherAreReadOnce",
     "[menu]\nmenuitem=A\n[A]\nFILES=1\ninclude=B\n[B]\nFILES=2\ninclude=A\ninclude=C\n[C]\n"
     "FILES=3\ninclude=B",
     "",
     {},
     MenuLanguage::kMsdos,
     {"A | A | FILES=1 / FILES=2 / FILES=3 | "}},
    {"BatchLoopEndsAtTheLineRunTwice",
     "[menu]\nmenuitem=A",
     "ECHO start\n:TOP\nECHO again\nGOTO TOP",
     {},
     MenuLanguage::kMsdos,
     {"A | A |  | ECHO start / ECHO again"}},
    {"ChoiceWithoutItsLabelEndsTheBatchFile",
     "[menu]\nmenuitem=A\nmenuitem=B",
     "SET X=1\nGOTO %config%\n:A\nECHO a\n:END\nECHO end",
     {},
     MenuLanguage::kMsdos,
     {"A | A |  | SET X=1 / ECHO a / ECHO end", "B | B |  | SET X=1"}},
    {"KeptJumpOffThePathBringsItsTargetAlong",
     "[menu]\nmenuitem=NET\nmenuitem=DOS",
     "@ECHO OFF\nGOTO %CONFIG%\n:NET\nNET START\nIF ERRORLEVEL 1 GOTO NONET\nNET USE F: "
     "\\\\S\\D\nGOTO END\n:DOS\nECHO dos\nGOTO END\n:NONET\nECHO no network\n:END\nDOSKEY",
     {},
     MenuLanguage::kMsdos,
     {"NET | NET |  | @ECHO OFF / NET START / IF ERRORLEVEL 1 GOTO NONET / NET USE F: "
      "\\\\S\\D / GOTO END / :NONET / ECHO no network / :END / DOSKEY",
      "DOS | DOS |  | @ECHO OFF / ECHO dos / DOSKEY"}},
    {"BackwardJumpsStayWhereTheyAreNeeded",
     "[menu]\nmenuitem=NET",
     "GOTO SETUP\n:BACK\nGOTO %CONFIG%\n:NET\nIF ERRORLEVEL 1 GOTO FAIL\nGOTO END\n:SETUP\n"
     "PATH C:\\DOS\nGOTO BACK\n:FAIL\nECHO fail\n:END",
     {},
     MenuLanguage::kMsdos,
     {"NET | NET |  | GOTO SETUP / :BACK / IF ERRORLEVEL 1 GOTO FAIL / GOTO END / :SETUP / "
      "PATH C:\\DOS / GOTO BACK / :FAIL / ECHO fail / :END"}},
    {"UnquotedAndNegatedTests",
     "[menu]\nmenuitem=NET\nmenuitem=DOS",
     "IF %CONFIG%==NET ECHO net\nIF NOT \"%config%\"==\"NET\" ECHO other\n"
     "IF \"%TEMP%\"==\"\" SET TEMP=C:\\TEMP\nIF EXIST C:\\X.BAT CALL C:\\X.BAT",
     {},
     MenuLanguage::kMsdos,
     {"NET | NET |  | ECHO net / IF \"%TEMP%\"==\"\" SET TEMP=C:\\TEMP / IF EXIST C:\\X.BAT "
      "CALL C:\\X.BAT",
      "DOS | DOS |  | ECHO other / IF \"%TEMP%\"==\"\" SET TEMP=C:\\TEMP / IF EXIST C:\\X.BAT "
      "CALL C:\\X.BAT"}},
    {"ACalledCopyReturnsAndKeepsTheMenusOwnLines",
     "[menu]\nmenuitem=A",
     "@ECHO OFF\nREM the menu\nCOPY C:\\SETS\\A.BAT C:\\WORK.BAT\nCALL WORK\nECHO back",
     {{"C:\\SETS\\A.BAT", "LH MOUSE\nSET A=1"}},
     MenuLanguage::kMsdos,
     {"A | A |  | @ECHO OFF / REM the menu / LH MOUSE / SET A=1 / ECHO back"}},
    {"ACopyThatCannotBeReadStaysAsWritten",
     "[menu]\nmenuitem=A",
     "@ECHO OFF\nCOPY C:\\SETS\\GONE.BAT C:\\WORK.BAT > NUL\nC:\\WORK.BAT\nECHO never",
     {},
     MenuLanguage::kMsdos,
     {"A | A |  | @ECHO OFF / COPY C:\\SETS\\GONE.BAT C:\\WORK.BAT > NUL / C:\\WORK.BAT"}},
    {"NovellNestedSwitchesAndTheirTexts",
     "ECHO 1) Work\nECHO 2) Play\nSWITCH WORK, PLAY\nEXIT\n:WORK\nFILES=10\nRETURN\n:PLAY\n"
     "ECHO 1. Doom\nECHO 2. Quake\nSWITCH DOOM, QUAKE\nFILES=20\nRETURN\n:DOOM\nSET "
     "CONFIG=DOOM\nBUFFERS=1\nRETURN\n:QUAKE\nBUFFERS=2\nRETURN",
     "GOTO %CONFIG%\n:WORK\nECHO w\nGOTO E\n:DOOM\nECHO d\nGOTO E\n:QUAKE\nECHO q\n:E",
     {},
     MenuLanguage::kNovell,
     {"WORK | Work | FILES=10 | ECHO w", "DOOM | Doom | BUFFERS=1 / FILES=20 | ECHO d",
      "QUAKE | Quake | BUFFERS=2 / FILES=20 | ECHO q"}},
    {"NovellChainedFileEndsTheChoice",
     "SWITCH A\n:A\nCHAIN=SETS\\A.SYS\nFILES=99",
     "",
     {{"C:\\SETS\\A.SYS", "FILES=1\n:LABEL\nECHO kept as written"}},
     MenuLanguage::kNovell,
     {"A | A | FILES=1 / :LABEL / ECHO kept as written | "}},
    {"FreedosAskedLinesAndSharedPrefixes",
     "MENU 1 = Net\nMENU 2) Games\n?DEVICE=C:\\ASK.SYS\n12?FILES=30\n2?BUFFERS=9\n!BREAK=ON",
     "IF \"%CONFIG%\"==\"2\" ECHO games",
     {},
     MenuLanguage::kFreedos,
     {"Net | Net | ?DEVICE=C:\\ASK.SYS / FILES=30 / !BREAK=ON | ",
      "Games | Games | ?DEVICE=C:\\ASK.SYS / FILES=30 / BUFFERS=9 / !BREAK=ON | ECHO games"}},
    {"FreedosTextsAlikeGiveDigitNames",
     "MENU 1 - Start FreeDOS A\nMENU 3 - Start FreeDOS B\n1?FILES=1\n3?FILES=3",
     "",
     {},
     MenuLanguage::kFreedos,
     {"CHOICE1 | Start FreeDOS A | FILES=1 | ", "CHOICE3 | Start FreeDOS B | FILES=3 | "}},
    {"NoMenuIsOneChoiceAsWritten",
     "FILES=30\n\n; a comment",
     "GOTO %CONFIG%\n:A",
     {},
     MenuLanguage::kNone,
     {" |  | FILES=30 /  / ; a comment | GOTO %CONFIG% / :A"}},
    {"MenuWithoutItemsIsNoMenu",
     "[menu]\nmenucolor=7\n[common]\nFILES=30",
     "PATH C:\\DOS",
     {},
     MenuLanguage::kNone,
     {" |  | [menu] / menucolor=7 / [common] / FILES=30 | PATH C:\\DOS"}},
};

class MenuExpansionCases : public ::testing::TestWithParam<ExpansionCase> {};

TEST_P(MenuExpansionCases, GiveEachChoiceItsLines) {
  const ExpansionCase& c = GetParam();
  QHash<QString, QString> files = c.others;
  files.insert(kConfig, c.config);
  files.insert(kAutoexec, c.autoexec);

  const MenuExpansion expansion = ExpandMenu(kConfig, kAutoexec, ReaderOf(files));

  EXPECT_EQ(expansion.language, c.language);
  EXPECT_SAME(Summary(expansion), c.choices);
}

INSTANTIATE_TEST_SUITE_P(Menus, MenuExpansionCases, ::testing::ValuesIn(kCases),
                         ::bootdeck::testing::CaseName());

// A check of each choice names the file and line that a line comes from: an included block's
// lines stand where the block is, a followed copy's lines in the file copied.
TEST(MenuChoicesTest, LinesTellWhereTheyStand) {
  const QHash<QString, QString> files{
      {kConfig, "[menu]\nmenuitem=A\n[X]\nDEVICE=C:\\X.SYS\n[A]\ninclude=X\nFILES=1"},
      {kAutoexec, "GOTO %CONFIG%\n:A\nCOPY C:\\SETS\\A.BAT C:\\W.BAT\nC:\\W.BAT"},
      {"C:\\SETS\\A.BAT", "REM first\nLH MOUSE"}};

  const MenuExpansion expansion = ExpandMenu(kConfig, kAutoexec, ReaderOf(files));

  ASSERT_EQ(expansion.choices.size(), 1);
  const MenuChoice& choice = expansion.choices.first();
  EXPECT_EQ(choice.config,
            (QList<MenuLine>{{"DEVICE=C:\\X.SYS", kConfig, 4}, {"FILES=1", kConfig, 7}}));
  EXPECT_EQ(choice.autoexec, (QList<MenuLine>{{"REM first", "C:\\SETS\\A.BAT", 1},
                                              {"LH MOUSE", "C:\\SETS\\A.BAT", 2}}));
}

// A SWITCH whose items lead back to it would split into more paths than any machine could
// run; the expansion ends with the choices found so far.
TEST(MenuChoicesTest, SwitchIntoItselfEnds) {
  const QHash<QString, QString> files{
      {kConfig, ":A\nFILES=1\nSWITCH A, A, A, A, A, A, A, A, A\nRETURN"}, {kAutoexec, ""}};

  const MenuExpansion expansion = ExpandMenu(kConfig, kAutoexec, ReaderOf(files));

  EXPECT_EQ(expansion.language, MenuLanguage::kNovell);
  EXPECT_FALSE(expansion.choices.isEmpty());
  EXPECT_LE(expansion.choices.size(), 100);
}

// IFs whose commands are IFs again, more than any file holds, are not followed without end.
TEST(MenuChoicesTest, IfsInsideIfsEnd) {
  QString nested;
  for (int i = 0; i < 200000; ++i) nested += QStringLiteral("IF %CONFIG%==A ");
  const QHash<QString, QString> files{{kConfig, "[menu]\nmenuitem=A"},
                                      {kAutoexec, nested + QStringLiteral("ECHO deep")}};

  const MenuExpansion expansion = ExpandMenu(kConfig, kAutoexec, ReaderOf(files));

  ASSERT_EQ(expansion.choices.size(), 1);
  ASSERT_EQ(expansion.choices.first().autoexec.size(), 1);
  EXPECT_EQ(expansion.choices.first().autoexec.first().number, 1);
}

TEST(MenuChoicesTest, MissingMenuFileThrows) {
  const MenuFileReader read = ReaderOf({{kConfig, "FILES=30"}});
  EXPECT_THROW(ExpandMenu(kConfig, kAutoexec, read), DosError);
  EXPECT_THROW(ExpandMenu(kAutoexec, kConfig, read), DosError);
}

}  // namespace
}  // namespace bootdeck
