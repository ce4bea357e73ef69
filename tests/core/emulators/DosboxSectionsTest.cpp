#include "core/emulators/DosboxSections.h"

#include <gtest/gtest.h>

namespace bootdeck {
namespace {

// A preset's Autoexec written into the file, compared byte for byte: what the user's section
// keeps around it, and every other byte of the file.
TEST(DosboxSections, PresetAutoexecGoesAfterTheDriveCLines) {
  const struct {
    const char* what;
    QByteArray file;
    QByteArray preset;
    QByteArray expected;
  } cases[] = {
      {"after mount c and c:, comments and the other mounts kept, CR LF as the file has it",
       "[dos]\r\nxms=true\r\n\r\n[autoexec]\r\n# run at start\r\nmount c /dos\r\n"
       "mount d /cd -t cdrom\r\nc:\r\ncall \\autoexec.bat\r\n",
       "@echo off\nkeyb gr\n",
       "[dos]\r\nxms=true\r\n\r\n[autoexec]\r\n# run at start\r\nmount c /dos\r\n"
       "mount d /cd -t cdrom\r\nc:\r\n@echo off\r\nkeyb gr\r\n"},
      {"LF file, the section's closing blank lines and the next section stay",
       "[autoexec]\nmount c ~/dos\nC:\nold line\n\n\n[serial]\nserial1=dummy\n",
       "new 1\r\nnew 2\r\n",
       "[autoexec]\nmount c ~/dos\nC:\nnew 1\nnew 2\n\n\n[serial]\nserial1=dummy\n"},
      {"imgmount c without a change to C keeps the mount alone",
       "[autoexec]\nimgmount c disk.img -t hdd\necho old\n", "echo new\n",
       "[autoexec]\nimgmount c disk.img -t hdd\necho new\n"},
      {"a preset that mounts C itself takes the whole body",
       "[autoexec]\nmount c /dos\nc:\necho old\n", "mount c /other\nc:\necho new\n",
       "[autoexec]\nmount c /other\nc:\necho new\n"},
      {"a last line without an ending gets one before the preset's lines",
       "[autoexec]\nmount c /dos\nc:", "echo new", "[autoexec]\nmount c /dos\nc:\necho new\n"},
      {"no [autoexec]: one at the end", "[sdl]\r\nfullscreen=false\r\n", "echo new\n",
       "[sdl]\r\nfullscreen=false\r\n\r\n[autoexec]\r\necho new\r\n"},
      {"only the first [autoexec] is written",
       "[autoexec]\nmount c /dos\nc:\nold\n[autoexec]\nsecond\n", "new\n",
       "[autoexec]\nmount c /dos\nc:\nnew\n[autoexec]\nsecond\n"},
      {"Ctrl+Z ends the preset as DOS reads it", "[autoexec]\nmount c /dos\nc:\n",
       "echo new\r\n\x1a", "[autoexec]\nmount c /dos\nc:\necho new\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WithDosboxAutoexec(c.file, c.preset, DosboxWrite::kPreset), c.expected) << c.what;
  }
}

// A live view written back takes the body's place as it was: a Use and the put-back of what
// it replaced give the original bytes. (The memory keys are no body: a key the Use added stays,
// with the value it had, which is why an undo puts back the whole file where it can.)
TEST(DosboxSections, LiveViewsPutBackGiveTheOriginalBytes) {
  const struct {
    QByteArray file;
    Emulator emulator;
  } cases[] = {
      {"# DOSBox\r\n[dos]\r\nxms=true\r\nems = false\r\n\r\n[autoexec]\r\n# mounts\r\n"
       "mount c /dos\r\nc:\r\nmy own line\r\n\r\n",
       Emulator::kDosbox},
      {"[config]\nrem=CONFIG.SYS\ndevice=C:\\DOS\\HIMEM.SYS\nfiles=40\n\n[autoexec]\nmount c "
       "/x\nc:",
       Emulator::kDosboxX},
  };
  for (const auto& c : cases) {
    const QByteArray autoexec = LiveDosboxAutoexec(c.file);
    const QByteArray config = LiveDosboxConfig(c.file, c.emulator);
    QByteArray used = WithDosboxAutoexec(c.file, "echo preset\n", DosboxWrite::kPreset);
    used = WithDosboxConfig(used, "DEVICE=EMM386.EXE\r\n", c.emulator, DosboxWrite::kPreset);
    ASSERT_NE(LiveDosboxAutoexec(used), autoexec);
    ASSERT_NE(LiveDosboxConfig(used, c.emulator), config);
    QByteArray back = WithDosboxAutoexec(used, autoexec, DosboxWrite::kWholeBody);
    back = WithDosboxConfig(back, config, c.emulator, DosboxWrite::kWholeBody);
    EXPECT_EQ(LiveDosboxAutoexec(back), autoexec);
    EXPECT_EQ(LiveDosboxConfig(back, c.emulator), config);
    if (c.emulator == Emulator::kDosboxX) {
      EXPECT_EQ(back, c.file);
    }
  }
}

TEST(DosboxSections, ConfigSectionTakesTheLinesDosboxXReads) {
  const QByteArray file =
      "[config]\n# CONFIG.SYS lines\nrem=old\ndevice=OLD.SYS\n\n[autoexec]\nmount c /dos\n";
  const QByteArray config =
      "DEVICE=C:\\DOS\\HIMEM.SYS\r\nDeviceHigh = C:\\DOS\\ANSI.SYS\r\nREM games\r\n"
      "DOS=HIGH,UMB\r\nFILES=40\r\nSTACKS=9,256\r\n[menu]\r\n; note\r\n";
  EXPECT_EQ(
      WithDosboxConfig(file, config, Emulator::kDosboxX, DosboxWrite::kPreset),
      "[config]\n# CONFIG.SYS lines\ndevice=C:\\DOS\\HIMEM.SYS\ndevicehigh=C:\\DOS\\ANSI.SYS\n"
      "rem=games\ndos=HIGH,UMB\nfiles=40\n\n[autoexec]\nmount c /dos\n");
  EXPECT_EQ(IgnoredConfigLines(config, Emulator::kDosboxX),
            QStringList({"STACKS=9,256", "[menu]"}));
  // A DOSBox-X file without [config] gets one before [autoexec].
  EXPECT_EQ(WithDosboxConfig("[sdl]\nout=x\n\n[autoexec]\nc:\n", "FILES=30\n", Emulator::kDosboxX,
                             DosboxWrite::kPreset),
            "[sdl]\nout=x\n\n[config]\nfiles=30\n\n[autoexec]\nc:\n");
}

TEST(DosboxSections, MemoryOfTheConfig) {
  const struct {
    const char* config;
    DosboxMemory memory;
  } cases[] = {
      {"", {false, false, false}},
      {"DEVICE=C:\\DOS\\HIMEM.SYS\n", {true, false, false}},
      {"DEVICE=C:\\DOS\\HIMEM.SYS\nDEVICE=C:\\DOS\\EMM386.EXE RAM\n", {true, true, false}},
      {"device=c:\\dos\\himem.sys\ndevice=c:\\dos\\emm386.exe noems\ndos=high,umb\n",
       {true, false, true}},
      {"DEVICE=HIMEM.SYS\nDEVICE=EMM386.EXE RAM\nDOS=HIGH, UMB\n", {true, true, true}},
      // DOS=UMB without a provider of upper memory gives none.
      {"DEVICE=HIMEM.SYS\nDOS=UMB\n", {true, false, false}},
      {"DEVICE=C:\\UMBPCI.SYS\nDOS=UMB\n", {false, false, true}},
      {"DEVICE=C:\\FREEDOS\\JEMMEX.EXE\n", {true, true, false}},
      {"REM DEVICE=HIMEM.SYS\n; DEVICE=EMM386.EXE\n", {false, false, false}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MemoryOf(c.config), c.memory) << c.config;
    EXPECT_EQ(MemoryOf(LiveDosboxConfig(
                  WithDosboxConfig("[dos]\n", c.config, Emulator::kDosbox, DosboxWrite::kPreset),
                  Emulator::kDosbox)),
              c.memory)
        << "the live view gives the keys again: " << c.config;
  }
  EXPECT_EQ(IgnoredConfigLines("DEVICE=C:\\DOS\\HIMEM.SYS\r\nDEVICE=C:\\DOS\\MOUSE.SYS\r\n"
                               "REM x\r\nFILES=40\r\nDOS=HIGH\r\n",
                               Emulator::kDosbox),
            QStringList({"DEVICE=C:\\DOS\\MOUSE.SYS", "FILES=40"}));
}

TEST(DosboxSections, MemoryKeysChangeOnlyTheirValues) {
  const struct {
    const char* what;
    QByteArray file;
    QByteArray config;
    QByteArray expected;
  } cases[] = {
      {"values in place, blanks and other keys kept",
       "[dos]\r\nxms              = true\r\nems=true\r\n# umb\r\numb=true\r\nkeyboardlayout=gr\r\n",
       "DEVICE=HIMEM.SYS\r\nDEVICE=EMM386.EXE NOEMS\r\nDOS=UMB\r\n",
       "[dos]\r\nxms              = true\r\nems=false\r\n# "
       "umb\r\numb=true\r\nkeyboardlayout=gr\r\n"},
      {"a key of the same value left as written", "[DOS]\nXMS=1\nems=emsboard\numb=off\n",
       "DEVICE=HIMEM.SYS\nDEVICE=EMM386.EXE RAM\n", "[DOS]\nXMS=1\nems=emsboard\numb=off\n"},
      {"missing keys after the section's last key", "[dos]\nver=6.22\n\n[autoexec]\nc:\n", "",
       "[dos]\nver=6.22\nxms=false\nems=false\numb=false\n\n[autoexec]\nc:\n"},
      {"no [dos]: one before [autoexec]", "[sdl]\nx=1\n\n[autoexec]\nc:\n", "DEVICE=HIMEM.SYS\n",
       "[sdl]\nx=1\n\n[dos]\nems=false\numb=false\n\n[autoexec]\nc:\n"},
      {"keys on by default need no line", "[sdl]\nx=1\n",
       "DEVICE=HIMEM.SYS\nDEVICE=EMM386.EXE\nDOS=UMB\n", "[sdl]\nx=1\n"},
  };
  for (const auto& c : cases) {
    for (const Emulator emulator : {Emulator::kDosbox, Emulator::kDosboxStaging}) {
      EXPECT_EQ(WithDosboxConfig(c.file, c.config, emulator, DosboxWrite::kPreset), c.expected)
          << c.what;
    }
  }
  // Keys that are not set are on, as in DOSBox.
  EXPECT_EQ(LiveDosboxConfig("[dos]\nems=false\n", Emulator::kDosbox),
            "DEVICE=HIMEM.SYS\r\nDEVICE=EMM386.EXE NOEMS\r\nDOS=UMB\r\n");
}

TEST(DosboxSections, PresetLinesThatWouldLeaveTheSection) {
  EXPECT_EQ(SectionBreakingLine("echo a\r\n  [serial]\r\n"), QStringLiteral("[serial]"));
  EXPECT_FALSE(SectionBreakingLine("echo [a]\r\nrem ]\r\n").has_value());
  EXPECT_TRUE(MountsDriveC("@echo off\nMOUNT C /x\n"));
  EXPECT_TRUE(MountsDriveC("imgmount 2 hdd.img\n"));
  EXPECT_FALSE(MountsDriveC("mount d /cd\nmount -u c\nrem mount c /x\n"));
}

}  // namespace
}  // namespace bootdeck
