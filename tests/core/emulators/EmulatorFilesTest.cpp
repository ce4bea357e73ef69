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
      // The emulators' settings of their own, which name no machine.
      {"86box_global.cfg", "[Emulator]\nlanguage = en-US\n\n[Keybinds]\nscreenshot = Ctrl+F11\n"},
      {"pcem.cfg", "vid_resize = 0\nwindow_w = 640\nsound_buf_len = 200\n"},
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

// Drive C of a DOSBox [autoexec], as DOSBox would mount it. The folders "dos", "other" and
// "my dos" and the images "dos.img" and "other.img" exist beside the configuration file.
TEST_F(EmulatorFolder, DosboxDriveCAsDosboxMountsIt) {
  const struct {
    const char* name;
    QByteArray autoexec;
    const char* driveC;  // relative to the temporary folder; nothing when not found
    bool bootsImage;
    const char* notFound;
  } cases[] = {
      {"Plain", "mount c dos\n", "conf/dos", false, nullptr},
      {"Colon", "MOUNT C: dos\n", "conf/dos", false, nullptr},
      {"Quoted", "mount c \"my dos\" -t dir\n", "conf/my dos", false, nullptr},
      {"OptionsFirst", "mount -freesize 200 -label GAMES c dos\n", "conf/dos", false, nullptr},
      {"DotIsTheFolder", "mount c .\n", "conf", false, nullptr},
      {"Parent", "mount c ../conf/dos\n", "conf/dos", false, nullptr},
      {"Absolute", "mount c @DIR@/conf/other\n", "conf/other", false, nullptr},
      {"Home", "mount c ~/conf/other\n", "conf/other", false, nullptr},
      {"EchoOff", "@mount c dos\n", "conf/dos", false, nullptr},
      {"MountProgram", "Z:\\MOUNT.COM c dos\n", "conf/dos", false, nullptr},
      {"CrLfAndTabs", "\tmount\tc\tdos\t\r\n\r\nc:\r\n", "conf/dos", false, nullptr},
      {"CommentsAreNotRun", "# mount c other\n%mount c other\nrem mount c other\nmount c dos\n",
       "conf/dos", false, nullptr},
      // DOSBox refuses a second MOUNT C while C is mounted; after -u it takes it.
      {"SecondMountRefused", "mount c dos\nmount c other\n", "conf/dos", false, nullptr},
      {"OverlayOnC", "mount c dos\nmount c other -t overlay\n", "conf/dos", false, nullptr},
      {"UnmountThenMount", "mount c dos\nmount -u c\nmount c other\n", "conf/other", false,
       nullptr},
      // A second [autoexec] runs after the first.
      {"SecondAutoexec",
       "mount c dos\n[sdl]\nfullscreen=false\n[AUTOEXEC]\nmount -u c\nmount c other\n",
       "conf/other", false, nullptr},
      {"OtherDrivesOnly", "mount d dos\nimgmount e other.img\n", nullptr, false,
       "no mount c or imgmount c in [autoexec]"},
      {"ImageWithoutBoot", "imgmount c dos.img -t hdd -fs fat\nc:\n", "conf/dos.img", false,
       nullptr},
      {"ImageBooted", "imgmount c dos.img -size 512,63,16,520 -t hdd\nboot -l c\n", "conf/dos.img",
       true, nullptr},
      {"BiosDiskBooted", "imgmount 2 \"dos.img\" -size 512,63,16,520 -fs none\nBOOT -L C\n",
       "conf/dos.img", true, nullptr},
      // BOOT starts the DOS of the BIOS's first hard disk, which DOSBox's own C: was not.
      {"FolderThenBiosDiskBooted", "mount c dos\nimgmount 2 dos.img -fs none\nboot -l c\n",
       "conf/dos.img", true, nullptr},
      {"BiosDiskWithoutBoot", "imgmount 2 dos.img -fs none\n", nullptr, false,
       "no mount c or imgmount c in [autoexec]"},
      {"BootBeforeTheImage", "boot -l a\nimgmount c dos.img\n", "conf/dos.img", false, nullptr},
      {"FolderBooted", "mount c dos\nboot game.img\n", "conf/dos", false, nullptr},
      {"Missing", "mount c gone\n", nullptr, false, "mount c: @DIR@/conf/gone does not exist"},
      {"MountOfAFile", "mount c dos.img\n", nullptr, false,
       "mount c: @DIR@/conf/dos.img is not a folder"},
      {"ImageThatIsAFolder", "imgmount c dos\n", nullptr, false,
       "imgmount c: @DIR@/conf/dos is a folder, not an image"},
      {"MissingImage", "imgmount 2 gone.img -fs none\nboot -l c\n", nullptr, true,
       "imgmount 2: @DIR@/conf/gone.img does not exist"},
      {"NoPath", "mount c\n", nullptr, false, "no mount c or imgmount c in [autoexec]"},
      {"NoAutoexec", "", nullptr, false, "no mount c or imgmount c in [autoexec]"},
  };
  for (const char* folder : {"conf/dos", "conf/other", "conf/my dos"}) {
    MakeFolder(QLatin1String(folder));
  }
  Write(QStringLiteral("conf/dos.img"), "image");
  Write(QStringLiteral("conf/other.img"), "image");
  for (const auto& c : cases) {
    QByteArray bytes = "[dosbox]\nmemsize=16\n";
    if (!c.autoexec.isEmpty()) bytes += "[autoexec]\n" + c.autoexec;
    const QString file = Write(QStringLiteral("conf/dosbox.conf"), bytes);
    const std::optional<EmulatorMachine> machine = ReadEmulatorMachine(file);
    ASSERT_TRUE(machine.has_value()) << c.name;
    EXPECT_EQ(machine->emulator, Emulator::kDosbox) << c.name;
    EXPECT_EQ(Disks(*machine), c.driveC != nullptr
                                   ? QStringList{QStringLiteral("C=") + QLatin1String(c.driveC)}
                                   : QStringList())
        << c.name;
    EXPECT_EQ(machine->bootsImage, c.bootsImage) << c.name;
    EXPECT_EQ(NotFound(*machine),
              c.notFound != nullptr ? QStringList{QLatin1String(c.notFound)} : QStringList())
        << c.name;
  }
}

// Which of the three wrote the file: the comment each puts at its top, else the sections and
// keys only it has.
TEST_F(EmulatorFolder, DosboxVariantByContent) {
  const struct {
    const char* name;
    QByteArray bytes;
    Emulator emulator;
  } cases[] = {
      {"DosboxHeader",
       "# This is the configuration file for DOSBox 0.74-3. (Please use the latest version of "
       "DOSBox)\n[sdl]\n",
       Emulator::kDosbox},
      {"DosboxXHeader",
       "# This is the configuration file for DOSBox-X 2022.08.0. (Please use the latest version "
       "of DOSBox-X)\n[sdl]\n",
       Emulator::kDosboxX},
      {"OldStagingHeader", "# This is the configuration file for dosbox-staging (0.78.1).\n[sdl]\n",
       Emulator::kDosboxStaging},
      {"StagingHeaderCrLf",
       "# This is the configuration file for DOSBox Staging (0.81.0).\r\n# Lines starting with a "
       "'#' character are comments.\r\n[sdl]\r\n",
       Emulator::kDosboxStaging},
      // The header wins over sections that another variant would have too.
      {"HeaderBeforeSections",
       "# This is the configuration file for DOSBox-X 2023.10.06.\n[dosbox]\nautomount=true\n",
       Emulator::kDosboxX},
      {"PlainAutoexec", "[autoexec]\nmount c .\n", Emulator::kDosbox},
      // Sections more than one variant has tell nothing.
      {"SharedSections", "[video]\nvmemsize=8\n[parallel]\nparallel1=disabled\n[autoexec]\n",
       Emulator::kDosbox},
      {"XConfigSection", "[config]\ndevice=C:\\DOS\\HIMEM.SYS\n[autoexec]\n", Emulator::kDosboxX},
      {"XIdeSection", "[dosbox]\n[ide, primary]\nenable=true\n", Emulator::kDosboxX},
      {"StagingJoin", "[dosbox]\nautoexec_section = join\n[autoexec]\n", Emulator::kDosboxStaging},
      {"StagingSection", "[autoexec]\nmount c .\n[composite]\ncomposite=auto\n",
       Emulator::kDosboxStaging},
  };
  for (const auto& c : cases) {
    const std::optional<EmulatorMachine> machine =
        ReadEmulatorMachine(Write(QStringLiteral("variant.conf"), c.bytes));
    ASSERT_TRUE(machine.has_value()) << c.name;
    EXPECT_EQ(machine->emulator, c.emulator) << c.name;
  }
}

// 86Box's disks in the order its machine numbers them: IDE by channel (as written or, when
// not, as 86Box places the disk by its number), then the other buses; each image exists
// unless named "gone".
TEST_F(EmulatorFolder, The86BoxDisksInTheOrderTheMachineSeesThem) {
  const struct {
    const char* name;
    QByteArray hardDisks;
    QStringList disks;
    QStringList notFound;
  } cases[] = {
      {"SecondaryBeforeScsi",
       "hdd_01_parameters = 63, 16, 100, 0, scsi\nhdd_01_fn = scsi.img\n"
       "hdd_01_scsi_location = 0:00\n"
       "hdd_02_parameters = 63, 16, 100, 0, ide\nhdd_02_fn = secondary.img\n"
       "hdd_02_ide_channel = 1:0\n"
       "hdd_03_parameters = 63, 16, 100, 0, ide\nhdd_03_fn = slave.img\n"
       "hdd_03_ide_channel = 0:1\n",
       {"C=vm/slave.img", "D=vm/secondary.img", "E=vm/scsi.img"},
       {}},
      {"ChannelsByNumberWhenNotWritten",
       "hdd_02_parameters = 63, 16, 100, 0, ide\nhdd_02_fn = two.img\n"
       "hdd_01_parameters = 63, 16, 100, 0, ide\nhdd_01_fn = one.img\n",
       {"C=vm/one.img", "D=vm/two.img"},
       {}},
      {"MfmAndEsdiAfterIde",
       "hdd_01_parameters = 17, 4, 615, 0, esdi\nhdd_01_fn = esdi.img\n"
       "hdd_02_parameters = 17, 4, 615, 0, mfm\nhdd_02_fn = mfm1.img\nhdd_02_mfm_channel = 1\n"
       "hdd_03_parameters = 17, 4, 615, 0, mfm\nhdd_03_fn = mfm0.img\nhdd_03_mfm_channel = 0\n"
       "hdd_04_parameters = 17, 4, 615, 0, xta\nhdd_04_fn = xta.img\n"
       "hdd_05_parameters = 63, 16, 100, 0, ide\nhdd_05_fn = ide.img\n",
       {"C=vm/ide.img", "D=vm/mfm0.img", "E=vm/mfm1.img", "F=vm/xta.img", "G=vm/esdi.img"},
       {}},
      {"ScsiByBusAndId",
       "hdd_01_parameters = 63, 16, 100, 0, scsi\nhdd_01_fn = id3.img\n"
       "hdd_01_scsi_location = 0:03\n"
       "hdd_02_parameters = 63, 16, 100, 0, scsi\nhdd_02_fn = bus1.img\n"
       "hdd_02_scsi_location = 1:00\n"
       "hdd_03_parameters = 63, 16, 100, 0, scsi\nhdd_03_fn = id1.img\n"
       "hdd_03_scsi_location = 0:01\n",
       {"C=vm/id1.img", "D=vm/id3.img", "E=vm/bus1.img"},
       {}},
      // A path as 86Box writes it: beside or above the VM folder, write-protected, absolute.
      {"Paths",
       "hdd_01_parameters = 63, 16, 100, 0, ide\nhdd_01_fn = wp://../shared/dos.img\n"
       "hdd_02_parameters = 63, 16, 100, 0, ide\nhdd_02_fn = @DIR@/vm/disks/abs.img\n",
       {"C=shared/dos.img", "D=vm/disks/abs.img"},
       {}},
      {"DisabledAndEmptyAreNoDisks",
       "hdd_01_parameters = 0, 0, 0, 0, none\nhdd_01_fn = off.img\n"
       "hdd_02_fn = noparameters.img\n"
       "hdd_03_parameters = 63, 16, 100, 0, ide\nhdd_03_fn = \n"
       "hdd_04_parameters = 63, 16, 100, 0, ide\nhdd_04_fn = on.img\n",
       {"C=vm/on.img"},
       {}},
      {"MissingKeepsItsLetter",
       "hdd_01_parameters = 63, 16, 100, 0, ide\nhdd_01_fn = gone.img\n"
       "hdd_02_parameters = 63, 16, 100, 0, ide\nhdd_02_fn = d.img\n",
       {"D=vm/d.img"},
       {"hdd_01_fn: @DIR@/vm/gone.img does not exist"}},
      // As 86Box reads a key written twice: its first line; still one disk.
      {"KeyWrittenTwice",
       "hdd_01_parameters = 63, 16, 100, 0, ide\nhdd_01_fn = one.img\n"
       "HDD_01_FN = two.img\nhdd_01_fn = one.img\n",
       {"C=vm/one.img"},
       {}},
      {"FolderIsNoImage",
       "hdd_01_parameters = 63, 16, 100, 0, ide\nhdd_01_fn = disks\n"
       "hdd_02_parameters = 63, 16, 100, 0, ide\nhdd_02_fn = d.img\n",
       {"D=vm/d.img"},
       {"hdd_01_fn: @DIR@/vm/disks is a folder, not an image"}},
      {"NoHardDisk", "", {}, {"no hard disk in [Hard disks]"}},
  };
  for (const char* image :
       {"scsi", "secondary", "slave", "one", "two", "esdi", "mfm1", "mfm0", "xta", "ide", "id3",
        "bus1", "id1", "off", "noparameters", "on", "d", "disks/abs"}) {
    Write(QStringLiteral("vm/%1.img").arg(QLatin1String(image)), "image");
  }
  Write(QStringLiteral("shared/dos.img"), "image");
  for (const auto& c : cases) {
    Write(QStringLiteral("vm/86box.cfg"),
          "[Machine]\nmachine = ibmat\n\n[Hard disks]\n" + c.hardDisks + "\n");
    const std::optional<EmulatorMachine> machine = ReadEmulatorMachine(Path(QStringLiteral("vm")));
    ASSERT_TRUE(machine.has_value()) << c.name;
    EXPECT_EQ(Disks(*machine), c.disks) << c.name;
    EXPECT_EQ(NotFound(*machine), c.notFound) << c.name;
  }
}

// PCem's disks by channel, the one of its CD-ROM or Zip drive left out; relative paths in the
// configuration file's folder. Every image exists unless named "gone".
TEST_F(EmulatorFolder, PcemDisksByChannel) {
  const struct {
    const char* name;
    QByteArray keys;
    QStringList disks;
    QStringList notFound;
  } cases[] = {
      {"PrimaryFirst", "hdd_fn = d.img\nhdc_fn = c.img\n", {"C=pcem/c.img", "D=pcem/d.img"}, {}},
      {"SlaveAloneIsC", "hdc_fn = \nhdd_fn = d.img\n", {"C=pcem/d.img"}, {}},
      // The secondary master is the CD-ROM drive's unless cdrom_channel says otherwise.
      {"CdromOnSecondaryMaster",
       "hdc_fn = c.img\nhde_fn = e.img\nhdf_fn = f.img\n",
       {"C=pcem/c.img", "D=pcem/f.img"},
       {}},
      {"CdromElsewhere",
       "cdrom_channel = 0\nhdc_fn = c.img\nhde_fn = e.img\n",
       {"C=pcem/e.img"},
       {}},
      {"ZipOnPrimarySlave",
       "zip_channel = 1\nhdc_fn = c.img\nhdd_fn = d.img\n",
       {"C=pcem/c.img"},
       {}},
      {"Floppies",
       "hdc_fn = c.img\ndisc_a = floppies/a.img\ndisc_b = gone.img\n",
       {"C=pcem/c.img", "A=pcem/floppies/a.img"},
       {"disc_b: @DIR@/pcem/gone.img does not exist"}},
      {"NoHardDisk", "hdc_fn = \nhde_fn = e.img\n", {}, {"no hard disk in hdc_fn to hdi_fn"}},
  };
  for (const char* image : {"c", "d", "e", "f", "floppies/a"}) {
    Write(QStringLiteral("pcem/%1.img").arg(QLatin1String(image)), "image");
  }
  for (const auto& c : cases) {
    const QString file = Write(QStringLiteral("pcem/machine.cfg"),
                               "model = ibmat\ncpu_manufacturer = 0\n" + c.keys + "[Joysticks]\n");
    const std::optional<EmulatorMachine> machine = ReadEmulatorMachine(file);
    ASSERT_TRUE(machine.has_value()) << c.name;
    EXPECT_EQ(machine->emulator, Emulator::kPcem) << c.name;
    EXPECT_EQ(Disks(*machine), c.disks) << c.name;
    EXPECT_EQ(NotFound(*machine), c.notFound) << c.name;
  }
}

}  // namespace
}  // namespace bootdeck
