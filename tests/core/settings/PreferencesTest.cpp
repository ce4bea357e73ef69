#include "core/settings/Preferences.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/settings/SettingsKeys.h"
#include "support/TempMachine.h"

namespace bootdeck::settings {
namespace {

using testing::TempMachine;

// A temporary machine whose settings file holds [Preferences] with these lines.
class PreferencesFile {
 public:
  explicit PreferencesFile(const QByteArray& lines) {
    tm_.PutIni("[Preferences]\r\n" + lines);
    profile_.SetProfileFile(kFileName);
  }
  Preferences preferences() { return Preferences(profile_); }
  TempMachine& tm() { return tm_; }
  ProfileStore& profile() { return profile_; }

 private:
  TempMachine tm_;
  ProfileStore profile_{tm_.profile()};
};

// One text stored under Confirm, AutoExit and FileSelect alike, as each reading takes it: the
// profile layer trims it and cuts it to the key's length (Confirm and AutoExit 3, FileSelect
// 5) before the parser sees it. The window reads Confirm as on for all but "No"; the Setup
// dialog shows Yes only for "Yes". Nothing (nullopt) is a value that cannot be read.
TEST(PreferencesTest, FlagsAsEachReadingTakesTheStoredText) {
  constexpr auto kDrag = FileSelectMode::kDrag;
  constexpr auto kClick = FileSelectMode::kClick;
  const struct {
    const char* stored;  // nullptr: the keys are absent
    std::optional<bool> confirm;
    std::optional<bool> confirmInSetup;
    std::optional<bool> autoExit;
    std::optional<FileSelectMode> fileSelect;
  } cases[] = {
      {nullptr, true, true, false, kDrag},
      {"Yes", true, true, true, kDrag},
      {"yES", true, true, true, kDrag},
      {"Yesss", true, true, true, kDrag},  // cut to "Yes"
      {"No", false, false, false, kDrag},
      {"  nO  ", false, false, false, kDrag},
      {"Y", true, false, false, kDrag},
      {"Off", true, false, false, kDrag},
      {"Nope", true, false, false, kDrag},  // cut to "Nop"
      {"click", true, false, false, kClick},
      {"CLICKS", true, false, false, kClick},  // cut to "CLICK"
      {"DblClick", true, false, false, kDrag},
      {"", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
      {"   ", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored == nullptr ? "absent" : c.stored);
    QByteArray lines;
    if (c.stored != nullptr) {
      for (const char* key : {"Confirm", "AutoExit", "FileSelect"}) {
        lines += QByteArray(key) + '=' + c.stored + "\r\n";
      }
    }
    PreferencesFile file(lines);
    Preferences preferences = file.preferences();
    const PreferenceRead<bool> confirm = preferences.Confirm();
    EXPECT_EQ(confirm.value, c.confirm);
    EXPECT_EQ(confirm.failure.key, "Confirm");
    EXPECT_EQ(preferences.ConfirmAsTheSetupDialogShowsIt().value, c.confirmInSetup);
    const PreferenceRead<bool> autoExit = preferences.AutoExit();
    EXPECT_EQ(autoExit.value, c.autoExit);
    EXPECT_EQ(autoExit.failure.key, "AutoExit");
    const PreferenceRead<FileSelectMode> fileSelect = preferences.FileSelect();
    EXPECT_EQ(fileSelect.value, c.fileSelect);
    EXPECT_EQ(fileSelect.failure.key, "FileSelect");
    // The reader reports nothing itself: the caller words the failure.
    EXPECT_TRUE(file.tm().ui.boxes.isEmpty());
  }
}

// EditorArgs is a count; 0, which a text that is no number reads as too, cannot be read.
// Preset never fails: what cannot be read is 0, "none".
TEST(PreferencesTest, NumbersAsStored) {
  const struct {
    const char* stored;  // nullptr: the keys are absent
    std::optional<int16_t> editorArgs;
    int16_t preset;
  } cases[] = {
      {nullptr, 1, 0}, {"1", 1, 1},    {" 2", 2, 2}, {"3", 3, 3},    {"-1", -1, -1},
      {"0", {}, 0},    {"two", {}, 0}, {"", {}, 0},  {"11", 11, 11},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored == nullptr ? "absent" : c.stored);
    const QByteArray value = c.stored == nullptr ? QByteArray() : QByteArray(c.stored);
    PreferencesFile file(c.stored == nullptr
                             ? QByteArray()
                             : "EditorArgs=" + value + "\r\nPreset=" + value + "\r\n");
    Preferences preferences = file.preferences();
    const PreferenceRead<int16_t> editorArgs = preferences.EditorArgs();
    EXPECT_EQ(editorArgs.value, c.editorArgs);
    EXPECT_EQ(editorArgs.failure.key, "EditorArgs");
    EXPECT_EQ(preferences.Preset(), c.preset);
  }
}

// The three text preferences: their defaults while absent, the stored text trimmed and cut
// at 55 characters, and an empty one as a failure naming its key.
TEST(PreferencesTest, TextsAsStored) {
  using Reader = PreferenceRead<QString> (Preferences::*)();
  const struct {
    const char* key;
    Reader read;
    const char* byDefault;
  } keys[] = {
      {"Editor", &Preferences::Editor, "NotePad.Exe"},
      {"DefaultPath", &Preferences::DefaultPath, "C:\\"},
      {"DefaultFilter", &Preferences::DefaultFilter, "auto*.*;con*.*;*.bat;*.sys"},
  };
  const QByteArray long56 = QByteArray(55, 'x') + 'y';
  // The value is absent, stored with blanks around it, too long, or empty.
  const struct {
    std::optional<QByteArray> stored;
    std::optional<QString> value;  // for an absent key: the key's default
  } cases[] = {
      {std::nullopt, QString()},
      {"  C:\\BOOT\\EDIT.COM /R  ", QStringLiteral("C:\\BOOT\\EDIT.COM /R")},
      {long56, QString(55, QLatin1Char('x'))},
      {"", std::nullopt},
  };
  for (const auto& [key, read, byDefault] : keys) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(key) + "=" + c.stored.value_or("(absent)").toStdString());
      PreferencesFile file(c.stored ? key + ('=' + *c.stored) + "\r\n" : QByteArray());
      Preferences preferences = file.preferences();
      const PreferenceRead<QString> value = (preferences.*read)();
      EXPECT_EQ(value.failure.key, key);
      EXPECT_EQ(value.value, c.stored ? c.value : QString::fromLatin1(byDefault));
    }
  }
}

// What each writer stores, in either number form, and that every value written reads back
// as it was meant by both readings of Confirm.
TEST(PreferencesTest, WritesWhatTheReadersReadBack) {
  PreferencesFile file("");
  Preferences preferences = file.preferences();
  EXPECT_TRUE(preferences.WriteEditor(QStringLiteral("EDIT.COM")));
  EXPECT_TRUE(preferences.WriteEditorArgs(2, NumberForm::kLeadingBlank));
  EXPECT_TRUE(preferences.WritePreset(3, NumberForm::kPlain));
  EXPECT_TRUE(preferences.WriteConfirm(false));
  EXPECT_TRUE(preferences.WriteAutoExit(true));
  EXPECT_TRUE(preferences.WriteFileSelect(FileSelectMode::kClick));
  EXPECT_TRUE(preferences.WriteDefaultPath(QStringLiteral("C:\\BOOT")));
  EXPECT_TRUE(preferences.WriteDefaultFilter(QStringLiteral("*.bat")));
  EXPECT_EQ(file.tm().Ini(),
            "[Preferences]\r\nEditor=EDIT.COM\r\nEditorArgs= 2\r\nPreset=3\r\nConfirm=No\r\n"
            "AutoExit=Yes\r\nFileSelect=Click\r\nDefaultPath=C:\\BOOT\r\nDefaultFilter=*.bat\r\n");

  EXPECT_TRUE(preferences.WriteEditorArgs(1, NumberForm::kPlain));
  EXPECT_TRUE(preferences.WritePreset(-2, NumberForm::kLeadingBlank));
  EXPECT_TRUE(file.tm().Ini().contains("EditorArgs=1\r\nPreset=-2\r\n"));

  for (const bool on : {true, false}) {
    SCOPED_TRACE(on);
    EXPECT_TRUE(preferences.WriteConfirm(on));
    EXPECT_EQ(preferences.Confirm().value, on);
    EXPECT_EQ(preferences.ConfirmAsTheSetupDialogShowsIt().value, on);
    EXPECT_TRUE(preferences.WriteAutoExit(on));
    EXPECT_EQ(preferences.AutoExit().value, on);
  }
  for (const FileSelectMode mode : {FileSelectMode::kDrag, FileSelectMode::kClick}) {
    EXPECT_TRUE(preferences.WriteFileSelect(mode));
    EXPECT_EQ(preferences.FileSelect().value, mode);
  }
  EXPECT_TRUE(file.tm().ui.boxes.isEmpty());
}

// A write the profile layer refuses comes back unwritten, naming its key.
TEST(PreferencesTest, AFailedWriteNamesItsKey) {
  PreferencesFile file("");
  file.profile().SetProfileFile(QString());
  const PreferenceWrite write = file.preferences().WriteAutoExit(true);
  EXPECT_FALSE(write);
  EXPECT_EQ(write.failure.key, "AutoExit");
}

}  // namespace
}  // namespace bootdeck::settings
