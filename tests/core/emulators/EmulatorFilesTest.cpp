#include "core/emulators/EmulatorFiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <vector>

#include "support/CaseNames.h"
#include "support/HostFiles.h"
#include "support/ScopedEnvironment.h"

namespace bootdeck {
namespace {

using ::bootdeck::testing::PrintTo;
using testing::ScopedEnvironment;
using testing::WriteHostFile;

QByteArray Fixture(const char* name) {
  QFile file(QStringLiteral(BOOTDECK_FIXTURES_DIR "/emulators/") + QLatin1String(name));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
  return file.readAll();
}

// A temporary folder that is also the home folder, so that "~" and the emulators' global
// configuration files lie inside it.
class EmulatorFolder : public ::testing::Test {
 protected:
  QString Path(const QString& relative) const { return dir_.path() + QLatin1Char('/') + relative; }
  // Writes a file with "@DIR@" standing for the temporary folder (the fixtures' absolute
  // paths), and returns its path.
  QString Write(const QString& relative, QByteArray bytes) const {
    bytes.replace("@DIR@", QFile::encodeName(dir_.path()));
    WriteHostFile(Path(relative), bytes);
    return Path(relative);
  }
  void MakeFolder(const QString& relative) const { ASSERT_TRUE(QDir().mkpath(Path(relative))); }
  // The disks as "C=relative/path" texts, relative to the temporary folder where inside it.
  QStringList Disks(const EmulatorMachine& machine) const {
    QStringList disks;
    for (const EmulatorDisk& disk : machine.disks) {
      QString path = disk.hostPath;
      if (path.startsWith(dir_.path() + QLatin1Char('/'))) path = path.mid(dir_.path().size() + 1);
      disks.append(QString(disk.letter) + QLatin1Char('=') + path);
    }
    return disks;
  }
  QStringList NotFound(const EmulatorMachine& machine) const {
    QStringList texts = machine.notFound;
    texts.replaceInStrings(dir_.path(), QStringLiteral("@DIR@"));
    return texts;
  }

  QTemporaryDir dir_;
  ScopedEnvironment home_{"HOME", QFile::encodeName(dir_.path())};
  ScopedEnvironment configHome_{"XDG_CONFIG_HOME", std::nullopt};
};

// The files each emulator writes, read as they lie beside the images they name.
struct FixtureCase {
  const char* name;
  const char* fixture;
  const char* file;                  // where the fixture is put
  std::vector<const char*> present;  // the images and folders that exist ("x/" a folder)
  const char* given;                 // the path handed over, when not `file`
  Emulator emulator;
  QStringList disks;
  QStringList notFound;
  bool bootsImage = false;
};

class EmulatorFixtures : public EmulatorFolder,
                         public ::testing::WithParamInterface<FixtureCase> {};

TEST_P(EmulatorFixtures, TellTheMachinesDisksAndFolder) {
  const FixtureCase& c = GetParam();
  const QString file = Write(QLatin1String(c.file), Fixture(c.fixture));
  for (const char* present : c.present) {
    const QString path = QLatin1String(present);
    if (path.endsWith(QLatin1Char('/'))) {
      MakeFolder(path);
    } else {
      Write(path, "image");
    }
  }
  const QString given = c.given != nullptr ? Path(QLatin1String(c.given)) : file;

  const std::optional<EmulatorMachine> machine = ReadEmulatorMachine(given);
  ASSERT_TRUE(machine.has_value());
  EXPECT_EQ(machine->emulator, c.emulator);
  EXPECT_EQ(machine->configFile, file);
  EXPECT_EQ(machine->workingFolder, QFileInfo(file).absolutePath());
  EXPECT_EQ(Disks(*machine), c.disks);
  EXPECT_EQ(NotFound(*machine), c.notFound);
  EXPECT_EQ(machine->bootsImage, c.bootsImage);
  EXPECT_FALSE(machine->globalConfig);
}

INSTANTIATE_TEST_SUITE_P(
    EmulatorFiles, EmulatorFixtures,
    ::testing::Values(
        // hdd_02 is on 0:0, the primary master: it is drive C although written second.
        FixtureCase{"86BoxFolder",
                    "86box.cfg",
                    "vms/486/86box.cfg",
                    {"vms/486/dos622.img", "vms/486/games.img", "vms/486/floppies/boot.img"},
                    "vms/486",
                    Emulator::k86Box,
                    {"C=vms/486/dos622.img", "D=vms/486/games.img", "A=vms/486/floppies/boot.img"},
                    {}},
        FixtureCase{"86BoxConfigFile",
                    "86box.cfg",
                    "vms/486/86box.cfg",
                    {"vms/486/dos622.img", "vms/486/games.img"},
                    nullptr,
                    Emulator::k86Box,
                    {"C=vms/486/dos622.img", "D=vms/486/games.img"},
                    {"fdd_01_fn: @DIR@/vms/486/floppies/boot.img does not exist"}},
        // A missing first disk keeps its letter: the second is not taken for drive C.
        FixtureCase{"86BoxMissingImage",
                    "86box.cfg",
                    "vms/486/86box.cfg",
                    {"vms/486/games.img", "vms/486/floppies/boot.img"},
                    nullptr,
                    Emulator::k86Box,
                    {"D=vms/486/games.img", "A=vms/486/floppies/boot.img"},
                    {"hdd_02_fn: @DIR@/vms/486/dos622.img does not exist"}},
        FixtureCase{"Pcem",
                    "pcem.cfg",
                    "pcem/configs/ps1.cfg",
                    {"pcem/ps1 dos.img", "pcem/data.img"},
                    nullptr,
                    Emulator::kPcem,
                    {"C=pcem/ps1 dos.img", "D=pcem/data.img"},
                    {}},
        FixtureCase{"PcemMissingImage",
                    "pcem.cfg",
                    "pcem/configs/ps1.cfg",
                    {"pcem/data.img"},
                    nullptr,
                    Emulator::kPcem,
                    {"D=pcem/data.img"},
                    {"hdc_fn: @DIR@/pcem/ps1 dos.img does not exist"}},
        FixtureCase{"DosboxMount",
                    "dosbox-mount.conf",
                    "dos/dosbox.conf",
                    {"drive_c/", "cdrom/"},
                    nullptr,
                    Emulator::kDosbox,
                    {"C=drive_c"},
                    {}},
        FixtureCase{"DosboxMountMissing",
                    "dosbox-mount.conf",
                    "dos/dosbox.conf",
                    {},
                    nullptr,
                    Emulator::kDosbox,
                    {},
                    {"mount c: @DIR@/drive_c does not exist"}},
        // Relative to the configuration file's folder, where the restart runs DOSBox.
        FixtureCase{"DosboxRelativeMount",
                    "dosbox-relative.conf",
                    "games/dosbox.conf",
                    {"games/dos games/"},
                    nullptr,
                    Emulator::kDosbox,
                    {"C=games/dos games"},
                    {}},
        FixtureCase{"DosboxBootsImage",
                    "dosbox-boot.conf",
                    "dos622/dosbox.conf",
                    {"dos622/dos622.img"},
                    nullptr,
                    Emulator::kDosbox,
                    {"C=dos622/dos622.img"},
                    {},
                    true},
        FixtureCase{"DosboxX",
                    "dosbox-x.conf",
                    "x/dosbox-x.conf",
                    {"dos x/"},
                    nullptr,
                    Emulator::kDosboxX,
                    {"C=dos x"},
                    {}},
        // "~" is the home folder, the temporary folder here.
        FixtureCase{"DosboxStaging",
                    "dosbox-staging.conf",
                    "staging/games.conf",
                    {"dos/"},
                    nullptr,
                    Emulator::kDosboxStaging,
                    {"C=dos"},
                    {}}),
    ::bootdeck::testing::CaseName());

// What else `machines add` is given: nothing of these is an emulator's file, whatever its name.
TEST_F(EmulatorFolder, OtherPathsAreNoEmulatorsFile) {
  const struct {
    const char* name;
    QByteArray bytes;  // a file of these bytes; a folder holding DOS files when empty
  } cases[] = {
      {"dos.img", QByteArray("\xEB\x3C\x90MSDOS5.0\0\x02\x04", 14) + QByteArray(500, '\0')},
      {"AUTOEXEC.BAT", "@ECHO OFF\r\nPATH C:\\DOS\r\nMOUNT C C:\\GAMES\r\n"},
      {"SYSTEM.INI", "[boot]\r\nshell=progman.exe\r\n[386Enh]\r\nwoafont=dosapp.fon\r\n"},
      {"Bootdeck.Ini", "[Presets]\r\nPreset1=Games\r\n"},
      // Its name says 86box, its content says nothing.
      {"86box.cfg", "just some text\n"},
      {"dosbox.conf", ""},
      {"machine", {}},
  };
  for (const auto& c : cases) {
    QString path;
    if (c.bytes.isNull()) {
      path = Path(QLatin1String(c.name));
      MakeFolder(QLatin1String(c.name) + QStringLiteral("/dosdevices"));
      Write(QLatin1String(c.name) + QStringLiteral("/drive_c/AUTOEXEC.BAT"), "@ECHO OFF\r\n");
    } else {
      path = Write(QLatin1String(c.name), c.bytes);
    }
    EXPECT_FALSE(ReadEmulatorMachine(path).has_value()) << c.name;
  }
  EXPECT_FALSE(ReadEmulatorMachine(Path(QStringLiteral("missing.conf"))).has_value());
  // A folder is an 86Box machine only by the 86box.cfg in it.
  Write(QStringLiteral("vm/dosbox.conf"), Fixture("dosbox-mount.conf"));
  EXPECT_FALSE(ReadEmulatorMachine(Path(QStringLiteral("vm"))).has_value());
}

// The file each DOSBox reads without -conf: any version's name in its own folder, found also
// through a link; the same name elsewhere is a game's own file.
TEST_F(EmulatorFolder, TheEmulatorsOwnConfigurationIsGlobal) {
  const QString configHome = Path(QStringLiteral("xdg"));
  const struct {
    const char* name;
    const char* file;
    bool xdgConfigHome;
    bool global;
  } cases[] = {
      {"DosboxVersion", ".dosbox/dosbox-0.74-3.conf", false, true},
      {"DosboxSvn", ".dosbox/dosbox-SVN.conf", false, true},
      {"DosboxX", ".config/dosbox-x/dosbox-x-2023.10.06.conf", false, true},
      {"DosboxXPlain", ".config/dosbox-x/dosbox-x.conf", false, true},
      {"Staging", ".config/dosbox/dosbox-staging.conf", false, true},
      {"StagingXdg", "xdg/dosbox/dosbox-staging.conf", true, true},
      {"StagingDefaultBesideXdg", ".config/dosbox/dosbox-staging.conf", true, true},
      {"GameInDosboxFolder", ".dosbox/games.conf", false, false},
      {"VersionNameElsewhere", "games/dosbox-0.74-3.conf", false, false},
      {"StagingNameInXFolder", ".config/dosbox-x/dosbox-staging.conf", false, false},
      {"XdgOnlyWhenSet", "xdg/dosbox/dosbox-staging.conf", false, false},
  };
  for (const auto& c : cases) {
    ScopedEnvironment xdg("XDG_CONFIG_HOME", c.xdgConfigHome
                                                 ? std::optional(QFile::encodeName(configHome))
                                                 : std::nullopt);
    const QString file = Write(QLatin1String(c.file), Fixture("dosbox-relative.conf"));
    const std::optional<EmulatorMachine> machine = ReadEmulatorMachine(file);
    ASSERT_TRUE(machine.has_value()) << c.name;
    EXPECT_EQ(machine->globalConfig, c.global) << c.name;
  }
  // Through a link in a game's folder, it is still the global file.
  ASSERT_TRUE(QFile::link(Path(QStringLiteral(".dosbox/dosbox-0.74-3.conf")),
                          Path(QStringLiteral("games/linked.conf"))));
  const std::optional<EmulatorMachine> linked =
      ReadEmulatorMachine(Path(QStringLiteral("games/linked.conf")));
  ASSERT_TRUE(linked.has_value());
  EXPECT_TRUE(linked->globalConfig);
}

}  // namespace
}  // namespace bootdeck
