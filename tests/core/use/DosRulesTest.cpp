#include "core/use/DosRules.h"

#include <gtest/gtest.h>

#include "core/use/BootCheck.h"
#include "core/use/Findings.h"

namespace bootdeck {
namespace {

// A finding as the table writes it: "code file:line kind".
QStringList Brief(const QList<Finding>& findings) {
  QStringList brief;
  for (const Finding& finding : findings) {
    brief.append(finding.code + u' ' + finding.file.section(u'\\', -1) + u':' +
                 QString::number(finding.line) + u' ' + FindingKindName(finding.kind));
  }
  return brief;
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
       {"menu-last-not-common CONFIG.SYS:8 warning"}},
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
  };
  for (const RuleCase& c : cases) {
    SCOPED_TRACE(c.name);
    const QList<Finding> found = DosRuleFindings(c.kind, c.major,
                                                 {QStringLiteral("C:\\CONFIG.SYS"), c.config,
                                                  QStringLiteral("C:\\AUTOEXEC.BAT"), c.autoexec});
    EXPECT_EQ(Brief(found), c.expected);
  }
}

// Each code has one row, and each row a text: launchers act on the codes.
TEST(DosRules, EveryRowIsWhole) {
  QStringList codes;
  for (const DosRule& rule : DosRules()) {
    EXPECT_FALSE(rule.kinds.isEmpty()) << rule.code.toStdString();
    EXPECT_FALSE(rule.text.isEmpty()) << rule.code.toStdString();
    EXPECT_FALSE(codes.contains(rule.code)) << rule.code.toStdString();
    codes.append(rule.code);
  }
  EXPECT_EQ(DosRuleFor(QStringLiteral("dos-high-no-xms"), DosKind::kWin9x, 7), nullptr);
  EXPECT_EQ(DosRuleFor(QStringLiteral("line-too-long"), DosKind::kMsdos, 2), nullptr);
  ASSERT_NE(DosRuleFor(QStringLiteral("shell-no-p"), DosKind::kDrdos, 7), nullptr);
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
