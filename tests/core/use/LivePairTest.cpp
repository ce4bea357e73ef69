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

}  // namespace
}  // namespace bootdeck::testing
