#include "core/editor/HostCommands.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "support/ScopedEnvironment.h"
#include "support/TempMachine.h"

namespace bootdeck {
namespace {

using testing::ScopedEnvironment;

struct SplitCase {
  const char* command;
  std::optional<QStringList> words;
};

TEST(SplitCommand, SplitsLikeTheShellWithoutExpanding) {
  const SplitCase cases[] = {
      {"", QStringList{}},
      {"  \t ", QStringList{}},
      {"notepad.exe", QStringList{"notepad.exe"}},
      {"  edit   -a\tb  ", QStringList{"edit", "-a", "b"}},
      {"'my editor' x", QStringList{"my editor", "x"}},
      {"\"my editor\" x", QStringList{"my editor", "x"}},
      {"a'b c'\"d e\"f", QStringList{"ab cd ef"}},
      {"'' x \"\"", QStringList{"", "x", ""}},
      {"my\\ editor", QStringList{"my editor"}},
      {"a\\'b \\\"c\\\\d", QStringList{"a'b", "\"c\\d"}},
      {"x\\(1\\)\\;", QStringList{"x(1);"}},
      {"'a\\b' \"c\\\"d\\e\"", QStringList{"a\\b", "c\"d\\e"}},
      {"$(rm -rf ~) `id` $HOME *.txt a;b|c",
       QStringList{"$(rm", "-rf", "~)", "`id`", "$HOME", "*.txt", "a;b|c"}},
      // DOS paths pass unquoted: a backslash before a letter or digit is a separator.
      {"C:\\TOOLS\\EDIT.EXE /n", QStringList{"C:\\TOOLS\\EDIT.EXE", "/n"}},
      {"C:\\1\\ED.EXE C:\\", QStringList{"C:\\1\\ED.EXE", "C:\\"}},
      {"'unbalanced", std::nullopt},
      {"\"unbalanced", std::nullopt},
      {"a \"b\\\"", std::nullopt},
  };
  for (const SplitCase& c : cases) {
    EXPECT_EQ(SplitCommand(QString::fromUtf8(c.command)), c.words) << c.command;
  }
}

// A folder of fake programs on PATH, with VISUAL cleared; both are restored afterwards.
class FindProgramTest : public ::testing::Test {
 protected:
  FindProgramTest()
      : path_("PATH", bin_.path().toUtf8() + ':' + qgetenv("PATH")), visual_("VISUAL", {}) {}

  QString Make(const QString& directory, const QString& name, bool executable = true) const {
    QDir().mkpath(directory);
    const QString file = directory + u'/' + name;
    QFile out(file);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("#!/bin/sh\n");
    out.close();
    QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
    if (executable) permissions |= QFile::ExeOwner;
    out.setPermissions(permissions);
    return file;
  }
  QString Bin() const { return bin_.path(); }
  // PATH holding nothing but the fake programs, so no installed editor can answer.
  void OnlyFakePrograms() const { path_.Set(bin_.path().toUtf8()); }

  QTemporaryDir bin_;
  ScopedEnvironment path_;
  ScopedEnvironment visual_;
};

TEST_F(FindProgramTest, HostPathIsTakenAsItIsWhenTheFileExists) {
  const QString tool = Make(Bin() + "/tools", "ed", false);
  EXPECT_EQ(FindProgram(tool), tool);
  EXPECT_EQ(FindProgram(Bin() + "/tools/missing"), QString());
  EXPECT_EQ(FindProgram(Bin() + "/tools"), QString());
}

TEST_F(FindProgramTest, SearchesPathForExecutablesOnly) {
  const QString first = Bin() + "/first";
  Make(first, "bd-editor", false);
  const QString found = Make(Bin(), "bd-editor");
  path_.Set((first + u':' + Bin()).toUtf8());
  EXPECT_EQ(FindProgram("bd-editor"), found);
  EXPECT_EQ(FindProgram("BD-EDITOR"), QString());
  EXPECT_EQ(FindProgram("bd-no-such-editor"), QString());
}

TEST_F(FindProgramTest, NotepadOnPathWins) {
  const QString notepad = Make(Bin(), "NotePad.Exe");
  const QString visual = Make(Bin(), "my-visual");
  visual_.Set(visual.toUtf8());
  EXPECT_EQ(FindProgram("NotePad.Exe"), notepad);
}

// The desktop's editor that NotePad.Exe stands for is the editor order's business: to
// FindProgram it is a name like any other.
TEST_F(FindProgramTest, NothingRunnableIsEmpty) {
  OnlyFakePrograms();
  visual_.Set(Make(Bin(), "my-visual").toUtf8());
  EXPECT_EQ(FindProgram("NotePad.Exe"), QString());
  EXPECT_EQ(FindProgram(""), QString());
}

TEST_F(FindProgramTest, DosPathIsResolvedThroughTheMachine) {
  testing::TempMachine machine;
  machine.Put("C:\\Tools\\Edit.Exe", "");
  const QString host = machine.machine().HostPath("C:\\Tools\\Edit.Exe");
  EXPECT_EQ(FindProgram("c:\\tools\\edit.exe", &machine.machine()), host);
  EXPECT_EQ(FindProgram("C:\\TOOLS\\MISSING.EXE", &machine.machine()), QString());
  EXPECT_EQ(FindProgram("Q:\\TOOLS\\EDIT.EXE", &machine.machine()), QString());
  EXPECT_EQ(FindProgram("c:\\tools\\edit.exe"), QString());
}

}  // namespace
}  // namespace bootdeck
