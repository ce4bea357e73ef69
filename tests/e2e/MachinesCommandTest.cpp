#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>

#include "support/CaseNames.h"
#include "support/DiskImages.h"
#include "support/HostFiles.h"

namespace bootdeck {
namespace {

using ::bootdeck::testing::PrintTo;
using testing::ReadHostFile;
using testing::WriteHostFile;

struct Result {
  int exitCode = -1;
  QString out;
  QString err;
};

// What an emulator has, laid out in a temporary folder: its file (a fixture, "@DIR@" standing
// for the folder), the disk images it names (FAT16 disks made with mformat, drive C's holding
// a DOS pair) and the folders it mounts.
struct EmulatorCase {
  const char* name;
  const char* fixture;
  const char* file;    // where the fixture goes
  const char* from;    // what machines add is given
  QStringList images;  // the first is drive C's when driveC names no folder
  QStringList folders;
  const char* driveC;  // what drive C leads to
  const char* emulator;
};

class MachinesCommand : public ::testing::TestWithParam<EmulatorCase> {
 protected:
  QString Path(const QString& relative) const { return dir_.path() + u'/' + relative; }

  Result Run(const QStringList& arguments, const QString& pathBefore = {}) const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!pathBefore.isEmpty()) {
      environment.insert("PATH", pathBefore + u':' + environment.value("PATH"));
    }
    environment.insert("XDG_DATA_HOME", Path("data"));
    environment.insert("HOME", dir_.path());
    if (restart_.isEmpty()) {
      environment.remove("BOOTDECK_RESTART");
    } else {
      environment.insert("BOOTDECK_RESTART", restart_);
    }
    environment.remove("BOOTDECK_DOS_VERSION");
    environment.remove("OS");
    environment.remove("XDG_CONFIG_HOME");
    environment.remove("BOOTDECK_PREFIX");
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(BOOTDECK_EXECUTABLE, arguments);
    program.closeWriteChannel();
    EXPECT_TRUE(program.waitForFinished(30000));
    return {program.exitCode(), QString::fromLocal8Bit(program.readAllStandardOutput()),
            QString::fromLocal8Bit(program.readAllStandardError())};
  }

  void LayOut(const EmulatorCase& c) const {
    QFile fixture(QStringLiteral(BOOTDECK_FIXTURES_DIR "/emulators/") + c.fixture);
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    WriteHostFile(Path(c.file), fixture.readAll().replace("@DIR@", QFile::encodeName(dir_.path())));
    for (const QString& image : c.images) {
      ASSERT_TRUE(QDir().mkpath(QFileInfo(Path(image)).path()));
      const QList<qint64> volumes = testing::MakePartitionedDisk(Path(image));
      if (image == c.driveC) {
        testing::PutInImage(Path(image), volumes.first(), "::/AUTOEXEC.BAT", "@ECHO OFF\r\n");
        testing::PutInImage(Path(image), volumes.first(), "::/CONFIG.SYS", "FILES=30\r\n");
      }
    }
    for (const QString& folder : c.folders) {
      ASSERT_TRUE(QDir().mkpath(Path(folder)));
      if (folder == c.driveC) {
        WriteHostFile(Path(folder + "/AUTOEXEC.BAT"), "@ECHO OFF\r\n");
        WriteHostFile(Path(folder + "/CONFIG.SYS"), "FILES=30\r\n");
      }
    }
  }

  // Every file outside Bootdeck's data folder, by its path, with its bytes.
  QMap<QString, QByteArray> EmulatorFiles() const {
    QMap<QString, QByteArray> files;
    QDirIterator it(dir_.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString path = it.next();
      if (!path.startsWith(Path("data/"))) files.insert(path, ReadHostFile(path));
    }
    return files;
  }

  QTemporaryDir dir_;
  QString restart_ = "true";
};

// Made from each emulator's file, the machine lists with its drive C and emulator, takes a
// Use, has a valid launcher, and goes again leaving the emulator's files as they were.
TEST_P(MachinesCommand, AddListUseAndRemove) {
  const EmulatorCase& c = GetParam();
  LayOut(c);
  const QString name = QString::fromLatin1(c.name).toLower();

  const Result add = Run({"machines", "add", name, Path(c.from)});
  ASSERT_EQ(add.exitCode, 0) << add.out.toStdString() << add.err.toStdString();
  EXPECT_TRUE(add.out.contains("C: " + Path(c.driveC) + "\n")) << add.out.toStdString();
  EXPECT_TRUE(add.out.contains("preset 1: 1 - BD Backup")) << add.out.toStdString();

  const Result list = Run({"machines", "--json"});
  ASSERT_EQ(list.exitCode, 0) << list.err.toStdString();
  const QJsonArray machines = QJsonDocument::fromJson(list.out.toUtf8()).array();
  ASSERT_EQ(machines.size(), 1) << list.out.toStdString();
  const QJsonObject listed = machines.first().toObject();
  EXPECT_EQ(listed["name"].toString(), name);
  EXPECT_EQ(listed["directory"].toString(), Path("data/bootdeck/machines/" + name));
  EXPECT_EQ(listed["drive_c"].toString(), Path(c.driveC));
  EXPECT_EQ(listed["emulator"].toString(), c.emulator);
  EXPECT_EQ(listed["dos"].toString(), "MSDOS 6.22");
  EXPECT_TRUE(listed["restart"].toBool());
  const Result plain = Run({"machines"});
  EXPECT_EQ(plain.out,
            name + "\t" + Path(c.driveC) + "\tMSDOS 6.22\t" + c.emulator + "\trestart\n");

  const Result use = Run({"--machine", name, "use", "1", "--yes"});
  EXPECT_EQ(use.exitCode, 0) << use.err.toStdString();
  const Result presets = Run({"--machine", name, "list"});
  EXPECT_TRUE(presets.out.startsWith("* 1\t1 - BD Backup\t")) << presets.out.toStdString();

  const QString launcher = Path("data/applications/bootdeck-" + name + ".desktop");
  EXPECT_EQ(testing::RunTool("desktop-file-validate", {launcher}), "");

  const QMap<QString, QByteArray> before = EmulatorFiles();
  const Result remove = Run({"machines", "remove", name, "--yes"});
  EXPECT_EQ(remove.exitCode, 0) << remove.err.toStdString();
  EXPECT_EQ(EmulatorFiles(), before);
  EXPECT_FALSE(QFileInfo::exists(launcher));
  EXPECT_EQ(Run({"machines"}).out, "");
}

INSTANTIATE_TEST_SUITE_P(
    Emulators, MachinesCommand,
    ::testing::Values(
        // The disk on channel 0:0 is drive C although the file names it second.
        EmulatorCase{"86Box",
                     "86box.cfg",
                     "vms/486/86box.cfg",
                     "vms/486",
                     {"vms/486/dos622.img", "vms/486/games.img"},
                     {},
                     "vms/486/dos622.img",
                     "86box"},
        EmulatorCase{"Pcem",
                     "pcem.cfg",
                     "pcem/configs/ps1.cfg",
                     "pcem/configs/ps1.cfg",
                     {"pcem/ps1 dos.img", "pcem/data.img"},
                     {},
                     "pcem/ps1 dos.img",
                     "pcem"},
        EmulatorCase{"DosboxMount",
                     "dosbox-mount.conf",
                     "dos/dosbox.conf",
                     "dos/dosbox.conf",
                     {},
                     {"drive_c", "cdrom"},
                     "drive_c",
                     "dosbox"},
        EmulatorCase{"DosboxRelativeMount",
                     "dosbox-relative.conf",
                     "games/dosbox.conf",
                     "games/dosbox.conf",
                     {},
                     {"games/dos games"},
                     "games/dos games",
                     "dosbox"},
        EmulatorCase{"DosboxBootsImage",
                     "dosbox-boot.conf",
                     "dos622/dosbox.conf",
                     "dos622/dosbox.conf",
                     {"dos622/dos622.img"},
                     {},
                     "dos622/dos622.img",
                     "dosbox"}),
    ::bootdeck::testing::CaseName());

// The 86Box machine's further disk and its missing floppy: D: is linked, the floppy is told.
TEST_F(MachinesCommand, TellsWhatItFoundAndWhatNot) {
  LayOut(EmulatorCase{"",
                      "86box.cfg",
                      "vms/486/86box.cfg",
                      "",
                      {"vms/486/dos622.img", "vms/486/games.img"},
                      {},
                      "vms/486/dos622.img",
                      ""});
  // The emulator's program, found on PATH: the restart that the machine gets.
  WriteHostFile(Path("bin/86Box"), "#!/bin/sh\n");
  ASSERT_TRUE(QFile::setPermissions(Path("bin/86Box"), QFile::ReadOwner | QFile::ExeOwner));
  const Result add =
      Run({"machines", "add", "486", Path("vms/486/86box.cfg"), "--no-launcher"}, Path("bin"));
  ASSERT_EQ(add.exitCode, 0) << add.err.toStdString();
  EXPECT_TRUE(add.out.contains("restart: 86Box --vmpath " + Path("vms/486") + "\n"))
      << add.out.toStdString();
  EXPECT_TRUE(add.out.contains("D: " + Path("vms/486/games.img") + "\n")) << add.out.toStdString();
  EXPECT_TRUE(add.err.contains("not found: fdd_01_fn: " + Path("vms/486/floppies/boot.img") +
                               " does not exist"))
      << add.err.toStdString();
  EXPECT_EQ(QFileInfo(Path("data/bootdeck/machines/486/dosdevices/d:")).symLinkTarget(),
            Path("vms/486/games.img"));
  EXPECT_FALSE(QFileInfo::exists(Path("data/applications/bootdeck-486.desktop")));

  // DOSBox's own file, which it reads without -conf: the machine is made, with a warning.
  WriteHostFile(Path(".dosbox/dosbox-0.74-3.conf"),
                "[autoexec]\nmount c " + QFile::encodeName(Path("dos")) + "\n");
  ASSERT_TRUE(QDir().mkpath(Path("dos")));
  const Result global =
      Run({"machines", "add", "games", Path(".dosbox/dosbox-0.74-3.conf"), "--no-launcher"});
  EXPECT_EQ(global.exitCode, 0) << global.err.toStdString();
  EXPECT_TRUE(global.err.contains("warning: " + Path(".dosbox/dosbox-0.74-3.conf") +
                                  " is the emulator's own configuration"))
      << global.err.toStdString();
  EXPECT_EQ(Run({"machines", "remove", "games", "--yes"}).exitCode, 0);

  const struct {
    QStringList arguments;
    int exitCode;
    const char* told;
  } refusals[] = {
      {{"machines", "add", "486", Path("vms/486")}, 2, "a machine named '486' exists already"},
      {{"machines", "add", "-x", Path("vms/486")}, 2, "Unknown option"},
      {{"machines", "add", ".x", Path("vms/486")}, 2, "'.x' is no machine name"},
      {{"machines", "add", "x", Path("nothing")}, 1, "drive C was not found; nothing was made"},
      {{"machines", "add", "x", Path("vms"), "--dos", "six"}, 2, "--dos takes a DOS version"},
      {{"machines", "list", "--yes"}, 2, "--yes is no option of machines list"},
      {{"machines", "remove", "x", "--yes"}, 2, "no machine named 'x'"},
      {{"machines", "remove", "486"}, 1, "Use --yes"},
      {{"machines", "frob"}, 2, "Unknown action 'frob'"},
  };
  for (const auto& r : refusals) {
    SCOPED_TRACE(r.arguments.join(' ').toStdString());
    const Result result = Run(r.arguments);
    EXPECT_EQ(result.exitCode, r.exitCode);
    EXPECT_TRUE(result.err.contains(r.told)) << result.err.toStdString();
  }
  EXPECT_EQ(QDir(Path("data/bootdeck/machines"))
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{"486"});
}

// Each registration as it is: its DOS as bootdeck.conf gives it, no emulator, whether it
// restarts, and a link whose machine is gone with a drive C that is not ready.
TEST_F(MachinesCommand, ListsEachMachineAsItIs) {
  restart_.clear();
  for (const char* drive : {"a", "b"}) WriteHostFile(Path(QString("drive-") + drive + "/X"), "");
  ASSERT_EQ(Run({"machines", "add", "fd", Path("drive-a"), "--os", "freedos", "--dos", "7.10",
                 "--no-launcher"})
                .exitCode,
            0);
  ASSERT_EQ(Run({"machines", "add", "nw", Path("drive-b"), "--os", "NWDOS", "--restart", "true",
                 "--no-launcher"})
                .exitCode,
            0);
  ASSERT_TRUE(QFile::link(Path("unmounted"), Path("data/bootdeck/machines/away")));
  EXPECT_EQ(Run({"machines", "list"}).out,
            "away\tnot ready\tMSDOS 6.22\t-\tno restart\n"
            "fd\t" +
                Path("drive-a") +
                "\tFREEDOS 7.10\t-\tno restart\n"
                "nw\t" +
                Path("drive-b") + "\tNWDOS 7\t-\trestart\n");
  const QJsonArray listed =
      QJsonDocument::fromJson(Run({"machines", "--json"}).out.toUtf8()).array();
  ASSERT_EQ(listed.size(), 3);
  const QJsonObject away = listed.at(0).toObject();
  EXPECT_EQ(away["directory"].toString(), Path("unmounted"));
  EXPECT_EQ(away["drive_c"].toString(), "not ready");
  EXPECT_TRUE(away["emulator"].isNull());
  EXPECT_FALSE(away["restart"].toBool());
}

}  // namespace
}  // namespace bootdeck
