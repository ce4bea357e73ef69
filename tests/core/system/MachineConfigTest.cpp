#include "core/system/MachineConfig.h"

#include <gtest/gtest.h>

namespace bootdeck {
namespace {

// A version as bootdeck.conf and BOOTDECK_DOS_VERSION give it: one to three digits, then at
// most two after a point, blanks around each part; one digit after the point is tenths.
TEST(MachineConfig, DosVersionsAreReadAsDosWritesThem) {
  const struct {
    const char* text;
    std::optional<DosVersion> version;
  } cases[] = {
      {"6.22", DosVersion{6, 22}},
      {"5.0", DosVersion{5, 0}},
      {"7", DosVersion{7, 0}},
      {"6.2", DosVersion{6, 20}},
      {"7.10", DosVersion{7, 10}},
      {" 6 . 22 ", DosVersion{6, 22}},
      {"\t3.3\r\n", DosVersion{3, 30}},
      {"255.99", DosVersion{255, 99}},
      {"007.05", DosVersion{7, 5}},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"six", std::nullopt},
      {"6.", std::nullopt},
      {".22", std::nullopt},
      {"6.225", std::nullopt},
      {"1234", std::nullopt},
      {"256", std::nullopt},
      {"6,22", std::nullopt},
      {"6.22a", std::nullopt},
      {"6 22", std::nullopt},
      {"-6", std::nullopt},
      {"6..2", std::nullopt},
      {"\u0666.22", std::nullopt},  // an Arabic-Indic six is no digit of a DOS version
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ParseDosVersion(QString::fromUtf8(c.text)), c.version) << c.text;
  }
}

TEST(MachineConfig, ReadsTheMachineSectionInAnyCase) {
  const MachineConfig config = MachineConfig::Parse(
      "; the living-room PC\n"
      "[machine]\r\n"
      "  Name = Living room \n"
      "RESTART=systemctl reboot\n"
      "# a comment\n"
      "dosversion=5.0\n"
      "os=nwdos\n"
      "Restart=dosbox-restart --now\n");  // the last value counts
  EXPECT_EQ(config.name, "Living room");
  EXPECT_EQ(config.restart, "dosbox-restart --now");
  EXPECT_EQ(config.dosVersion, "5.0");
  EXPECT_EQ(config.os, DosKind::kNwdos);
  EXPECT_EQ(config.problems, QStringList());
  // Any case of each kind.
  const std::pair<const char*, DosKind> kinds[] = {
      {"FreeDOS", DosKind::kFreedos}, {"DrDos", DosKind::kDrdos}, {"pcdos", DosKind::kPcdos},
      {"Win9x", DosKind::kWin9x},     {"MSDOS", DosKind::kMsdos},
  };
  for (const auto& [name, kind] : kinds) {
    EXPECT_EQ(MachineConfig::Parse(QByteArray("[Machine]\nOs=") + name + '\n').os, kind) << name;
  }
}

// Windows 9x brings DOS 7.0 or 7.1; another version there is a mistake, in either order of
// the lines, and counts as not given.
TEST(MachineConfig, AWindows9xMachineRunsDos7) {
  const struct {
    const char* text;
    QString dosVersion;
    QStringList problems;
  } cases[] = {
      {"[Machine]\nOs=WIN9X\nDosVersion=7.10\n", "7.10", {}},
      {"[Machine]\nDosVersion=7\nOs=WIN9X\n", "7", {}},
      {"[Machine]\nDosVersion=6.22\nOs=WIN9X\n",
       "",
       {"bootdeck.conf, line 2: DosVersion of a WIN9X machine is 7.0 or 7.1, not 6.22"}},
      {"[Machine]\nOs=WIN9X\nName=Attic PC\nDosVersion=8.0\n",
       "",
       {"bootdeck.conf, line 4: DosVersion of a WIN9X machine is 7.0 or 7.1, not 8.0"}},
      {"[Machine]\nOs=PCDOS\nDosVersion=6.1\n", "6.1", {}},
  };
  for (const auto& [text, dosVersion, problems] : cases) {
    SCOPED_TRACE(text);
    const MachineConfig config = MachineConfig::Parse(text);
    EXPECT_EQ(config.dosVersion, dosVersion);
    EXPECT_EQ(config.problems, problems);
  }
}

TEST(MachineConfig, ReadsTheEmulatorAndItsFiles) {
  const MachineConfig config = MachineConfig::Parse(
      "[Machine]\n"
      "Emulator=86Box\n"
      "EmulatorConfig=/home/me/86box/486/86box.cfg\n"
      "EmulatorProgram=/opt/86box/86Box\n");
  EXPECT_EQ(config.emulator, Emulator::k86Box);
  EXPECT_EQ(config.emulatorConfig, "/home/me/86box/486/86box.cfg");
  EXPECT_EQ(config.emulatorProgram, "/opt/86box/86Box");
  EXPECT_EQ(config.problems, QStringList());

  const MachineConfig unknown = MachineConfig::Parse("[Machine]\nEmulator=bochs\n");
  EXPECT_EQ(unknown.emulator, std::nullopt);
  EXPECT_EQ(unknown.problems,
            QStringList{"bootdeck.conf, line 2: Emulator is dosbox, dosbox-x, dosbox-staging, "
                        "86box, pcem or qemu, not bochs"});
}

TEST(MachineConfig, EachUnreadableLineIsReportedAndIgnored) {
  const MachineConfig config = MachineConfig::Parse(
      "Name=Early\n"       // 1: before the section
      "[Machine]\n"        // 2
      "Restart\n"          // 3: no "="
      "Os=FreeBSD\n"       // 4: not a DOS kind
      "DosVersion=six\n"   // 5: not a version
      "Restrat=true\n"     // 6: a key misspelt
      "[Other]\n"          // 7: a section of no meaning
      "Restart=ignored\n"  // 8: inside it, not reported again
      "[Machine\n"         // 9: no "]"
      "Name=Kept\n");      // 10: after a broken section header: ignored too
  EXPECT_EQ(config.problems,
            (QStringList{
                "bootdeck.conf, line 1: Name comes before [Machine]",
                "bootdeck.conf, line 3: not Key=Value: Restart",
                "bootdeck.conf, line 4: Os is MSDOS, NWDOS, FREEDOS, DRDOS, PCDOS or WIN9X, not "
                "FreeBSD",
                "bootdeck.conf, line 5: DosVersion is not a DOS version such as 6.22: six",
                "bootdeck.conf, line 6: unknown key Restrat (Name, Restart, DosVersion, Os, "
                "AllowLinksTo, Emulator, EmulatorConfig or EmulatorProgram)",
                "bootdeck.conf, line 7: unknown section [Other] (only [Machine])",
                "bootdeck.conf, line 9: a section name lacks its \"]\"",
            }));
  EXPECT_EQ(config.name, "");
  EXPECT_EQ(config.restart, "");
  EXPECT_EQ(config.os, std::nullopt);
  EXPECT_EQ(config.dosVersion, "");
}

TEST(MachineConfig, AMissingFileIsAnEmptyConfiguration) {
  const MachineConfig config = MachineConfig::Read(QStringLiteral("/nonexistent/bootdeck.conf"));
  EXPECT_EQ(config.restart, "");
  EXPECT_EQ(config.problems, QStringList());
}

}  // namespace
}  // namespace bootdeck
