#include <gtest/gtest.h>

#include <QDir>

#include "core/settings/ProfileStore.h"
#include "support/TempMachine.h"

namespace bootdeck {
namespace {

using testing::TempMachine;

std::string Text(const QString& text) {
  return text.toStdString();
}

class ProfileStoreTest : public ::testing::Test {
 protected:
  ProfileStoreTest() { store.SetProfileFile("Bootdeck.Ini"); }
  TempMachine machine;
  ProfileStore store{machine.profile()};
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

// Without a valid name every access is refused and names itself; the store tells the user
// nothing (its caller reports the failure).
TEST_F(ProfileStoreTest, WithoutAValidNameEveryAccessIsRefused) {
  machine.PutIni("[P]\r\nK=7\r\n");
  store.SetProfileFile("My Settings.Ini");
  const NumberRead number = store.Read("P", settings::NumberKey{"K", 3});
  const TextRead text = store.Read("P", settings::TextKey{"K", "d", 10});
  const EntryWrite write = store.Write("P", "K", "8");
  EXPECT_EQ(number.value, 0);
  EXPECT_EQ(Text(text.value), "");
  EXPECT_FALSE(text);
  EXPECT_FALSE(write);
  const struct {
    const char* name;
    SettingsFailure failure;
    SettingsAccess access;
  } cases[] = {
      {"number", number.failure, SettingsAccess::kReadNumber},
      {"text", text.failure, SettingsAccess::kReadText},
      {"write", write.failure, SettingsAccess::kWrite},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(c.failure.refused);
    EXPECT_EQ(c.failure.access, c.access);
    EXPECT_EQ(Text(c.failure.section + ':' + c.failure.key), "P:K");
  }
  EXPECT_EQ(machine.ui.beeps, 0);
  EXPECT_TRUE(machine.ui.boxes.isEmpty());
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
    const TextRead read =
        store.Read("P", settings::TextKey{"K", c.defaultValue, static_cast<int16_t>(c.maxLength)});
    EXPECT_EQ(Text(read.value), c.expected);
    EXPECT_EQ(read.found(), !read.value.isEmpty());
    EXPECT_FALSE(read.failure.refused);
  }
  EXPECT_TRUE(machine.ui.boxes.isEmpty());
}

TEST_F(ProfileStoreTest, ReadsIntegersWithTheirDefault) {
  machine.PutIni("[Preferences]\r\nPreset= 3\r\nEditorArgs=two\r\n");
  EXPECT_EQ(store.Read("Preferences", settings::NumberKey{"Preset", 0}).value, 3);
  EXPECT_EQ(store.Read("Preferences", settings::NumberKey{"EditorArgs", 1}).value, 0);
  EXPECT_EQ(store.Read("Preferences", settings::NumberKey{"Confirm", 1}).value, 1);
}

TEST_F(ProfileStoreTest, WritesUnchangedAndReportsFailureByResultOnly) {
  EXPECT_TRUE(store.Write("Preferences", "Preset", " 3"));
  EXPECT_EQ(machine.Ini().toStdString(), "[Preferences]\r\nPreset= 3\r\n");

  store.SetProfileFile("C:\\NODIR\\Bootdeck.Ini");
  const EntryWrite write = store.Write("Preferences", "Preset", " 3");
  EXPECT_FALSE(write);
  EXPECT_FALSE(write.failure.refused);
  EXPECT_EQ(Text(write.failure.key), "Preset");
  EXPECT_TRUE(machine.ui.boxes.isEmpty());
  EXPECT_EQ(machine.ui.beeps, 0);
}

// Keys written together fail together; the failure names the entry that cannot be a line,
// or the first one when the file itself cannot be written.
TEST_F(ProfileStoreTest, KeysWrittenTogetherNameTheEntryThatFailed) {
  const struct {
    const char* name;
    const char* file;
    const char* badValue;
    const char* failedKey;
  } cases[] = {
      {"written", "Bootdeck.Ini", "b", nullptr},
      {"a value that is no line", "Bootdeck.Ini", "b\r\n[X]", "Autoexec"},
      {"a folder that is missing", "C:\\NODIR\\Bootdeck.Ini", "b", "Label"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    machine.PutIni("[Button 11]\r\nLabel=old\r\n");
    store.SetProfileFile(c.file);
    const EntryWrite write =
        store.Write("Button 11", {{"Label", "a"}, {"Autoexec", c.badValue}, {"Config", "c"}});
    EXPECT_EQ(write.written, c.failedKey == nullptr);
    EXPECT_EQ(Text(write.failure.key), c.failedKey ? c.failedKey : "Label");
    EXPECT_EQ(machine.Ini().toStdString(),
              c.failedKey ? "[Button 11]\r\nLabel=old\r\n"
                          : "[Button 11]\r\nLabel=a\r\nAutoexec=b\r\nConfig=c\r\n");
  }
  store.SetProfileFile(QString());
  const EntryWrite refused = store.Write("Button 11", {{"Label", "a"}});
  EXPECT_TRUE(refused.failure.refused);
  EXPECT_EQ(Text(refused.failure.key), "Label");
}

TEST_F(ProfileStoreTest, SystemDirectory) {
  EXPECT_EQ(Text(store.SystemDirectoryPath()), "C:\\WINDOWS\\SYSTEM");
}

}  // namespace
}  // namespace bootdeck
