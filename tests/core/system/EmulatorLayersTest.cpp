#include "core/system/EmulatorLayers.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "support/ScopedEnvironment.h"

namespace bootdeck::testing {
namespace {

struct LayersCase {
  const char* name;
  Emulator emulator;
  const char* emulatorConfig;
  const char* restart;        // BOOTDECK_RESTART; empty: none
  const char* xdgConfigHome;  // nullptr: not set
  QStringList expected;       // M: the machine directory
};

TEST(EmulatorLayers, TheFilesTheRestartGivesTheEmulator) {
  const LayersCase cases[] = {
      {"DOSBox's own command line", Emulator::kDosbox, "games.conf", "", "/xdg", {"M/games.conf"}},
      {"dosbox-staging's primary configuration first",
       Emulator::kDosboxStaging,
       "games.conf",
       "",
       "/xdg",
       {"/xdg/dosbox/dosbox-staging.conf", "M/games.conf"}},
      {"without XDG_CONFIG_HOME, ~/.config",
       Emulator::kDosboxStaging,
       "/vm/games.conf",
       "",
       nullptr,
       {"/home/dos/.config/dosbox/dosbox-staging.conf", "/vm/games.conf"}},
      {"a relative XDG_CONFIG_HOME counts as not set",
       Emulator::kDosboxStaging,
       "/vm/games.conf",
       "",
       "config",
       {"/home/dos/.config/dosbox/dosbox-staging.conf", "/vm/games.conf"}},
      {"--noprimaryconf",
       Emulator::kDosboxStaging,
       "games.conf",
       "dosbox --noprimaryconf -conf games.conf",
       "/xdg",
       {"M/games.conf"}},
      {"every -conf of the restart command, in order",
       Emulator::kDosboxX,
       "games.conf",
       "cd /vm && dosbox-x -conf base.conf --conf '/vm/my game.conf' -fullscreen",
       "/xdg",
       {"M/base.conf", "/vm/my game.conf"}},
      {"a restart command that names none",
       Emulator::kDosbox,
       "games.conf",
       "systemctl reboot",
       "/xdg",
       {"M/games.conf"}},
      {"an 86Box machine's folder", Emulator::k86Box, "T/486", "", "/xdg", {"T/486/86box.cfg"}},
      {"an 86Box machine's file",
       Emulator::k86Box,
       "T/486/86box.cfg",
       "",
       "/xdg",
       {"T/486/86box.cfg"}},
      {"PCem's file", Emulator::kPcem, "/vm/486.cfg", "", "/xdg", {"/vm/486.cfg"}},
      {"qemu's command line is the user's own", Emulator::kQemu, "/vm/disk.img", "", "/xdg", {}},
  };
  const ScopedEnvironment home("HOME", QByteArray("/home/dos"));
  const QString machine = QStringLiteral("/machines/m");
  QTemporaryDir vm;  // T: an 86Box machine's folder is told from its file by what is there
  ASSERT_TRUE(vm.isValid() && QDir(vm.path()).mkpath("486"));
  for (const LayersCase& c : cases) {
    SCOPED_TRACE(c.name);
    const ScopedEnvironment xdg("XDG_CONFIG_HOME", c.xdgConfigHome
                                                       ? std::optional<QByteArray>(c.xdgConfigHome)
                                                       : std::nullopt);
    const ScopedEnvironment restart(
        "BOOTDECK_RESTART", *c.restart ? std::optional<QByteArray>(c.restart) : std::nullopt);
    MachineConfig config;
    config.emulator = c.emulator;
    config.emulatorConfig = QString::fromUtf8(c.emulatorConfig).replace("T/", vm.path() + u'/');
    QStringList expected;
    for (QString path : c.expected) {
      expected.append(path.replace("M/", machine + u'/').replace("T/", vm.path() + u'/'));
    }
    EXPECT_EQ(EmulatorLayers(config, machine).join(" | ").toStdString(),
              expected.join(" | ").toStdString());
  }
}

}  // namespace
}  // namespace bootdeck::testing
