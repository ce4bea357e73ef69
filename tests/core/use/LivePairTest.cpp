#include "core/use/LivePair.h"

#include <gtest/gtest.h>

#include "support/TempMachine.h"

namespace bootdeck::testing {
namespace {

// The other start files a new CONFIG's shell runs on FreeDOS, as DOS reads the CONFIG (up to
// its Ctrl+Z, which ends the file) and as the check looks at its lines.
TEST(LivePair, ShellStartFilesAsFreedosReadsTheConfig) {
  TempMachine tm;
  tm.system.environment = {QStringLiteral("OS=FreeDOS")};
  tm.Put("C:\\FDAUTO.BAT", "REM\r\n");
  const struct {
    const char* config;
    QStringList startFiles;
  } cases[] = {
      {"SHELL=C:\\COMMAND.COM /P=C:\\BOOT\\GAMES.BAT\r\n", {"C:\\BOOT\\GAMES.BAT"}},
      {"SHELL=C:\\COMMAND.COM /P=C:\\FDAUTO.BAT\r\n", {}},
      {"SHELL=C:\\COMMAND.COM /P=C:\\BOOT\\GAMES.BAT\x1a", {"C:\\BOOT\\GAMES.BAT"}},
      {"FILES=20\r\n\x1a\r\nSHELL=C:\\COMMAND.COM /P=C:\\JUNK.BAT\r\n", {}},
      // A line holding a variable is not checked: its file is none to look for.
      {"SHELL=C:\\COMMAND.COM /P=%DOSDIR%\\AUTO.BAT\r\n", {}},
  };
  const LiveFiles live = LivePairFor(tm.platform());
  for (const auto& [config, startFiles] : cases) {
    SCOPED_TRACE(config);
    EXPECT_EQ(OtherShellStartFiles(tm.platform(), live, config), startFiles);
  }
}

// DR-DOS's shell takes its start file after /P: as well as /P=; the others' COMMAND.COM runs
// AUTOEXEC.BAT whatever the line says, so no other start file is told of.
TEST(LivePair, ShellStartFilesByKind) {
  const QByteArray config = "SHELL=C:\\COMMAND.COM C:\\ /P:C:\\BOOT\\GAMES.BAT\r\n";
  const struct {
    const char* os;
    QStringList startFiles;
  } cases[] = {
      {"OS=DRDOS", {"C:\\BOOT\\GAMES.BAT"}},
      {"OS=FreeDOS", {}},
      {"OS=PCDOS", {}},
      {"OS=WIN9X", {}},
      {"OS=NWDOS", {}},
  };
  for (const auto& [os, startFiles] : cases) {
    SCOPED_TRACE(os);
    TempMachine tm;
    tm.system.environment = {QString::fromLatin1(os)};
    EXPECT_EQ(OtherShellStartFiles(tm.platform(), LivePairFor(tm.platform()), config), startFiles);
  }
}

// The pair each kind boots from, by the files on drive C: the one a Use writes, the history
// keeps and undo puts back.
TEST(LivePair, LivePairByKind) {
  const QByteArray autodos = "SHELL=C:\\COMMAND.COM C:\\ /E:512 /P:C:\\AUTODOS7.BAT\r\n";
  const struct {
    const char* name;
    const char* os;  // "" for none: MS-DOS
    QList<std::pair<const char*, QByteArray>> files;
    LiveFiles live;
  } cases[] = {
      {"MS-DOS",
       "",
       {{"C:\\FDCONFIG.SYS", "X\r\n"}, {"C:\\DCONFIG.SYS", "X\r\n"}},
       {"c:\\autoexec.bat", "c:\\config.sys"}},
      {"Novell DOS",
       "OS=NWDOS",
       {{"C:\\DCONFIG.SYS", autodos}},
       {"c:\\autoexec.bat", "c:\\config.sys"}},
      {"PC DOS",
       "OS=PCDOS",
       {{"C:\\DCONFIG.SYS", autodos}},
       {"c:\\autoexec.bat", "c:\\config.sys"}},
      {"Windows 9x",
       "OS=WIN9X",
       {{"C:\\CONFIG.SYS", autodos}, {"C:\\FDAUTO.BAT", "X\r\n"}},
       {"c:\\autoexec.bat", "c:\\config.sys"}},
      {"FreeDOS without its own pair", "OS=FreeDOS", {}, {"c:\\autoexec.bat", "c:\\config.sys"}},
      {"FreeDOS with its own pair",
       "OS=FreeDOS",
       {{"C:\\FDCONFIG.SYS", "X\r\n"}, {"C:\\FDAUTO.BAT", "X\r\n"}},
       {"c:\\fdauto.bat", "c:\\fdconfig.sys"}},
      {"DR-DOS without a CONFIG", "OS=DRDOS", {}, {"c:\\autoexec.bat", "c:\\config.sys"}},
      {"DR-DOS with CONFIG.SYS alone",
       "OS=DRDOS",
       {{"C:\\CONFIG.SYS", "FILES=30\r\n"}},
       {"c:\\autoexec.bat", "c:\\config.sys"}},
      {"DR-DOS reads DCONFIG.SYS first",
       "OS=DRDOS",
       {{"C:\\CONFIG.SYS", autodos}, {"C:\\DCONFIG.SYS", "FILES=30\r\n"}},
       {"c:\\autoexec.bat", "c:\\dconfig.sys"}},
      {"DR-DOS 7.02 starts AUTODOS7.BAT",
       "OS=DRDOS",
       {{"C:\\DCONFIG.SYS", autodos}},
       {"c:\\autodos7.bat", "c:\\dconfig.sys"}},
      {"DR-DOS: the start file of CONFIG.SYS, a bare name in the root",
       "OS=DRDOS",
       {{"C:\\CONFIG.SYS", "?SHELL=COMMAND.COM /P:AUTODOS7.BAT\r\n"}},
       {"c:\\autodos7.bat", "c:\\config.sys"}},
      {"DR-DOS: the last shell line counts",
       "OS=DRDOS",
       {{"C:\\DCONFIG.SYS", autodos + "SHELL=C:\\COMMAND.COM /P=C:\\DRDOS\\START.BAT\r\n"}},
       {"c:\\drdos\\start.bat", "c:\\dconfig.sys"}},
      {"DR-DOS: a /P without a file runs AUTOEXEC.BAT",
       "OS=DRDOS",
       {{"C:\\DCONFIG.SYS", "SHELL=C:\\COMMAND.COM C:\\ /P /E:512\r\n"}},
       {"c:\\autoexec.bat", "c:\\dconfig.sys"}},
      {"DR-DOS: a start file behind Ctrl+Z is none",
       "OS=DRDOS",
       {{"C:\\DCONFIG.SYS", "FILES=30\r\n\x1a" + autodos}},
       {"c:\\autoexec.bat", "c:\\dconfig.sys"}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    TempMachine tm;
    if (*test.os != 0) tm.system.environment = {QString::fromLatin1(test.os)};
    for (const auto& [path, bytes] : test.files) tm.Put(QString::fromLatin1(path), bytes);
    const LiveFiles live = LivePairFor(tm.platform());
    EXPECT_EQ(live.autoexec, test.live.autoexec);
    EXPECT_EQ(live.config, test.live.config);
  }
}

// The names that can be live, whether such a file exists or not: FreeDOS's and DR-DOS's own
// pairs only on their kinds, the standard pair everywhere; other names, near ones too, never.
TEST(LivePair, LiveFileNamesByKind) {
  const struct {
    const char* name;
    bool msdos;
    bool freedos;
    bool drdos;
  } cases[] = {
      {"AUTOEXEC.BAT", true, true, true},    {"config.sys", true, true, true},
      {"FdAuto.Bat", false, true, false},    {"FDCONFIG.SYS", false, true, false},
      {"dconfig.sys", false, false, true},   {"AutoDos7.Bat", false, false, true},
      {"AUTOEXEC.BAK", false, false, false}, {"CONFIG.SY", false, false, false},
      {"AUTOWIN.BAT", false, false, false},  {"FDAUTO.SYS", false, false, false},
      {"DCONFIG.BAT", false, false, false},
  };
  for (const auto& [name, msdos, freedos, drdos] : cases) {
    SCOPED_TRACE(name);
    const QString fileName = QString::fromLatin1(name);
    for (const DosKind kind :
         {DosKind::kMsdos, DosKind::kNwdos, DosKind::kPcdos, DosKind::kWin9x}) {
      EXPECT_EQ(HasLiveFileName(kind, fileName), msdos) << DosKindName(kind).toStdString();
    }
    EXPECT_EQ(HasLiveFileName(DosKind::kFreedos, fileName), freedos);
    EXPECT_EQ(HasLiveFileName(DosKind::kDrdos, fileName), drdos);
  }
}

}  // namespace
}  // namespace bootdeck::testing
