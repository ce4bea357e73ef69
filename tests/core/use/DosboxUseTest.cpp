#include <gtest/gtest.h>

#include <QFile>

#include "core/settings/SettingsKeys.h"
#include "core/use/BackupPreset.h"
#include "core/use/DosboxLivePair.h"
#include "core/use/LivePair.h"
#include "core/use/OncePutBack.h"
#include "core/use/PairReview.h"
#include "core/use/UndoLastUse.h"
#include "core/use/UseLivePair.h"
#include "support/TempMachine.h"

namespace bootdeck::testing {
namespace {

// A DOSBox machine: its bootdeck.conf names the emulator and its configuration file, whose
// [autoexec] mounts the machine's drive C (@C@ in the texts below).
class DosboxUse : public ::testing::Test {
 protected:
  void MakeMachine(const char* emulator, const QByteArray& conf) {
    WriteHost(tm.Root() + "/bootdeck.conf",
              QByteArray("[Machine]\nEmulator=") + emulator + "\nEmulatorConfig=games.conf\n");
    original = Filled(conf);
    WriteHost(ConfPath(), original);
  }
  QByteArray Filled(QByteArray text) const { return text.replace("@C@", tm.DriveC().toUtf8()); }
  QString ConfPath() const { return tm.Root() + "/games.conf"; }
  static void WriteHost(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  QByteArray Conf() const {
    QFile file(ConfPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  bool Use(const QByteArray& autoexec, const QByteArray& config, bool strict = false,
           QString* entry = nullptr) {
    tm.Put("C:\\CFG\\GAME.BAT", autoexec);
    UseRequest request;
    request.autoexec = "C:\\CFG\\GAME.BAT";
    if (config.isNull()) {
      request.config = settings::kNoFile;
    } else {
      tm.Put("C:\\CFG\\GAME.SYS", config);
      request.config = "C:\\CFG\\GAME.SYS";
    }
    request.preset = 1;
    request.label = "Game";
    request.confirm = false;
    request.refuseMissingFiles = strict;
    request.entryName = entry;
    tm.system.now = tm.system.now.addSecs(60);
    return UseLivePair(tm.platform(), request);
  }

  TempMachine tm;
  QByteArray original;
};

const char kDosbox[] =
    "# This is the configuration file for DOSBox 0.74-3.\r\n"
    "\r\n"
    "[dos]\r\n"
    "xms=true\r\n"
    "ems=true\r\n"
    "umb=true\r\n"
    "keyboardlayout=auto\r\n"
    "\r\n"
    "[autoexec]\r\n"
    "# Lines in this section will be run at startup.\r\n"
    "mount c \"@C@\"\r\n"
    "c:\r\n"
    "call \\autoexec.bat\r\n";

const char kStaging[] =
    "# This is the configuration file for DOSBox Staging (0.81.0).\n"
    "[dosbox]\n"
    "autoexec_section = join\n"
    "\n"
    "[autoexec]\n"
    "mount c @C@\n"
    "c:\n"
    "my own line\n"
    "\n"
    "[dos]\n"
    "ems              = true\n";

const char kDosboxX[] =
    "# This is the configuration file for DOSBox-X 2023.10.06.\n"
    "[config]\n"
    "rem=This section is DOS's CONFIG.SYS file, not all CONFIG.SYS options supported\n"
    "device=C:\\DOS\\HIMEM.SYS\n"
    "\n"
    "[autoexec]\n"
    "MOUNT C \"@C@\"\n"
    "C:\n";

// Each Use writes the parts the preset decides and leaves every other byte.
TEST_F(DosboxUse, UseWritesOnlyWhatThePresetDecides) {
  const struct {
    const char* what;
    const char* emulator;
    const char* conf;
    QByteArray autoexec;
    QByteArray config;  // null: (None)
    const char* expected;
  } cases[] = {
      {"DOSBox, CR LF: the Autoexec after the mounts, ems off for NOEMS", "dosbox", kDosbox,
       "@echo off\r\ngame.exe\r\n",
       "DEVICE=C:\\DOS\\HIMEM.SYS\r\nDEVICE=C:\\DOS\\EMM386.EXE NOEMS\r\nDOS=HIGH,UMB\r\n",
       "# This is the configuration file for DOSBox 0.74-3.\r\n\r\n[dos]\r\nxms=true\r\n"
       "ems=false\r\numb=true\r\nkeyboardlayout=auto\r\n\r\n[autoexec]\r\n"
       "# Lines in this section will be run at startup.\r\nmount c \"@C@\"\r\nc:\r\n"
       "@echo off\r\ngame.exe\r\n"},
      {"dosbox-staging, LF, [autoexec] before [dos], no Config: the keys stay", "dosbox-staging",
       kStaging, "game\n", QByteArray(),
       "# This is the configuration file for DOSBox Staging (0.81.0).\n[dosbox]\n"
       "autoexec_section = join\n\n[autoexec]\nmount c @C@\nc:\ngame\n\n[dos]\n"
       "ems              = true\n"},
      {"dosbox-staging, a Config without memory drivers turns the keys off", "dosbox-staging",
       kStaging, "game\n", "FILES=40\n",
       "# This is the configuration file for DOSBox Staging (0.81.0).\n[dosbox]\n"
       "autoexec_section = join\n\n[autoexec]\nmount c @C@\nc:\ngame\n\n[dos]\n"
       "ems              = false\nxms=false\numb=false\n"},
      {"DOSBox-X: the Config's lines into [config], its rem line replaced", "dosbox-x", kDosboxX,
       "game\n", "DEVICE=C:\\DOS\\HIMEM.SYS\r\nFILES=30\r\n",
       "# This is the configuration file for DOSBox-X 2023.10.06.\n[config]\n"
       "device=C:\\DOS\\HIMEM.SYS\nfiles=30\n\n[autoexec]\nMOUNT C \"@C@\"\nC:\ngame\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    MakeMachine(c.emulator, c.conf);
    tm.ui.Clear();
    tm.ui.answers = {BoxAnswer::kYes};  // the check's question, where there is one
    ASSERT_TRUE(Use(c.autoexec, c.config)) << tm.ui.Texts().join(" / ").toStdString();
    EXPECT_EQ(Conf(), Filled(c.expected));
    // Nothing was written on drive C.
    EXPECT_FALSE(tm.Exists("C:\\AUTOEXEC.BAT"));
    EXPECT_FALSE(tm.Exists("C:\\CONFIG.SYS"));
  }
}

QByteArray Fixture(const QString& name) {
  QFile file(QStringLiteral(BOOTDECK_FIXTURES_DIR "/emulators/use/") + name);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The files as each emulator writes its own, a Use on each compared byte for byte with the
// file expected, and an undo that gives the original bytes again. The shared file that
// dosbox-staging's autoexec_section = join reads before the machine's is never written.
TEST_F(DosboxUse, UsesOnTheEmulatorsOwnFiles) {
  const struct {
    const char* file;
    const char* emulator;
    QByteArray autoexec;
    QByteArray config;  // null: (None)
  } cases[] = {
      {"dosbox-074.conf", "dosbox", "@ECHO OFF\r\nC:\\GAMES\\DOOM.EXE\r\n",
       "DEVICE=C:\\DOS\\HIMEM.SYS\r\nDEVICE=C:\\DOS\\EMM386.EXE NOEMS\r\nFILES=30\r\n"},
      {"staging-join.conf", "dosbox-staging", "C:\\WIN\\WIN.COM\r\n", "DOS=HIGH\r\n"},
      {"dosbox-x.conf", "dosbox-x", "mount c \"@C@\"\r\nc:\r\nC:\\GAMES\\DOOM.EXE\r\n",
       "DEVICE=C:\\DOS\\HIMEM.SYS\r\nDEVICEHIGH=C:\\DOS\\ANSI.SYS\r\nSTACKS=9,256\r\n"},
  };
  const QString base = tm.Root() + "/staging-base.conf";
  WriteHost(base, Fixture("staging-base.conf"));
  tm.Put("C:\\GAMES\\DOOM.EXE", "MZ");
  tm.Put("C:\\WIN\\WIN.COM", "MZ");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    MakeMachine(c.emulator, Fixture(c.file));
    tm.ui.Clear();
    tm.ui.answers = {BoxAnswer::kYes};
    ASSERT_TRUE(Use(Filled(c.autoexec), c.config)) << tm.ui.Texts().join(" / ").toStdString();
    const QString expected = QString(c.file).replace(".conf", ".used.conf");
    EXPECT_EQ(Conf(), Filled(Fixture(expected)));
    tm.ui.answers = {BoxAnswer::kYes};
    ASSERT_TRUE(UndoLastUse(tm.platform()));
    EXPECT_EQ(Conf(), original);
  }
  EXPECT_EQ(Fixture("staging-base.conf"), [&] {
    QFile file(base);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }());
}

// An undo puts back the file's own bytes; after the user edited another section since, only
// the parts Bootdeck wrote go back, and the user's edit stays.
TEST_F(DosboxUse, UndoPutsBackTheFileOrOnlyWhatTheUseWrote) {
  MakeMachine("dosbox", kDosbox);
  const QByteArray config = "DEVICE=HIMEM.SYS\r\n";
  ASSERT_TRUE(Use("game\r\n", config));
  ASSERT_NE(Conf(), original);
  tm.ui.answers = {BoxAnswer::kYes};
  ASSERT_TRUE(UndoLastUse(tm.platform()));
  EXPECT_EQ(Conf(), original);

  ASSERT_TRUE(Use("game\r\n", config));
  QByteArray edited = Conf();
  edited.replace("keyboardlayout=auto", "keyboardlayout=gr");
  WriteHost(ConfPath(), edited);
  tm.ui.answers = {BoxAnswer::kYes};
  ASSERT_TRUE(UndoLastUse(tm.platform()));
  QByteArray expected = original;
  expected.replace("keyboardlayout=auto", "keyboardlayout=gr");
  EXPECT_EQ(Conf(), expected);

  // And the redo makes the Use live again.
  tm.ui.answers = {BoxAnswer::kYes};
  ASSERT_TRUE(RedoLastUndo(tm.platform()));
  EXPECT_EQ(LiveBytes(tm.platform(), LivePairFor(tm.platform()).autoexec),
            Filled("# Lines in this section will be run at startup.\r\nmount c \"@C@\"\r\nc:\r\n"
                   "game\r\n"));
}

// Check Files looks for the Autoexec's programs alone, and tells what DOSBox ignores.
TEST_F(DosboxUse, CheckFilesTellsWhatDosboxIgnores) {
  MakeMachine("dosbox", kDosbox);
  tm.Put("C:\\CFG\\GAME.BAT", "C:\\GAMES\\DOOM.EXE\r\n");
  tm.Put("C:\\CFG\\GAME.SYS", "DEVICE=C:\\DOS\\HIMEM.SYS\r\nDEVICE=C:\\DOS\\MOUSE.SYS\r\n");
  tm.ui.Clear();
  EXPECT_FALSE(CheckPairFiles(tm.platform(), "C:\\CFG\\GAME.BAT", "C:\\CFG\\GAME.SYS", 1));
  EXPECT_EQ(tm.ui.Texts().join(" / ").toStdString(),
            "These problems were found in the files of preset 1:\n"
            "Missing on the DOS machine: C:\\GAMES\\DOOM.EXE\n"
            "DOSBox ignores: DEVICE=C:\\DOS\\MOUSE.SYS");

  // A drive the section mounts is that folder for the check, its names in any case.
  tm.Put("C:\\CD\\GAMES\\quake.exe", "MZ");
  tm.Put("C:\\CFG\\GAME.BAT", Filled("mount d \"@C@/CD\"\r\nD:\\Games\\QUAKE\r\n"
                                     "D:\\SETUP.EXE\r\nZ:\\MOUNT.COM -u d\r\n"));
  tm.Put("C:\\CFG\\GAME.SYS", "DEVICE=C:\\DOS\\HIMEM.SYS\r\n");
  tm.ui.Clear();
  EXPECT_FALSE(CheckPairFiles(tm.platform(), "C:\\CFG\\GAME.BAT", "C:\\CFG\\GAME.SYS", 1));
  EXPECT_EQ(tm.ui.Texts().join(" / ").toStdString(),
            "These files are missing on the DOS machine:\nD:\\SETUP.EXE");
}

// The emulator's Sound Blaster is read from its file: a BLASTER line that says otherwise is
// told, and asks nothing by itself.
TEST_F(DosboxUse, CheckFilesTellsABlasterLineThatMissesTheCard) {
  QByteArray conf = kDosbox;
  conf.replace("[dos]\r\n", "[sblaster]\r\nirq=5\r\n\r\n[dos]\r\n");
  MakeMachine("dosbox", conf);
  tm.Put("C:\\CFG\\GAME.BAT", "SET BLASTER=A220 I7 D1 T6\r\n");
  tm.Put("C:\\CFG\\GAME.SYS", "DEVICE=HIMEM.SYS\r\n");
  tm.ui.Clear();
  EXPECT_TRUE(CheckPairFiles(tm.platform(), "C:\\CFG\\GAME.BAT", "C:\\CFG\\GAME.SYS", 1));
  EXPECT_EQ(tm.ui.Texts().join(" / ").toStdString(),
            "These problems were found in the files of preset 1:\nC:\\CFG\\GAME.BAT line 1: "
            "BLASTER says IRQ 7, the emulator's Sound Blaster uses IRQ 5");
}

// DOS loads low what a preset loads high when the emulator gives no upper memory: on DOSBox
// the preset's Config decides [dos] umb, on DOSBox-X the file's own key does (and [config]
// runs DEVICEHIGH lines), and a preset without a Config leaves the file's key.
TEST_F(DosboxUse, LoadingHighWithoutUpperMemoryIsTold) {
  QByteArray umbOff = kDosbox;
  umbOff.replace("umb=true", "umb=false");
  QByteArray xUmbOff = kDosboxX;
  xUmbOff.replace("[config]\n", "[dos]\numb = false\n\n[config]\n");
  const QByteArray loadsHigh = "@ECHO OFF\r\nLH C:\\DOS\\DOSKEY.COM\r\n";
  struct Case {
    const char* name;
    const char* emulator;
    QByteArray conf;
    QByteArray config;  // null: the preset has none
    QStringList expected;
  };
  const Case cases[] = {
      {"DOSBox, a Config without DOS=UMB",
       "dosbox",
       kDosbox,
       "DEVICE=C:\\DOS\\HIMEM.SYS\r\n",
       {"dosbox-no-umb C:\\CFG\\GAME.BAT:2"}},
      {"DOSBox, a Config that gives upper memory",
       "dosbox",
       umbOff,
       "DEVICE=C:\\DOS\\HIMEM.SYS\r\nDEVICE=C:\\DOS\\EMM386.EXE NOEMS\r\nDOS=UMB\r\n",
       {}},
      {"DOSBox, no Config: the file's umb=false",
       "dosbox",
       umbOff,
       QByteArray(),
       {"dosbox-no-umb C:\\CFG\\GAME.BAT:2"}},
      {"DOSBox-X, [dos] umb = false",
       "dosbox-x",
       xUmbOff,
       "DOS=HIGH,UMB\r\nDEVICEHIGH=C:\\DOS\\ANSI.SYS\r\n",
       {"dosbox-no-umb C:\\CFG\\GAME.SYS:2", "dosbox-no-umb C:\\CFG\\GAME.BAT:2"}},
      {"DOSBox-X, upper memory by default",
       "dosbox-x",
       kDosboxX,
       "DOS=HIGH,UMB\r\nDEVICEHIGH=C:\\DOS\\ANSI.SYS\r\n",
       {}},
  };
  tm.Put("C:\\DOS\\DOSKEY.COM", "MZ");
  tm.Put("C:\\DOS\\ANSI.SYS", "MZ");
  tm.Put("C:\\DOS\\HIMEM.SYS", "MZ");
  tm.Put("C:\\DOS\\EMM386.EXE", "MZ");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MakeMachine(c.emulator, c.conf);
    tm.Put("C:\\CFG\\GAME.BAT", loadsHigh);
    QString config = settings::kNoFile;
    if (!c.config.isNull()) {
      tm.Put("C:\\CFG\\GAME.SYS", c.config);
      config = "C:\\CFG\\GAME.SYS";
    }
    const std::optional<PairSelection> pair =
        ReadPairSelection(tm.platform(), "C:\\CFG\\GAME.BAT", config);
    ASSERT_TRUE(pair.has_value());
    QStringList found;
    for (const Finding& finding : CheckPair(tm.platform(), *pair).findings) {
      if (finding.code == QStringLiteral("dosbox-ignores")) continue;
      found.append(finding.code + u' ' + finding.file + u':' + QString::number(finding.line));
      EXPECT_EQ(finding.kind, FindingKind::kWarning);
    }
    EXPECT_EQ(found.join(u'\n').toStdString(), c.expected.join(u'\n').toStdString());
  }
}

// dosbox-staging runs a section after [autoexec] as commands: told under a code of its own,
// as it is no Config line that DOSBox ignores.
TEST_F(DosboxUse, SectionsAfterTheAutoexecHaveTheirOwnCode) {
  MakeMachine("dosbox-staging", kStaging);
  tm.Put("C:\\CFG\\GAME.BAT", "game\r\n");
  const std::optional<PairSelection> pair =
      ReadPairSelection(tm.platform(), "C:\\CFG\\GAME.BAT", settings::kNoFile);
  ASSERT_TRUE(pair.has_value());
  QStringList found;
  for (const Finding& finding : CheckPair(tm.platform(), *pair).findings) {
    found.append(finding.code + u' ' + finding.text);
  }
  EXPECT_EQ(found.join(u'\n').toStdString(),
            "dosbox-sections-after-autoexec [autoexec] is not the last section of " +
                ConfPath().toStdString() + ": dosbox-staging runs [dos] after it as commands.");
}

// What use --once made live is told by the parts of the file: a change to them since is seen.
TEST_F(DosboxUse, OncePutBackSeesTheSectionsChange) {
  MakeMachine("dosbox", kDosbox);
  QString entry;
  ASSERT_TRUE(Use("game\r\n", "DEVICE=HIMEM.SYS\r\n", false, &entry));
  const OncePutBack record = OncePutBack::Of(tm.platform(), entry);
  EXPECT_TRUE(record.LiveAsWritten(tm.platform()));
  WriteHost(ConfPath(), Conf().replace("game\r\n", "setup\r\n"));
  EXPECT_FALSE(record.LiveAsWritten(tm.platform()));
}

// DOSBox reads the file only at its start: a Use while it runs still writes, and says when the
// change counts.
TEST_F(DosboxUse, UseWhileTheEmulatorRunsCountsAtItsNextStart) {
  MakeMachine("dosbox", kDosbox);
  tm.system.machineRunning = true;
  tm.ui.Clear();
  ASSERT_TRUE(Use("game\r\n", QByteArray()));
  EXPECT_NE(Conf(), original);
  EXPECT_EQ(tm.ui.Texts(), QStringList({"DOSBox is running: it reads " + ConfPath() +
                                        " only at its start, so the change takes effect at the "
                                        "next start of the emulator."}));
}

// The preset's lines are outside input: one that would end the section is refused, a mount
// of a host folder outside the machine's drives is asked about, and refused with --strict.
TEST_F(DosboxUse, PresetLinesThatLeaveTheMachine) {
  MakeMachine("dosbox", kDosbox);
  tm.ui.Clear();
  EXPECT_FALSE(Use("echo hi\r\n[sdl]\r\nfullscreen=true\r\n", "DEVICE=HIMEM.SYS\r\n"));
  EXPECT_EQ(tm.ui.Texts(),
            QStringList({"The line [sdl] of C:\\CFG\\GAME.BAT would end the [autoexec] section "
                         "of " +
                         ConfPath() + ": it cannot be used on DOSBox."}));
  EXPECT_EQ(Conf(), original);

  const QByteArray outside = "mount e /\r\n";
  const QString named = "\"mount e /\" gives DOS programs /, outside the machine's drives.";
  tm.ui.Clear();
  EXPECT_FALSE(Use(outside, "DEVICE=HIMEM.SYS\r\n", /*strict=*/true));
  const QString header = "These problems were found in the files of preset 1:\n";
  EXPECT_EQ(tm.ui.Texts(), QStringList({header + named}));
  EXPECT_EQ(Conf(), original);

  tm.ui.Clear();
  tm.ui.answers = {BoxAnswer::kNo};
  EXPECT_FALSE(Use(outside, "DEVICE=HIMEM.SYS\r\nDEVICE=C:\\DOS\\MOUSE.SYS\r\n"));
  EXPECT_EQ(tm.ui.Texts(), QStringList({header + named +
                                        "\nDOSBox ignores: DEVICE=C:\\DOS\\MOUSE.SYS\n"
                                        "Use anyway?"}));
  EXPECT_EQ(Conf(), original);

  // A mount of a folder on the machine's own drive C is no question.
  tm.ui.Clear();
  EXPECT_TRUE(Use(Filled("mount d \"@C@/cd\"\r\n"), "DEVICE=HIMEM.SYS\r\n"));
  EXPECT_EQ(tm.ui.Texts(), QStringList());
}

// A configuration that boots DOS from an image is an image machine, and one that mounts no
// drive C never shows DOSBox the machine's drive: their pair is the one on drive C.
TEST_F(DosboxUse, BootingAnImageOrNoDriveCKeepsTheStandardPair) {
  WriteHost(tm.Root() + "/disk.img", QByteArray(512, '\0'));
  for (const char* conf :
       {"[autoexec]\nimgmount c disk.img -t hdd\nboot -l c\n", "[autoexec]\nmount d /cd\n"}) {
    SCOPED_TRACE(conf);
    MakeMachine("dosbox", conf);
    EXPECT_EQ(LivePairFor(tm.platform()).autoexec, StandardLiveFiles().autoexec);
    EXPECT_FALSE(SelectionUsable(tm.platform(), "C:\\CFG\\GAME.BAT", settings::kNoFile));
    EXPECT_FALSE(MultiConfigRefusal(tm.machine()).has_value());
  }
}

// DOSBox runs no CONFIG.SYS: no multi-configuration menu there, and a preset may leave its
// Config out.
TEST_F(DosboxUse, NoMenuAndNoConfigNeeded) {
  EXPECT_FALSE(MultiConfigRefusal(tm.machine()).has_value());
  MakeMachine("dosbox-x", kDosboxX);
  EXPECT_EQ(MultiConfigRefusal(tm.machine()).value_or(QString()),
            "DOSBox-X has no boot menu of CONFIG.SYS: a DOSBox machine has no "
            "multi-configuration menu (its presets are used one at a time).");
  tm.Put("C:\\CFG\\GAME.BAT", "game\r\n");
  EXPECT_TRUE(SelectionUsable(tm.platform(), "C:\\CFG\\GAME.BAT", settings::kNoFile));
  EXPECT_EQ(tm.ui.Texts(), QStringList());
}

// The backup preset keeps the sections as they were, and a Use of it brings them back.
TEST_F(DosboxUse, BackupPresetBringsTheOriginalBack) {
  MakeMachine("dosbox", kDosbox);
  const std::optional<settings::StoredPreset> backup = MakeBackupCopies(tm.platform(), 10);
  ASSERT_TRUE(backup.has_value());
  EXPECT_EQ(tm.Get(backup->autoexec),
            Filled("# Lines in this section will be run at startup.\r\nmount c \"@C@\"\r\nc:\r\n"
                   "call \\autoexec.bat\r\n"));
  EXPECT_EQ(tm.Get(backup->config), "DEVICE=HIMEM.SYS\r\nDEVICE=EMM386.EXE RAM\r\nDOS=UMB\r\n");
  ASSERT_TRUE(Use("game\r\n", "DEVICE=HIMEM.SYS\r\n"));
  UseRequest request;
  request.autoexec = backup->autoexec;
  request.config = backup->config;
  request.confirm = false;
  tm.ui.Clear();
  tm.ui.answers = {BoxAnswer::kYes};
  ASSERT_TRUE(UseLivePair(tm.platform(), request));
  // The programs of the section are looked for on the drive it mounts.
  EXPECT_EQ(tm.ui.Texts().join(" / ").toStdString(),
            "These files are missing on the DOS machine:\nC:\\autoexec.bat\nUse anyway?");
  EXPECT_EQ(Conf(), original);
}

}  // namespace
}  // namespace bootdeck::testing
