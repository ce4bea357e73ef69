#include "core/editor/ConfirmedEditors.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "support/TempMachine.h"

namespace bootdeck {
namespace {

class ConfirmedEditorsTest : public ::testing::Test {
 protected:
  QString ListPath() const { return temp.Root() + "/confirmed-editors"; }
  QByteArray List() const {
    QFile file(ListPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
  }
  testing::TempMachine temp;
};

// The list sits beside dosdevices/, one command per line, and only the exact command counts.
TEST_F(ConfirmedEditorsTest, RecordsExactCommandsBesideTheDrives) {
  const Machine& machine = temp.machine();
  EXPECT_FALSE(IsEditorConfirmed(machine, "/bin/sh -c 'id'"));
  EXPECT_TRUE(ConfirmEditor(machine, "/bin/sh -c 'id'"));
  EXPECT_TRUE(ConfirmEditor(machine, "C:\\RUN.SH"));
  EXPECT_TRUE(ConfirmEditor(machine, "C:\\RUN.SH"));  // once is enough
  EXPECT_EQ(List(), "/bin/sh -c 'id'\nC:\\RUN.SH\n");

  EXPECT_TRUE(IsEditorConfirmed(machine, "/bin/sh -c 'id'"));
  EXPECT_TRUE(IsEditorConfirmed(machine, "C:\\RUN.SH"));
  for (const char* other : {"/bin/sh", "/bin/sh -c 'id' ", "c:\\run.sh", "C:\\RUN.SH x", ""}) {
    EXPECT_FALSE(IsEditorConfirmed(machine, other)) << other;
  }
  EXPECT_FALSE(temp.Exists("C:\\confirmed-editors"));
}

TEST_F(ConfirmedEditorsTest, DefaultEditorNeedsNoEntry) {
  for (const char* name : {"NotePad.Exe", "notepad.exe", "NOTEPAD.EXE"}) {
    EXPECT_TRUE(IsEditorConfirmed(temp.machine(), name)) << name;
    EXPECT_TRUE(ConfirmEditor(temp.machine(), name)) << name;
  }
  EXPECT_FALSE(IsEditorConfirmed(temp.machine(), "C:\\WINDOWS\\NOTEPAD.EXE"));
  EXPECT_FALSE(IsEditorConfirmed(temp.machine(), "NotePad.Exe -x"));
  EXPECT_EQ(List(), "(none)");
}

// A line break would make two entries out of one command; the second would be a command the
// user never saw.
TEST_F(ConfirmedEditorsTest, CommandWithALineBreakIsNeverRecorded) {
  ASSERT_TRUE(ConfirmEditor(temp.machine(), "ed"));
  for (const char* command : {"ed\nevil", "ed\r\nevil", "evil\r"}) {
    EXPECT_FALSE(ConfirmEditor(temp.machine(), command));
    EXPECT_FALSE(IsEditorConfirmed(temp.machine(), command));
  }
  EXPECT_FALSE(IsEditorConfirmed(temp.machine(), "evil"));
  EXPECT_EQ(List(), "ed\n");
}

// A list that cannot be replaced (here a folder stands in its way, whoever runs the test)
// reports the failure and confirms nothing.
TEST_F(ConfirmedEditorsTest, UnwritableListConfirmsNothing) {
  ASSERT_TRUE(QDir().mkdir(ListPath()));
  EXPECT_FALSE(ConfirmEditor(temp.machine(), "ed"));
  EXPECT_FALSE(IsEditorConfirmed(temp.machine(), "ed"));
}

}  // namespace
}  // namespace bootdeck
