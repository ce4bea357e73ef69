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

// The names that can be live, whether such a file exists or not: FreeDOS's own pair only on
// FreeDOS, the standard pair everywhere; other names, near ones too, never.
TEST(LivePair, LiveFileNamesByKind) {
  const struct {
    const char* name;
    bool msdos;
    bool freedos;
  } cases[] = {
      {"AUTOEXEC.BAT", true, true},  {"config.sys", true, true},     {"FdAuto.Bat", false, true},
      {"FDCONFIG.SYS", false, true}, {"AUTOEXEC.BAK", false, false}, {"CONFIG.SY", false, false},
      {"AUTOWIN.BAT", false, false}, {"FDAUTO.SYS", false, false},
  };
  for (const auto& [name, msdos, freedos] : cases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(HasLiveFileName(DosKind::kMsdos, QString::fromLatin1(name)), msdos);
    EXPECT_EQ(HasLiveFileName(DosKind::kNwdos, QString::fromLatin1(name)), msdos);
    EXPECT_EQ(HasLiveFileName(DosKind::kFreedos, QString::fromLatin1(name)), freedos);
  }
}

}  // namespace
}  // namespace bootdeck::testing
