#include <gtest/gtest.h>

#include <QStringList>
#include <string>

#include "core/dos/LiveFiles.h"
#include "support/CaseNames.h"
#include "support/TempMachine.h"

namespace bootdeck {
namespace {

// Cases print as their names in the test listing.
using ::bootdeck::testing::PrintTo;

std::string Std(const QStringList& list) {
  return list.join(QStringLiteral(" | ")).toStdString();
}

// A FreeDOS machine's drive C and the CONFIG file that a Use would copy: the files FreeDOS
// reads at the next boot and the shell start files that the new CONFIG file names.
struct LiveCase {
  const char* name;
  QStringList rootFiles;  // on drive C besides the new CONFIG file
  QByteArray newConfig;
  const char* autoexec;
  const char* config;
  QStringList shellStartFiles;
};

const QByteArray kFreedosShell =
    "!FILES=40\r\n12?SHELLHIGH=C:\\FDOS\\BIN\\COMMAND.COM C:\\FDOS\\BIN /E:1024 "
    "/P=C:\\FDAUTO.BAT\r\n"
    "34?SHELL=C:\\FDOS\\BIN\\COMMAND.COM C:\\FDOS\\BIN /E:1024 /P=c:\\fdauto.bat\r\n";

const LiveCase kCases[] = {
    {"StandardInstallation",
     {"FDCONFIG.SYS", "FDAUTO.BAT", "CONFIG.SYS", "AUTOEXEC.BAT"},
     kFreedosShell,
     "c:\\fdauto.bat",
     "c:\\fdconfig.sys",
     {"C:\\FDAUTO.BAT"}},
    {"NamesInAnyCase",
     {"FdConfig.Sys", "fdauto.bat"},
     "FILES=20\r\n",
     "c:\\fdauto.bat",
     "c:\\fdconfig.sys",
     {}},
    {"OnlyTheClassicFiles",
     {"CONFIG.SYS", "AUTOEXEC.BAT"},
     "FILES=20\r\n",
     "c:\\autoexec.bat",
     "c:\\config.sys",
     {}},
    {"NeitherFileYet",
     {},
     "SHELL=C:\\COMMAND.COM /P\r\n",
     "c:\\autoexec.bat",
     "c:\\config.sys",
     {}},
    {"FdconfigWithoutFdauto",
     {"FDCONFIG.SYS", "AUTOEXEC.BAT"},
     "shell = C:\\COMMAND.COM C:\\ /p=C:\\BOOT\\START.BAT /E:512\r\n",
     "c:\\autoexec.bat",
     "c:\\fdconfig.sys",
     {"C:\\BOOT\\START.BAT"}},
    {"FdautoWithoutFdconfig",
     {"FDAUTO.BAT"},
     "SHELL?=C:\\COMMAND.COM /P=C:\\ONE.BAT\r\nREM SHELL=C:\\COMMAND.COM /P=C:\\NO.BAT\r\n"
     "SHELLHIGH=C:\\COMMAND.COM /P=C:\\TWO.BAT/E:512\r\nDEVICE=C:\\X.SYS /P=C:\\NO.BAT\r\n",
     "c:\\fdauto.bat",
     "c:\\config.sys",
     {"C:\\ONE.BAT", "C:\\TWO.BAT"}},
    // A folder of the name is no file FreeDOS could read.
    {"FoldersOfTheNamesDoNotCount",
     {"FDCONFIG.SYS\\README.TXT", "FDAUTO.BAT\\README.TXT"},
     "FILES=20\r\n",
     "c:\\autoexec.bat",
     "c:\\config.sys",
     {}},
};

class LiveFilesTest : public ::testing::TestWithParam<LiveCase> {
 protected:
  testing::TempMachine tm;
};

TEST_P(LiveFilesTest, FollowsWhatFreedosReads) {
  const LiveCase& c = GetParam();
  for (const QString& name : c.rootFiles) tm.Put(QStringLiteral("C:\\") + name, "REM\r\n");
  tm.Put(QStringLiteral("C:\\CFG\\NEW.SYS"), c.newConfig);

  const LiveFiles live = FreedosLiveFiles(tm.files());

  EXPECT_EQ(live.autoexec.toStdString(), c.autoexec);
  EXPECT_EQ(live.config.toStdString(), c.config);
  EXPECT_EQ(Std(ShellStartFilesOf(tm.machine(), QStringLiteral("C:\\CFG\\NEW.SYS"))),
            Std(c.shellStartFiles));
}

INSTANTIATE_TEST_SUITE_P(Freedos, LiveFilesTest, ::testing::ValuesIn(kCases),
                         ::bootdeck::testing::CaseName());

}  // namespace
}  // namespace bootdeck
