#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "core/use/PairReview.h"
#include "support/ScopedEnvironment.h"
#include "support/TempMachine.h"
#include "support/Unprivileged.h"

namespace bootdeck::testing {
namespace {

void WriteHost(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// One machine of each kind the sound check reads, with the emulator's file as it writes it
// (@C@: the machine's drive C), the primary configuration of dosbox-staging where given, the
// restart command, the folders on drive C, and the codes and lines it finds in the AUTOEXEC.
struct MachineCase {
  const char* name;
  const char* emulator;
  const char* configName;  // EmulatorConfig=, beside bootdeck.conf
  QByteArray file;
  QByteArray primary;  // empty: none
  const char* restart;
  QStringList folders;
  QByteArray autoexec;
  QStringList expected;  // "code line"
};

const char kMountC[] = "[autoexec]\r\nmount c \"@C@\"\r\nc:\r\n";

TEST(SoundMachines, CardsAsTheRestartGivesThem) {
  const MachineCase cases[] = {
      {"an 86Box machine boots a real DOS: no BLASTER line is told",
       "86box",
       "vm",  // the virtual machine's folder, which holds its 86box.cfg
       "[Machine]\nmachine = ami486\n\n[Sound]\nsndcard = sb16\n",
       {},
       "",
       {},
       "@ECHO OFF\r\n",
       {"blaster-missing 0"}},
      {"86Box's card at 86Box's IRQ",
       "86box",
       "vm",
       "[Sound]\nsndcard = sb16\n\n[Sound Blaster 16 #1]\nbase = 0240\n",
       {},
       "",
       {},
       "SET BLASTER=A240 I5 D1 H5 T6\r\n",
       {}},
      {"a PCem machine boots a real DOS too",
       "pcem",
       "486.cfg",
       "model = ami486\ncpu_manufacturer = 0\nsndcard = sb16\n\n[Sound Blaster 16]\naddr = 544\n",
       {},
       "",
       {},
       "SET BLASTER=A220 I5 D1 H5 T6\r\n",
       {"blaster-mismatch 1"}},
      {"a DOSBox file that boots an image runs a real DOS",
       "dosbox",
       "boot.conf",
       "[autoexec]\r\nimgmount c dos.img -t hdd\r\nboot -l c\r\n",
       {},
       "",
       {},
       "@ECHO OFF\r\n",
       {"blaster-missing 0"}},
      {"dosbox-staging reads its primary configuration first",
       "dosbox-staging",
       "games.conf",
       QByteArray("[sblaster]\r\nsbbase=220\r\n") + kMountC,
       "[sblaster]\r\nirq=5\r\nsbbase=240\r\n",
       "",
       {},
       "SET BLASTER=A220 I7 D1 H5 T6\r\n",
       {"blaster-mismatch 1"}},
      {"--noprimaryconf leaves it out",
       "dosbox-staging",
       "games.conf",
       kMountC,
       "[sblaster]\r\nirq=5\r\n",
       "dosbox -conf games.conf --noprimaryconf",
       {},
       "SET BLASTER=A220 I7 D1 H5 T6\r\n",
       {}},
      {"every -conf file of the restart command, the later winning",
       "dosbox",
       "games.conf",
       kMountC,
       {},
       "dosbox -conf games.conf -conf sound.conf",
       {},
       "SET BLASTER=A220 I7 D1 H5 T6\r\n",
       {"blaster-mismatch 1"}},
      {"the ULTRADIR folder is looked for on the drive",
       "dosbox",
       "games.conf",
       QByteArray("[gus]\r\ngus=true\r\n") + kMountC,
       {},
       "",
       {"ULTRASND"},
       "SET ULTRASND=240,3,3,5,5\r\nSET ULTRADIR=C:\\GUS\r\n",
       {"ultradir-missing 2"}},
      {"DOSBox's own ULTRADIR, there",
       "dosbox",
       "games.conf",
       QByteArray("[gus]\r\ngus=true\r\nultradir=c:\\ultrasnd\r\n") + kMountC,
       {},
       "",
       {"ULTRASND"},
       "@ECHO OFF\r\n",
       {}},
  };
  for (const MachineCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempMachine tm;
    QTemporaryDir configHome;
    ASSERT_TRUE(configHome.isValid());
    const ScopedEnvironment xdg("XDG_CONFIG_HOME", configHome.path().toUtf8());
    const ScopedEnvironment restart("BOOTDECK_RESTART", std::nullopt);
    if (!c.primary.isEmpty()) {
      WriteHost(configHome.path() + "/dosbox/dosbox-staging.conf", c.primary);
    }
    WriteHost(tm.Root() + "/bootdeck.conf", QByteArray("[Machine]\nEmulator=") + c.emulator +
                                                "\nEmulatorConfig=" + c.configName +
                                                "\nRestart=" + c.restart + "\n");
    QByteArray file = c.file;
    file.replace("@C@", tm.DriveC().toUtf8());
    const QString configPath =
        tm.Root() + u'/' + c.configName + (QByteArray(c.emulator) == "86box" ? "/86box.cfg" : "");
    WriteHost(configPath, file);
    WriteHost(tm.Root() + "/sound.conf", "[sblaster]\r\nirq=10\r\n");
    for (const QString& folder : c.folders) QDir().mkpath(tm.DriveC() + u'/' + folder);
    tm.Put("C:\\CFG\\GAME.BAT", c.autoexec);
    tm.Put("C:\\CFG\\GAME.SYS", "FILES=30\r\n");
    const std::optional<PairSelection> pair =
        ReadPairSelection(tm.platform(), "C:\\CFG\\GAME.BAT", "C:\\CFG\\GAME.SYS");
    ASSERT_TRUE(pair);
    QStringList found;
    for (const Finding& finding : CheckPair(tm.platform(), *pair).findings) {
      if (finding.code.startsWith(QStringLiteral("blaster")) ||
          finding.code.startsWith(QStringLiteral("ultra"))) {
        found.append(finding.code + u' ' + QString::number(finding.line));
      }
    }
    EXPECT_EQ(found.join(", ").toStdString(), c.expected.join(", ").toStdString());
  }
}

// A file the restart gives the emulator that cannot be read is told, by its path and why, as
// a warning that never stops a Use; only dosbox-staging's primary configuration, which is not
// there until it first runs, may be missing without a word.
TEST(SoundMachines, AFileTheEmulatorCannotReadIsTold) {
  if (RanUnprivileged()) return;  // the unreadable file must be unreadable to its reader
  struct UnreadableCase {
    const char* name;
    const char* emulator;
    const char* restart;
    const char* unreadable;  // beside bootdeck.conf; empty: every file is readable
    const char* how;         // "missing", "folder" or "no-read"
    const char* reason;
  };
  const UnreadableCase cases[] = {
      {"EmulatorConfig= is missing", "dosbox", "", "games.conf", "missing", "File not found"},
      {"a -conf file of the restart command is missing", "dosbox",
       "dosbox -conf games.conf -conf sound.conf", "sound.conf", "missing", "File not found"},
      {"EmulatorConfig= is a folder", "pcem", "", "games.conf", "folder", "Path/File access error"},
      {"EmulatorConfig= cannot be read by its user", "dosbox-x", "", "games.conf", "no-read",
       "Path/File access error"},
      {"no primary configuration of dosbox-staging yet", "dosbox-staging", "", "", "", ""},
  };
  for (const UnreadableCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempMachine tm;
    QTemporaryDir configHome;
    ASSERT_TRUE(configHome.isValid());
    const ScopedEnvironment xdg("XDG_CONFIG_HOME", configHome.path().toUtf8());
    const ScopedEnvironment restart("BOOTDECK_RESTART", std::nullopt);
    WriteHost(tm.Root() + "/bootdeck.conf",
              QByteArray("[Machine]\nEmulator=") + c.emulator +
                  "\nEmulatorConfig=games.conf\nRestart=" + c.restart + "\n");
    WriteHost(tm.Root() + "/games.conf", "[sblaster]\r\nirq=5\r\n");
    const QString unreadable = tm.Root() + u'/' + c.unreadable;
    const QByteArray how(c.how);
    if (how == "missing") {
      QFile::remove(unreadable);
    } else if (how == "folder") {
      ASSERT_TRUE(QFile::remove(unreadable) && QDir().mkpath(unreadable));
    } else if (how == "no-read") {
      ASSERT_TRUE(QFile::setPermissions(unreadable, QFileDevice::WriteOwner));
    }
    tm.Put("C:\\CFG\\GAME.BAT", "SET BLASTER=A220 I7 D1 H5 T6\r\n");
    tm.Put("C:\\CFG\\GAME.SYS", "FILES=30\r\n");
    const std::optional<PairSelection> pair =
        ReadPairSelection(tm.platform(), "C:\\CFG\\GAME.BAT", "C:\\CFG\\GAME.SYS");
    ASSERT_TRUE(pair);
    const QList<Finding> findings = CheckPair(tm.platform(), *pair).findings;
    QList<Finding> expected;
    if (how.isEmpty()) {
      // The machine's own file is read: its card at IRQ 5 against the line's 7.
      expected.append({"C:\\AUTOEXEC.BAT", 1, FindingKind::kWarning, "blaster-mismatch", {}});
    } else {
      expected.append({unreadable, 0, FindingKind::kWarning, "emulator-file-unreadable",
                       "The emulator's file " + unreadable + " cannot be read (" + c.reason +
                           "), so its sound settings were not checked"});
    }
    ASSERT_EQ(findings.size(), expected.size());
    EXPECT_EQ(findings.first().code, expected.first().code);
    EXPECT_EQ(findings.first().kind, FindingKind::kWarning);
    EXPECT_EQ(findings.first().file.toStdString(), expected.first().file.toStdString());
    if (!how.isEmpty()) {
      EXPECT_EQ(findings.first().text.toStdString(), expected.first().text.toStdString());
    }
  }
}

}  // namespace
}  // namespace bootdeck::testing
