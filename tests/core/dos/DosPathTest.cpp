#include <gtest/gtest.h>

#include "core/dos/DosPath.h"

namespace bootdeck {
namespace {

struct ParseCase {
  const char* text;
  const char* expected;
};

TEST(DosPathTest, ParsesAsDosWould) {
  const ParseCase cases[] = {
      {"C:\\AUTOEXEC.BAT", "C:\\AUTOEXEC.BAT"},
      {"c:\\dos\\Config.Sys", "C:\\dos\\Config.Sys"},
      {"d:/games/doom", "D:\\games\\doom"},
      {"C:\\\\DIR\\\\\\FILE", "C:\\DIR\\FILE"},
      {"  C:\\DIR\\FILE.BAT   ", "C:\\DIR\\FILE.BAT"},
      {"C:\\DIR \\FILE ", "C:\\DIR\\FILE"},
      {"C:\\.\\DIR\\.\\FILE", "C:\\DIR\\FILE"},
      {"C:\\DIR\\SUB\\..\\FILE", "C:\\DIR\\FILE"},
      {"C:\\..\\..\\..", "C:\\"},
      {"C:\\DIR\\..\\..\\..\\WINDOWS", "C:\\WINDOWS"},
      {"C:..\\FILE", "C:\\FILE"},
      {"/../etc/passwd", "C:\\etc\\passwd"},
      {"AUTOEXEC.BAT", "C:\\AUTOEXEC.BAT"},
      {"CFG\\NET.BAT", "C:\\CFG\\NET.BAT"},
      {"\\CFG\\NET.BAT", "C:\\CFG\\NET.BAT"},
      {"a:", "A:\\"},
      {"z:\\", "Z:\\"},
      {"", "C:\\"},
      {"   ", "C:\\"},
      // White space ends a name as it ends the path: the text then parses back alike.
      {"C:\\DIR\t\\FILE\t \\", "C:\\DIR\\FILE"},
  };
  for (const ParseCase& c : cases) {
    EXPECT_EQ(DosPath::Parse(QString::fromLatin1(c.text)).ToString(),
              QString::fromLatin1(c.expected))
        << c.text;
  }
}

TEST(DosPathTest, RootAndComponents) {
  const DosPath root = DosPath::Parse(QStringLiteral("e:"));
  EXPECT_EQ(root.drive, QChar('E'));
  EXPECT_TRUE(root.IsRoot());

  const DosPath file = DosPath::Parse(QStringLiteral("c:\\Dos\\Himem.Sys"));
  EXPECT_EQ(file.components, (QStringList{QStringLiteral("Dos"), QStringLiteral("Himem.Sys")}));
  EXPECT_FALSE(file.IsRoot());
}

TEST(DosPathTest, ParentAndChildStayOnTheDrive) {
  const DosPath dir = DosPath::Parse(QStringLiteral("D:\\A\\B"));
  EXPECT_EQ(dir.Parent().ToString(), QStringLiteral("D:\\A"));
  EXPECT_EQ(dir.Parent().Parent().Parent().ToString(), QStringLiteral("D:\\"));
  EXPECT_EQ(dir.Child(QStringLiteral("C.TXT")).ToString(), QStringLiteral("D:\\A\\B\\C.TXT"));
  // A name given to Child goes through the same rules: it cannot climb out of the drive.
  EXPECT_EQ(dir.Child(QStringLiteral("..\\..\\..\\X")).ToString(), QStringLiteral("D:\\X"));
  EXPECT_EQ(dir.Child(QStringLiteral("E/F")).ToString(), QStringLiteral("D:\\A\\B\\E\\F"));
}

// The name Save As accepts: the 8.3 form, and nothing that could reach another folder or
// drive or make a host file DOS cannot name. Each character DOS refuses is tried alone.
TEST(DosPathTest, EightDotThreeNames) {
  const struct {
    QString name;
    bool valid;
  } cases[] = {
      {"A.B", true},
      {"NEW.BAT", true},
      {"12345678.123", true},
      {"AUTOWIN.", true},
      {"NEW-1_$~.B!T", true},
      {"", false},
      {"NEWAUTO", false},
      {".BAT", false},
      {"123456789.BAT", false},
      {"NEWAUTO.BATC", false},
      {"A..B", false},
      {"..\\X.BAT", false},
      {"SUB.DIR\\X.BAT", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name.toStdString());
    EXPECT_EQ(IsEightDotThreeName(c.name), c.valid);
  }
  for (const QChar forbidden : QStringLiteral("\\/:*?\"<>|+,;=[]\t") + QChar(0) + QChar(0x1f)) {
    const QString name = QStringLiteral("A") + forbidden + QStringLiteral(".BAT");
    SCOPED_TRACE(name.toStdString());
    EXPECT_TRUE(HoldsForbiddenNameCharacter(name));
    EXPECT_FALSE(IsEightDotThreeName(name));
  }
  EXPECT_FALSE(HoldsForbiddenNameCharacter(QStringLiteral("NEW.BAT")));
}

}  // namespace
}  // namespace bootdeck
