#include <gtest/gtest.h>

#include <QDir>
#include <functional>

#include "core/settings/ProfileStore.h"
#include "support/TempMachine.h"

namespace bootdeck {
namespace {

using testing::ScriptedUserInterface;
using testing::TempMachine;

std::string Text(const QString& text) {
  return text.toStdString();
}

class ProfileStoreTest : public ::testing::Test {
 protected:
  ProfileStoreTest() { store.SetProfileFile("Bootdeck.Ini"); }
  TempMachine machine;
  ProfileStore store{machine.profile(), machine.ui};
};

TEST_F(ProfileStoreTest, AcceptsOnlyANameWithoutInnerBlanksOrTabs) {
  const struct {
    const char* name;
    const char* stored;
  } cases[] = {
      {"  Bootdeck.Ini  ", "Bootdeck.Ini"},
      {"My Settings.Ini", ""},
      {"", ""},
      {"   ", ""},
      {"Boot\tdeck.Ini", ""},
      {"Bootdeck.Ini\t", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    store.SetProfileFile(c.name);
    EXPECT_EQ(Text(store.ProfileFile()), c.stored);
  }
}

TEST_F(ProfileStoreTest, WithoutAValidNameEveryAccessBeepsAndRefuses) {
  machine.PutIni("[P]\r\nK=7\r\n");
  store.SetProfileFile("My Settings.Ini");
  QString value = "untouched";
  const struct {
    const char* message;
    std::function<int()> access;
  } cases[] = {
      {"Application name not specified in getprofileint",
       [&] { return store.ReadProfileInt("P", "K", 3); }},
      {"Application name not specified in getprofilestring",
       [&] { return store.ReadProfileString("P", "K", "d", value, 10); }},
      {"Application name not specified in writeprofilestring",
       [&] { return store.WriteProfileEntry("P", "K", "8"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    machine.ui.Clear();
    EXPECT_EQ(c.access(), 0);
    EXPECT_EQ(machine.ui.beeps, 1);
    ASSERT_EQ(machine.ui.boxes.size(), 1);
    EXPECT_EQ(machine.ui.boxes[0], (ScriptedUserInterface::Box{c.message, 48, "ERROR"}));
  }
  EXPECT_EQ(Text(value), "untouched");
  EXPECT_EQ(machine.Ini().toStdString(), "[P]\r\nK=7\r\n");
}

TEST_F(ProfileStoreTest, TrimsAndCutsTextValues) {
  const struct {
    const char* name;
    QByteArray file;
    const char* defaultValue;
    int maxLength;
    const char* expected;
  } cases[] = {
      {"blanks around the value", "[P]\r\nK=  Yes  \r\n", "d", 3, "Yes"},
      {"quoted blanks are trimmed here", "[P]\r\nK=\"  Yes  \"\r\n", "d", 10, "Yes"},
      // The platform cuts to the maximum before the blanks go.
      {"cut before trimming", "[P]\r\nK=\"  Yes  \"\r\n", "d", 3, "Y"},
      {"tabs stay", "[P]\r\nK=\"\tYes \"\r\n", "d", 5, "\tYes"},
      {"cut to the maximum", "[P]\r\nK=NotePad.Exe\r\n", "d", 5, "NoteP"},
      {"cut at NUL", QByteArray("[P]\r\nK=ab\0cd\r\n", 14), "d", 10, "ab"},
      {"NUL first", QByteArray("[P]\r\nK=\0cd\r\n", 12), "d", 10, ""},
      {"present empty value, not the default", "[P]\r\nK=\r\n", "C:\\", 55, ""},
      {"all blanks", "[P]\r\nK=\"   \"\r\n", "C:\\", 55, ""},
      {"missing key: the default", "[P]\r\n", "C:\\", 55, "C:\\"},
      {"missing key, empty default", "[P]\r\n", "", 55, ""},
      {"the default trimmed and cut", "", "  NotePad.Exe  ", 20, "NotePad.Exe"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    machine.PutIni(c.file);
    QString value = "old";
    const int length = store.ReadProfileString("P", "K", c.defaultValue, value, c.maxLength);
    EXPECT_EQ(Text(value), c.expected);
    EXPECT_EQ(length, value.size());
  }
  EXPECT_TRUE(machine.ui.boxes.isEmpty());
}

TEST_F(ProfileStoreTest, ReadsIntegersWithTheirDefault) {
  machine.PutIni("[Preferences]\r\nPreset= 3\r\nEditorArgs=two\r\n");
  EXPECT_EQ(store.ReadProfileInt("Preferences", "Preset", 0), 3);
  EXPECT_EQ(store.ReadProfileInt("Preferences", "EditorArgs", 1), 0);
  EXPECT_EQ(store.ReadProfileInt("Preferences", "Confirm", 1), 1);
}

TEST_F(ProfileStoreTest, WritesUnchangedAndReportsFailureByResultOnly) {
  EXPECT_NE(store.WriteProfileEntry("Preferences", "Preset", " 3"), 0);
  EXPECT_EQ(machine.Ini().toStdString(), "[Preferences]\r\nPreset= 3\r\n");

  store.SetProfileFile("C:\\NODIR\\Bootdeck.Ini");
  EXPECT_EQ(store.WriteProfileEntry("Preferences", "Preset", " 3"), 0);
  EXPECT_TRUE(machine.ui.boxes.isEmpty());
  EXPECT_EQ(machine.ui.beeps, 0);
}

TEST_F(ProfileStoreTest, SystemDirectory) {
  EXPECT_EQ(Text(store.SystemDirectoryPath()), "C:\\WINDOWS\\SYSTEM");
}

}  // namespace
}  // namespace bootdeck
