#include "core/machines/MachineMaker.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <utime.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>

#include "core/machines/Launcher.h"
#include "core/machines/MachineRegistry.h"
#include "core/machines/MachineRemoval.h"
#include "core/system/MachineConfig.h"
#include "support/DiskImages.h"
#include "support/HostFiles.h"
#include "support/ScopedEnvironment.h"
#include "support/ScriptedUserInterface.h"

namespace bootdeck {
namespace {

using testing::ReadHostFile;
using testing::WriteHostFile;

// $XDG_DATA_HOME in a temporary folder, where the machines and launchers go, beside the
// drives and emulator files the machines are made from.
class Machines : public ::testing::Test {
 protected:
  QString Path(const QString& relative) const { return dir_.path() + u'/' + relative; }
  QString Place(const QString& name) const { return Path("data/bootdeck/machines/" + name); }
  // Everything in the machines folder, hidden entries included.
  QStringList Registered() const {
    return QDir(Path("data/bootdeck/machines"))
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                   QDir::Name);
  }
  // A folder that is a DOS drive C with its live pair.
  QString DriveFolder(const QString& relative) const {
    WriteHostFile(Path(relative + "/AUTOEXEC.BAT"), "@ECHO OFF\r\n");
    WriteHostFile(Path(relative + "/CONFIG.SYS"), "FILES=30\r\n");
    return Path(relative);
  }
  MadeMachine Add(const QString& name, const QString& from,
                  const std::function<void(MachineRequest&)>& adjust = {}) {
    MachineRequest request;
    request.name = name;
    request.from = from;
    if (adjust) adjust(request);
    return AddMachine(request, ui_);
  }

  QTemporaryDir dir_;
  testing::ScopedEnvironment data_{"XDG_DATA_HOME", QFile::encodeName(dir_.path() + "/data")};
  testing::ScriptedUserInterface ui_;
};

TEST_F(Machines, RefusesWrongNamesAndNamesInUse) {
  const QString drive = DriveFolder("drive");
  ASSERT_TRUE(QDir().mkpath(Place("486")));
  ASSERT_TRUE(QFile::link(Path("gone"), Place("offline")));
  WriteHostFile(Place("stray"), "");
  const QStringList before = Registered();
  for (const char* name : {"", ".486", "a/b", "my pc", "abcdefghijklmnopqrstuvwxyz0123456", "486",
                           "offline", "stray"}) {
    SCOPED_TRACE(name);
    const MadeMachine made = Add(QString::fromUtf8(name), drive);
    EXPECT_EQ(made.outcome, MadeMachine::Outcome::kRefused);
    EXPECT_FALSE(made.error.isEmpty());
    EXPECT_EQ(Registered(), before);
  }
  EXPECT_FALSE(QFileInfo::exists(LauncherPath("486")));
  EXPECT_FALSE(QFileInfo::exists(drive + "/AutoExec.BD$"));
}

// A folder is drive C; the options become bootdeck.conf's keys, the machine gets its backup
// preset as at the window's first start, and its launcher passes desktop-file-validate.
TEST_F(Machines, FolderIsDriveCWithTheGivenKeysBackupAndLauncher) {
  const QString drive = DriveFolder("games");
  const MadeMachine made = Add("games", drive, [](MachineRequest& request) {
    request.restart = "dosbox -conf games.conf";
    request.dosVersion = "5.0";
    request.os = DosKind::kNwdos;
    request.emulatorProgram = "/opt/dosbox/dosbox";
  });
  ASSERT_EQ(made.outcome, MadeMachine::Outcome::kMade) << made.error.toStdString();
  EXPECT_EQ(made.directory, Place("games"));
  EXPECT_EQ(Registered(), QStringList{"games"});
  EXPECT_EQ(QFileInfo(Place("games/dosdevices/c:")).symLinkTarget(), drive);

  const MachineConfig config = MachineConfig::Read(Place("games/bootdeck.conf"));
  EXPECT_TRUE(config.problems.isEmpty()) << config.problems.join('\n').toStdString();
  EXPECT_EQ(config.name, "games");
  EXPECT_EQ(config.restart, "dosbox -conf games.conf");
  EXPECT_EQ(config.dosVersion, "5.0");
  EXPECT_EQ(config.os, DosKind::kNwdos);
  EXPECT_EQ(config.emulatorProgram, "/opt/dosbox/dosbox");
  EXPECT_FALSE(config.emulator.has_value());
  EXPECT_EQ(config.madeBy, kMadeByValue);

  EXPECT_EQ(ReadHostFile(drive + "/AutoExec.BD$"), "@ECHO OFF\r\n");
  EXPECT_EQ(ReadHostFile(drive + "/Config.BD$"), "FILES=30\r\n");
  const QByteArray ini = ReadHostFile(drive + "/WINDOWS/Bootdeck.Ini");
  EXPECT_TRUE(ini.contains("[Button 1]")) << ini.toStdString();
  EXPECT_TRUE(ini.contains("Label=&1 - BD Backup")) << ini.toStdString();

  const QByteArray launcher = ReadHostFile(LauncherPath("games"));
  EXPECT_TRUE(launcher.contains("\nName=Bootdeck: games\n")) << launcher.toStdString();
  EXPECT_TRUE(launcher.contains("\nExec=bootdeck --machine games\n"));
  EXPECT_TRUE(launcher.contains("\nIcon=bootdeck\n"));
  // The desktop shows the Comment of its own language, whichever the add ran in.
  EXPECT_TRUE(launcher.contains("\nComment=Open Bootdeck on the machine games\n"));
  EXPECT_TRUE(launcher.contains("\nComment[de]=Bootdeck auf der Maschine games öffnen\n"))
      << launcher.toStdString();
  const QByteArray problems = testing::RunTool("desktop-file-validate", {LauncherPath("games")});
  EXPECT_EQ(problems, "");
}

// An image is linked as drive C whether or not it can be read yet; one that cannot is a drive
// that is not ready, and gets no backup.
TEST_F(Machines, ImageIsLinkedReadableOrNot) {
  testing::MakeFloppy(Path("dos.img"));
  testing::PutInImage(Path("dos.img"), 0, "::/AUTOEXEC.BAT", "@ECHO OFF\r\n");
  testing::PutInImage(Path("dos.img"), 0, "::/CONFIG.SYS", "FILES=30\r\n");
  testing::MakePartitionedDisk(Path("dynamic.vhd"));
  testing::AppendVhdFooter(Path("dynamic.vhd"), 3);
  const struct {
    const char* image;
    bool ready;
  } cases[] = {{"dos.img", true}, {"dynamic.vhd", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.image);
    const QString name = QString::fromLatin1(c.image).section('.', 0, 0);
    const QByteArray bytes = ReadHostFile(Path(c.image));
    const MadeMachine made =
        Add(name, Path(c.image), [](MachineRequest& request) { request.launcher = false; });
    ASSERT_EQ(made.outcome, MadeMachine::Outcome::kMade) << made.error.toStdString();
    EXPECT_EQ(QFileInfo(Place(name + "/dosdevices/c:")).symLinkTarget(), Path(c.image));
    const QString line = "C: " + Path(c.image) + (c.ready ? "" : " (not ready)");
    EXPECT_TRUE(made.found.contains(line)) << made.found.join('\n').toStdString();
    if (c.ready) {
      EXPECT_TRUE(testing::NamesInImage(Path(c.image), 0, "::/").contains("AUTOEXEC.BD$"));
    } else {
      EXPECT_EQ(ReadHostFile(Path(c.image)), bytes);
    }
    EXPECT_FALSE(QFileInfo::exists(LauncherPath(name)));
  }
}

// Without a drive C nothing is made: no machine, no leftover beside it, no launcher.
TEST_F(Machines, WithoutDriveCNothingIsMade) {
  // An 86Box machine whose hard disk is not there.
  WriteHostFile(Path("vm/86box.cfg"),
                "[Hard disks]\nhdd_01_parameters = 63, 16, 1015, 0, ide\nhdd_01_fn = dos.img\n"
                "hdd_01_ide_channel = 0:0\n");
  const struct {
    const char* from;
    const char* notFound;
  } cases[] = {
      {"nothing", "nothing does not exist"},
      {"vm", "dos.img does not exist"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.from);
    const MadeMachine made = Add("m", Path(c.from));
    EXPECT_EQ(made.outcome, MadeMachine::Outcome::kNoDriveC);
    EXPECT_TRUE(made.notFound.join('\n').contains(c.notFound))
        << made.notFound.join('\n').toStdString();
    EXPECT_EQ(Registered(), QStringList());
    EXPECT_FALSE(QFileInfo::exists(LauncherPath("m")));
  }
}

// A machine directory is registered in place: a link, its own files untouched, and removing it
// takes the link alone.
TEST_F(Machines, MachineDirectoryIsLinkedInPlaceAndUnlinked) {
  const QString drive = DriveFolder("486/drive_c");
  ASSERT_TRUE(QDir().mkpath(Path("486/dosdevices")));
  ASSERT_TRUE(QFile::link("../drive_c", Path("486/dosdevices/c:")));
  WriteHostFile(Path("486/bootdeck.conf"), "[Machine]\nRestart=true\n");
  WriteHostFile(Path("486/history/2027-01-01T10-00-00/use.ini"), "[Use]\n");

  const MadeMachine refused =
      Add("486", Path("486"), [](MachineRequest& request) { request.restart = "reboot"; });
  EXPECT_EQ(refused.outcome, MadeMachine::Outcome::kRefused);
  EXPECT_EQ(Registered(), QStringList());

  const MadeMachine made = Add("486", Path("486"));
  ASSERT_EQ(made.outcome, MadeMachine::Outcome::kMade) << made.error.toStdString();
  EXPECT_TRUE(RegisteredMachineNamed("486").isLink);
  EXPECT_EQ(QFileInfo(Place("486")).symLinkTarget(), Path("486"));
  EXPECT_EQ(ReadHostFile(Path("486/bootdeck.conf")), "[Machine]\nRestart=true\n");
  EXPECT_EQ(ReadHostFile(drive + "/AutoExec.BD$"), "@ECHO OFF\r\n");

  const RemovedMachine removed = RemoveMachine("486");
  EXPECT_EQ(removed.outcome, RemovedMachine::Outcome::kRemoved) << removed.error.toStdString();
  EXPECT_EQ(Registered(), QStringList());
  EXPECT_FALSE(QFileInfo::exists(LauncherPath("486")));
  EXPECT_EQ(ReadHostFile(Path("486/bootdeck.conf")), "[Machine]\nRestart=true\n");
  EXPECT_TRUE(QFileInfo::exists(Path("486/history/2027-01-01T10-00-00/use.ini")));
  EXPECT_TRUE(QFileInfo(Path("486/dosdevices/c:")).isSymLink());
}

// Remove deletes Bootdeck's own files in a directory add made and follows no link: the image,
// the emulator's file, a file a history link leads to and a drive_c folder all stay as they
// were, and the directory goes only when nothing else is left in it.
TEST_F(Machines, RemoveTakesOnlyBootdecksOwnFiles) {
  ASSERT_TRUE(QDir().mkpath(Path("dos")));
  testing::MakeFloppy(Path("dos/dos.img"));
  WriteHostFile(Path("dos/dosbox.conf"),
                "[autoexec]\nimgmount c dos.img -t hdd -fs fat\nboot -l c\n");
  WriteHostFile(Path("outside.txt"), "keep me");
  const QStringList kept = {"dos/dos.img", "dos/dosbox.conf", "outside.txt"};
  const struct {
    const char* name;
    bool ownFolders;  // a drive_c folder and a drive that is a folder of the machine's own
  } cases[] = {{"bare", false}, {"lived-in", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString name = QString::fromLatin1(c.name);
    ASSERT_EQ(Add(name, Path("dos/dosbox.conf")).outcome, MadeMachine::Outcome::kMade);
    QList<QByteArray> before;
    for (const QString& file : kept) before.append(ReadHostFile(Path(file)));
    const QString place = Place(name);
    // What using the machine leaves there, links out of it included.
    ASSERT_TRUE(QDir().mkpath(place + "/history/2027-01-01T10-00-00"));
    ASSERT_TRUE(QFile::link(Path("outside.txt"), place + "/history/2027-01-01T10-00-00/a"));
    ASSERT_TRUE(QFile::link(Path("dos"), place + "/editing"));
    WriteHostFile(place + "/confirmed-editors", "edit\n");
    WriteHostFile(place + "/bootdeck.lock", "");
    if (c.ownFolders) {
      WriteHostFile(place + "/drive_c/GAME.EXE", "MZ");
      WriteHostFile(place + "/dosdevices/d:/SAVE.DAT", "save");
    }

    const RemovedMachine removed = RemoveMachine(name);
    EXPECT_EQ(removed.outcome, RemovedMachine::Outcome::kRemoved) << removed.error.toStdString();
    for (qsizetype i = 0; i < kept.size(); ++i) {
      EXPECT_EQ(ReadHostFile(Path(kept[i])), before[i]) << kept[i].toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(LauncherPath(name)));
    for (const char* own : {"bootdeck.conf", "history", "editing", "confirmed-editors",
                            "bootdeck.lock", "dosdevices/c:"}) {
      EXPECT_FALSE(QFileInfo(place + '/' + own).exists() ||
                   QFileInfo(place + '/' + own).isSymLink())
          << own;
    }
    EXPECT_EQ(QFileInfo::exists(place), c.ownFolders);
    if (c.ownFolders) {
      EXPECT_EQ(ReadHostFile(place + "/drive_c/GAME.EXE"), "MZ");
      EXPECT_EQ(ReadHostFile(place + "/dosdevices/d:/SAVE.DAT"), "save");
    }
  }
}

TEST_F(Machines, RemoveLeavesADirectoryAddDidNotMake) {
  WriteHostFile(Place("mine/bootdeck.conf"), "[Machine]\nName=mine\n");
  ASSERT_TRUE(QDir().mkpath(Place("mine/dosdevices")));
  ASSERT_TRUE(QFile::link(Path("drive"), Place("mine/dosdevices/c:")));
  WriteHostFile(LauncherPath("mine"), "[Desktop Entry]\n");

  EXPECT_EQ(RemoveMachine("mine").outcome, RemovedMachine::Outcome::kNotMade);
  EXPECT_EQ(ReadHostFile(Place("mine/bootdeck.conf")), "[Machine]\nName=mine\n");
  EXPECT_TRUE(QFileInfo(Place("mine/dosdevices/c:")).isSymLink());
  EXPECT_TRUE(QFileInfo::exists(LauncherPath("mine")));
  EXPECT_EQ(RemoveMachine("none").outcome, RemovedMachine::Outcome::kNoSuchMachine);
}

// What an add that a crash ended left beside its place goes at the next add, once it is old
// enough not to be another add at work.
TEST_F(Machines, LeftoversOfAnEndedAddGo) {
  const QString drive = DriveFolder("drive");
  ASSERT_TRUE(QDir().mkpath(Place(".old.adding-abc123/dosdevices")));
  ASSERT_TRUE(QFile::link(drive, Place(".old.adding-abc123/dosdevices/c:")));
  ASSERT_TRUE(QDir().mkpath(Place(".young.adding-def456")));
  const struct utimbuf anHourAgo { time(nullptr) - 3600, time(nullptr) - 3600 };
  ASSERT_EQ(::utime(QFile::encodeName(Place(".old.adding-abc123")).constData(), &anHourAgo), 0);

  ASSERT_EQ(Add("m", drive).outcome, MadeMachine::Outcome::kMade);
  EXPECT_EQ(Registered(), (QStringList{".young.adding-def456", "m"}));
  EXPECT_EQ(ReadHostFile(drive + "/AUTOEXEC.BAT"), "@ECHO OFF\r\n");
}

}  // namespace
}  // namespace bootdeck
