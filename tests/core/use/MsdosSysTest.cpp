#include "core/use/MsdosSys.h"

#include <gtest/gtest.h>

namespace bootdeck::testing {
namespace {

// A Windows 98 MSDOS.SYS as Setup writes it: [Paths], [Options], then the comment lines that
// keep it above 1,024 bytes.
QByteArray Windows98MsdosSys(const QByteArray& options) {
  QByteArray text =
      "[Paths]\r\nWinDir=C:\\WINDOWS\r\nWinBootDir=C:\\WINDOWS\r\nHostWinBootDrv=C\r\n\r\n"
      "[Options]\r\n" +
      options +
      ";\r\n;The following lines are required for compatibility with other programs.\r\n"
      ";Do not remove them (MSDOS.SYS needs to be >1024 bytes).\r\n";
  for (char letter = 'a'; letter <= 's'; ++letter) {
    text += ';' + QByteArray(70, 'x') + letter + "\r\n";
  }
  return text;
}

// The one key changes and every other byte stays, so a file of Windows' own keeps its size.
TEST(MsdosSys, BootGuiIsTheOneKeyThatChanges) {
  const struct {
    const char* name;
    QByteArray options;
    bool startsWindows;
    QByteArray expectedOptions;
  } cases[] = {
      {"turned off", "BootMulti=1\r\nBootGUI=1\r\nLogo=0\r\n", false,
       "BootMulti=1\r\nBootGUI=0\r\nLogo=0\r\n"},
      {"turned on", "BootGUI=0\r\n", true, "BootGUI=1\r\n"},
      {"as it is", "BootGUI=1\r\n", true, "BootGUI=1\r\n"},
      {"any case, blanks kept", "bootgui = 1 \r\n", false, "bootgui = 0 \r\n"},
      {"a value of another kind", "BootGUI=yes\r\n", false, "BootGUI=0\r\n"},
      {"the first line of several", "BootGUI=1\r\nBootGUI=1\r\n", false,
       "BootGUI=0\r\nBootGUI=1\r\n"},
      {"a line ending in LF alone", "BootGUI=1\nLogo=0\r\n", false, "BootGUI=0\nLogo=0\r\n"},
      {"no such key yet", "BootMulti=1\r\n", false, "BootGUI=0\r\nBootMulti=1\r\n"},
      {"a key of another name", "BootGUIX=1\r\n", true, "BootGUI=1\r\nBootGUIX=1\r\n"},
  };
  for (const auto& [name, options, startsWindows, expectedOptions] : cases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(WithBootGui(Windows98MsdosSys(options), startsWindows),
              Windows98MsdosSys(expectedOptions));
  }
}

// Only [Options] holds the key: one in another section is left alone, a file without the
// section gets it at its end, and a short file is padded as Windows pads it.
TEST(MsdosSys, TheKeyOutsideOptionsAndAShortFile) {
  const QByteArray padding = ';' + QByteArray(70, 'x') + "a\r\n";
  const struct {
    const char* name;
    QByteArray text;
    bool startsWindows;
    QByteArray expectedStart;
  } cases[] = {
      {"in [Paths] only", "[Paths]\r\nBootGUI=1\r\n[options]\r\nLogo=0\r\n", false,
       "[Paths]\r\nBootGUI=1\r\n[options]\r\nBootGUI=0\r\nLogo=0\r\n"},
      {"after [Options]", "[Options]\r\nLogo=0\r\n[Other]\r\nBootGUI=1\r\n", false,
       "[Options]\r\nBootGUI=0\r\nLogo=0\r\n[Other]\r\nBootGUI=1\r\n"},
      {"no [Options]", "[Paths]\r\nWinDir=C:\\WINDOWS", true,
       "[Paths]\r\nWinDir=C:\\WINDOWS\r\n[Options]\r\nBootGUI=1\r\n"},
      {"a header without its ending", "[Options]", false, "[Options]\r\nBootGUI=0\r\n"},
      {"empty", "", true, "[Options]\r\nBootGUI=1\r\n"},
  };
  for (const auto& [name, text, startsWindows, expectedStart] : cases) {
    SCOPED_TRACE(name);
    const QByteArray result = WithBootGui(text, startsWindows);
    EXPECT_GE(result.size(), 1024);
    EXPECT_TRUE(result.startsWith(expectedStart + padding)) << result.left(200).toStdString();
    // Every line after what was there is a padding comment.
    for (const QByteArray& line : result.mid(expectedStart.size()).split('\n')) {
      if (line.isEmpty()) continue;
      EXPECT_TRUE(line.startsWith(';' + QByteArray(70, 'x')) && line.endsWith('\r'));
      EXPECT_EQ(line.size(), 73);
    }
  }
}

}  // namespace
}  // namespace bootdeck::testing
