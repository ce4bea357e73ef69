#include <gtest/gtest.h>

#include <QAction>
#include <string>

#include "gui/mainwindow/MainWindowFixture.h"
#include "support/CaseNames.h"

namespace bootdeck::testing {
namespace {

// Cases print as their names in the test listing.
using ::bootdeck::testing::PrintTo;

// Drive C holds both pairs, so that a Use, an undo or the backup shows which one it takes.
class FreedosUseTest : public MainWindowTest {
 protected:
  void PutBothPairs() {
    PutLiveFiles();
    tm.Put("C:\\FDAUTO.BAT", kFdauto);
    tm.Put("C:\\FDCONFIG.SYS", kFdconfig);
  }
  void OnFreedos() { tm.system.environment = {"PATH=C:\\FDOS\\BIN", "OS=FreeDOS"}; }
  QAction* Action(const char* name) const { return window->findChild<QAction*>(name); }

  static constexpr const char* kFdauto = "SET DOSDIR=C:\\FDOS\r\n";
  static constexpr const char* kFdconfig = "FILES=40\r\n";
  const QByteArray classicAutoexec = "@ECHO OFF\r\nPATH C:\\DOS\r\n";
  const QByteArray classicConfig = "FILES=30\r\n";
};

struct KindCase {
  const char* name;
  QStringList environment;
  bool freedosPair;  // FDAUTO.BAT and FDCONFIG.SYS on drive C beside the classic pair
  const char* autoexec;
  const char* config;
};

// Where each kind boots from: FreeDOS its own pair where it has one, and every other kind
// the classic pair, whatever else lies on drive C.
const KindCase kKinds[] = {
    {"Freedos", {"OS=FreeDOS"}, true, "C:\\FDAUTO.BAT", "C:\\FDCONFIG.SYS"},
    {"FreedosWithoutItsPair", {"OS=FREEDOS"}, false, "C:\\AUTOEXEC.BAT", "C:\\CONFIG.SYS"},
    {"Msdos", {"PATH=C:\\DOS"}, true, "C:\\AUTOEXEC.BAT", "C:\\CONFIG.SYS"},
    {"Nwdos", {"OS=NWDOS"}, true, "C:\\AUTOEXEC.BAT", "C:\\CONFIG.SYS"},
    {"Pcdos", {"OS=PCDOS"}, true, "C:\\AUTOEXEC.BAT", "C:\\CONFIG.SYS"},
    {"Win9x", {"OS=WIN9X"}, true, "C:\\AUTOEXEC.BAT", "C:\\CONFIG.SYS"},
};

class LivePairKindTest : public FreedosUseTest, public ::testing::WithParamInterface<KindCase> {
 protected:
  void SetUp() override {
    tm.system.environment = GetParam().environment;
    if (GetParam().freedosPair) {
      PutBothPairs();
    } else {
      PutLiveFiles();
    }
  }
  // Every file of both pairs that is not live stays as it was.
  void ExpectOthersUntouched() const {
    const std::pair<const char*, QByteArray> all[] = {{"C:\\AUTOEXEC.BAT", classicAutoexec},
                                                      {"C:\\CONFIG.SYS", classicConfig},
                                                      {"C:\\FDAUTO.BAT", kFdauto},
                                                      {"C:\\FDCONFIG.SYS", kFdconfig}};
    for (const auto& [path, bytes] : all) {
      if (QString(path) == GetParam().autoexec || QString(path) == GetParam().config) continue;
      if (!tm.Exists(path)) continue;
      EXPECT_EQ(tm.Get(path), bytes) << path;
    }
  }
};

TEST_P(LivePairKindTest, UseAndUndoTakeTheFilesTheKindBootsFrom) {
  const KindCase& k = GetParam();
  const QByteArray liveAutoexec = tm.Get(k.autoexec);
  const QByteArray liveConfig = tm.Get(k.config);
  tm.Put("C:\\CFG\\NET.BAT", "NET START\r\n");
  tm.Put("C:\\CFG\\NET.SYS", "FILES=60\r\n");
  tm.PutIni("[Button 1]\r\nLabel=x\r\n[Preferences]\r\nConfirm=Yes\r\n");
  Start();
  const QString autoexec = QString(k.autoexec).toLower();
  const QString config = QString(k.config).toLower();

  c().autoexecField->setCaption("C:\\CFG\\NET.BAT");
  c().configField->setCaption("C:\\CFG\\NET.SYS");
  tm.ui.Clear();
  tm.ui.AnswerYes();
  tm.ui.AnswerYes();
  c().useButton->click();
  EXPECT_EQ(tm.ui.Texts(), QStringList({"Overwrite " + autoexec + " with C:\\CFG\\NET.BAT?",
                                        "Overwrite " + config + " with C:\\CFG\\NET.SYS?"}));
  ASSERT_EQ(tm.ui.boxes.size(), 2);
  EXPECT_TRUE(tm.ui.boxes[1].details.startsWith("--- " + config + "\n"));
  EXPECT_EQ(tm.Get(k.autoexec), "NET START\r\n");
  EXPECT_EQ(tm.Get(k.config), "FILES=60\r\n");
  ExpectOthersUntouched();

  tm.ui.Clear();
  tm.ui.AnswerYes();
  Action("undoAction")->trigger();
  EXPECT_EQ(tm.ui.Texts(), QStringList({"Put back " + autoexec + " and " + config +
                                        " as they were before the Use of C:\\CFG\\NET.BAT and "
                                        "C:\\CFG\\NET.SYS on 7/4/1994 12:30:00 PM?"}));
  EXPECT_EQ(tm.Get(k.autoexec), liveAutoexec);
  EXPECT_EQ(tm.Get(k.config), liveConfig);
  ExpectOthersUntouched();
}

TEST_P(LivePairKindTest, FirstStartBacksUpTheFilesTheKindBootsFrom) {
  Start();
  EXPECT_EQ(tm.Get("C:\\AUTOEXEC.BD$"), tm.Get(GetParam().autoexec));
  EXPECT_EQ(tm.Get("C:\\CONFIG.BD$"), tm.Get(GetParam().config));
  EXPECT_EQ(c().autoexecField->caption(), "c:\\AutoExec.BD$");
  ExpectOthersUntouched();
}

INSTANTIATE_TEST_SUITE_P(Kinds, LivePairKindTest, ::testing::ValuesIn(kKinds),
                         ::bootdeck::testing::CaseName());

// A CONFIG whose shell runs another start file: the check looks for it, and the Config
// question says which file the boot will run, before the changes.
TEST_F(FreedosUseTest, AShellStartFileOfTheNewConfigIsCheckedAndNamed) {
  OnFreedos();
  PutBothPairs();
  tm.Put("C:\\FDOS\\BIN\\COMMAND.COM", "x");
  tm.Put("C:\\CFG\\GAMES.BAT", "ECHO GAMES\r\n");
  tm.Put("C:\\CFG\\GAMES.SYS",
         "SHELL=C:\\FDOS\\BIN\\COMMAND.COM C:\\FDOS\\BIN /E:1024 /P=C:\\BOOT\\GAMES.BAT\r\n");
  tm.PutIni("[Button 1]\r\nLabel=x\r\n[Preferences]\r\nConfirm=Yes\r\n");
  Start();
  c().autoexecField->setCaption("C:\\CFG\\GAMES.BAT");
  c().configField->setCaption("C:\\CFG\\GAMES.SYS");
  tm.ui.Clear();
  tm.ui.AnswerYes();  // use anyway
  tm.ui.AnswerNo();
  tm.ui.AnswerYes();
  c().useButton->click();

  ASSERT_EQ(tm.ui.boxes.size(), 3);
  EXPECT_EQ(tm.ui.boxes[0].text,
            "These files are missing on the DOS machine:\nC:\\BOOT\\GAMES.BAT\nUse anyway?");
  EXPECT_EQ(tm.ui.boxes[1].details.left(4), "--- ");  // the Autoexec's changes alone
  EXPECT_EQ(tm.ui.boxes[2].details,
            "The new Config runs C:\\BOOT\\GAMES.BAT at startup; Use replaces c:\\fdauto.bat.\n\n"
            "--- c:\\fdconfig.sys\n+++ C:\\CFG\\GAMES.SYS\n@@ -1 +1 @@\n-FILES=40\n"
            "+SHELL=C:\\FDOS\\BIN\\COMMAND.COM C:\\FDOS\\BIN /E:1024 /P=C:\\BOOT\\GAMES.BAT\n");
  EXPECT_EQ(tm.Get("C:\\FDAUTO.BAT"), kFdauto);
  EXPECT_EQ(tm.Get("C:\\FDCONFIG.SYS"), tm.Get("C:\\CFG\\GAMES.SYS"));

  // Show Changes and Check Files say the same.
  tm.Put("C:\\FDCONFIG.SYS", kFdconfig);
  tm.ui.Clear();
  Action("showChangesAction")->trigger();
  Action("checkFilesAction")->trigger();
  ASSERT_EQ(tm.ui.boxes.size(), 2);
  EXPECT_TRUE(tm.ui.boxes[0].details.contains(
      "The new Config runs C:\\BOOT\\GAMES.BAT at startup; Use replaces c:\\fdauto.bat.\n\n"
      "--- c:\\fdconfig.sys\n"));
  EXPECT_EQ(tm.ui.boxes[1].text,
            "These files are missing on the DOS machine:\nC:\\BOOT\\GAMES.BAT");

  // A shell that runs the live Autoexec itself needs no word, nor a look for that file.
  tm.Put("C:\\CFG\\GAMES.SYS", "SHELL=C:\\FDOS\\BIN\\COMMAND.COM /P=fdauto.bat\r\n");
  tm.ui.Clear();
  tm.ui.AnswerYes();
  tm.ui.AnswerYes();
  c().useButton->click();
  ASSERT_EQ(tm.ui.boxes.size(), 2);
  EXPECT_TRUE(tm.ui.boxes[1].details.startsWith("--- c:\\fdconfig.sys\n"));
}

// MS-DOS's shell takes no start file: its check and questions stay as they were.
TEST_F(FreedosUseTest, OtherKindsLookForNoShellStartFile) {
  PutBothPairs();
  tm.Put("C:\\DOS\\COMMAND.COM", "x");
  tm.Put("C:\\CFG\\GAMES.BAT", "ECHO GAMES\r\n");
  tm.Put("C:\\CFG\\GAMES.SYS", "SHELL=C:\\DOS\\COMMAND.COM /P=C:\\BOOT\\GAMES.BAT\r\n");
  tm.PutIni("[Button 1]\r\nLabel=x\r\n[Preferences]\r\nConfirm=Yes\r\n");
  Start();
  c().autoexecField->setCaption("C:\\CFG\\GAMES.BAT");
  c().configField->setCaption("C:\\CFG\\GAMES.SYS");
  tm.ui.Clear();
  c().useButton->click();
  ASSERT_EQ(tm.ui.boxes.size(), 2);
  EXPECT_EQ(tm.ui.boxes[0].text, "Overwrite c:\\autoexec.bat with C:\\CFG\\GAMES.BAT?");
  EXPECT_TRUE(tm.ui.boxes[1].details.startsWith("--- c:\\config.sys\n"));
}

}  // namespace
}  // namespace bootdeck::testing
