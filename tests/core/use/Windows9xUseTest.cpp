#include <gtest/gtest.h>

#include "core/dos/DosPath.h"
#include "core/dos/Drive.h"
#include "core/use/History.h"
#include "core/use/MsdosSys.h"
#include "core/use/UndoLastUse.h"
#include "core/use/UseLivePair.h"
#include "support/TempMachine.h"

namespace bootdeck::testing {
namespace {

// An MSDOS.SYS as Windows 98 leaves it: Windows starts, and the comment lines keep the file
// above 1,024 bytes.
QByteArray MsdosSysText(const char* bootGui) {
  QByteArray text = QByteArray(
                        "[Paths]\r\nWinDir=C:\\WINDOWS\r\nWinBootDir=C:\\WINDOWS\r\n\r\n"
                        "[Options]\r\nBootMulti=1\r\nBootGUI=") +
                    bootGui +
                    "\r\nDoubleBuffer=1\r\n;\r\n;The following lines are required for "
                    "compatibility with other programs.\r\n";
  for (char letter = 'a'; letter <= 's'; ++letter) {
    text += ';' + QByteArray(70, 'x') + letter + "\r\n";
  }
  return text;
}

const QString kMsdosSysPath = QStringLiteral("C:\\MSDOS.SYS");
constexpr uint8_t kWindowsAttributes = kFatReadOnly | kFatHidden | kFatSystem;

class Windows9xUseTest : public ::testing::TestWithParam<DriveCKind> {
 protected:
  Windows9xUseTest() : tm(GetParam()) {
    tm.system.environment = {QStringLiteral("OS=WIN9X")};
    tm.Put("C:\\AUTOEXEC.BAT", "@ECHO OFF\r\n");
    tm.Put("C:\\CONFIG.SYS", "FILES=30\r\n");
    tm.Put("C:\\CONFIGS\\DOS.BAT", "SET PROMPT=$P$G\r\n");
    tm.Put("C:\\CONFIGS\\DOS.SYS", "FILES=40\r\n");
    tm.Put(kMsdosSysPath, MsdosSysText("1"));
    if (Keeps()) drive().SetFatAttributes({QStringLiteral("MSDOS.SYS")}, kWindowsAttributes);
  }

  // A folder of the host keeps no DOS attributes; a FAT volume inside an image does.
  bool Keeps() const { return GetParam() != DriveCKind::kFolder; }
  Drive& drive() { return tm.machine().DriveOf(DosPath::Parse(QStringLiteral("C:\\"))); }
  std::optional<uint8_t> Attributes() {
    return drive().FatAttributes({QStringLiteral("MSDOS.SYS")});
  }

  bool Use(std::optional<bool> bootGui) {
    UseRequest request;
    request.autoexec = QStringLiteral("C:\\CONFIGS\\DOS.BAT");
    request.config = QStringLiteral("C:\\CONFIGS\\DOS.SYS");
    request.preset = 2;
    request.confirm = false;
    request.bootGui = bootGui;
    return UseLivePair(tm.platform(), request);
  }

  TempMachine tm;
};

// The Use sets the one key and keeps the file's size, its other bytes and its attributes;
// the history keeps MSDOS.SYS beside the pair, so the undo puts back all three.
TEST_P(Windows9xUseTest, AUseSetsBootGuiAndItsUndoPutsAllThreeBack) {
  ASSERT_TRUE(Use(false));
  EXPECT_EQ(tm.Get("C:\\AUTOEXEC.BAT"), "SET PROMPT=$P$G\r\n");
  EXPECT_EQ(tm.Get("C:\\CONFIG.SYS"), "FILES=40\r\n");
  EXPECT_EQ(tm.Get(kMsdosSysPath), MsdosSysText("0"));
  EXPECT_EQ(Attributes(), Keeps() ? std::optional<uint8_t>(kWindowsAttributes) : std::nullopt);
  const std::optional<HistoryEntry> use = History(tm.machine()).Newest();
  ASSERT_TRUE(use);
  EXPECT_EQ(use->files, (QStringList{"c:\\autoexec.bat", "c:\\config.sys", "c:\\msdos.sys"}));

  tm.ui.AnswerYes();
  ASSERT_TRUE(UndoLastUse(tm.platform()));
  EXPECT_EQ(tm.Get("C:\\AUTOEXEC.BAT"), "@ECHO OFF\r\n");
  EXPECT_EQ(tm.Get("C:\\CONFIG.SYS"), "FILES=30\r\n");
  EXPECT_EQ(tm.Get(kMsdosSysPath), MsdosSysText("1"));
  EXPECT_EQ(Attributes(), Keeps() ? std::optional<uint8_t>(kWindowsAttributes) : std::nullopt);
  EXPECT_EQ(tm.FsckProblems(), "");
}

// A preset that says nothing, or says what the file says already, leaves MSDOS.SYS alone and
// out of the history; so does a machine of another kind.
TEST_P(Windows9xUseTest, MsdosSysStaysWhereNothingChangesIt) {
  const struct {
    const char* name;
    const char* os;
    std::optional<bool> bootGui;
  } cases[] = {
      {"no BootGUI", "OS=WIN9X", std::nullopt},
      {"the same BootGUI", "OS=WIN9X", true},
      {"MS-DOS", "PATH=C:\\DOS", false},
  };
  for (const auto& [name, os, bootGui] : cases) {
    SCOPED_TRACE(name);
    tm.system.environment = {QString::fromLatin1(os)};
    ASSERT_TRUE(Use(bootGui));
    EXPECT_EQ(tm.Get(kMsdosSysPath), MsdosSysText("1"));
    EXPECT_EQ(Attributes(), Keeps() ? std::optional<uint8_t>(kWindowsAttributes) : std::nullopt);
    const std::optional<HistoryEntry> use = History(tm.machine()).Newest();
    ASSERT_TRUE(use);
    EXPECT_FALSE(use->files.contains(QStringLiteral("c:\\msdos.sys")));
    tm.ui.AnswerYes();
    ASSERT_TRUE(UndoLastUse(tm.platform()));
  }
}

// Each instance is named after its drive's kind.
struct DriveName {
  std::string operator()(const ::testing::TestParamInfo<DriveCKind>& instance) const {
    return DriveCKindName(instance.param);
  }
};

INSTANTIATE_TEST_SUITE_P(Drives, Windows9xUseTest,
                         ::testing::Values(DriveCKind::kFolder, DriveCKind::kHardDiskImage),
                         DriveName());

}  // namespace
}  // namespace bootdeck::testing
