#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "core/settings/ProfileStore.h"

namespace bootdeck {

// How a file moves from the file list into a configuration field: dragged, or double-clicked.
enum class FileSelectMode { kDrag, kClick };

namespace settings {

// One preference as read: its value, or nothing when the key cannot be read (a text key that
// reads empty, EditorArgs reading 0). failure names it either way, for the caller's message:
// each window reports a failed read in its own words (ProfileMessages.h).
template <typename T>
struct PreferenceRead {
  std::optional<T> value;
  SettingsFailure failure;

  explicit operator bool() const { return value.has_value(); }
  const T& operator*() const { return *value; }
  const T* operator->() const { return &*value; }
};

// One preference written, or not; failure names it for the caller's message.
using PreferenceWrite = EntryWrite;

// How a number goes into the file. The main window writes " 3" (a blank before a number of 0
// or more), the Setup dialog "3"; both read back as the same number.
enum class NumberForm { kLeadingBlank, kPlain };

// The [Preferences] of the settings file, typed: every reader and writer of a preference (the
// main window, the Setup dialog, the commands, the menus) goes through here, each key by its
// row of SettingsKeys and each value by the one parser below. An absent key reads as its
// default.
class Preferences {
 public:
  explicit Preferences(ProfileStore& profile) : profile_(profile) {}

  // Whether Use, Exit Win and Delete ask before they overwrite or delete: on for anything but
  // "No", so that a value mistyped by hand keeps the questions. The main window and the use
  // command read it so.
  PreferenceRead<bool> Confirm();
  // The Setup dialog shows Confirm as Yes only for "Yes" itself and as No for anything else;
  // Ok then stores the "No" the dialog showed. The same stored value can so be on in the
  // window and No in the dialog: that is the dialog's own reading, kept apart here.
  PreferenceRead<bool> ConfirmAsTheSetupDialogShowsIt();
  // Whether Use restarts the machine at once: only for "Yes".
  PreferenceRead<bool> AutoExit();
  // Click mode only for "Click", Drag mode for anything else.
  PreferenceRead<FileSelectMode> FileSelect();
  // The editor command, as stored.
  PreferenceRead<QString> Editor();
  // How many of a preset's files Edit opens, as stored: 1 one, more both. The Setup dialog
  // shows 1 as one file and any other number as two; 0 (or a text that is no number) cannot
  // be read.
  PreferenceRead<int16_t> EditorArgs();
  // The folder the file browser shows at start, and where the menus are written.
  PreferenceRead<QString> DefaultPath();
  // The patterns of the file list.
  PreferenceRead<QString> DefaultFilter();
  // The preset selected at start and the Default Config of the menus: the number as stored,
  // 0 when absent or unreadable, which every reader takes as "none".
  int16_t Preset();

  PreferenceWrite WriteConfirm(bool on);
  PreferenceWrite WriteAutoExit(bool on);
  PreferenceWrite WriteFileSelect(FileSelectMode mode);
  PreferenceWrite WriteEditor(const QString& command);
  PreferenceWrite WriteEditorArgs(int16_t count, NumberForm form);
  PreferenceWrite WritePreset(int16_t number, NumberForm form);
  PreferenceWrite WriteDefaultPath(const QString& path);
  PreferenceWrite WriteDefaultFilter(const QString& filter);

  // The parsers, one per value, of a text as the profile layer delivers it (surrounding
  // blanks taken off, cut to the key's maximum length); case never counts.
  static bool ParseConfirm(const QString& stored);
  static bool ParseConfirmAsTheSetupDialogShowsIt(const QString& stored);
  static bool ParseAutoExit(const QString& stored);
  static FileSelectMode ParseFileSelect(const QString& stored);
  static std::optional<int16_t> ParseEditorArgs(int16_t stored);

 private:
  template <typename T, typename Parse>
  PreferenceRead<T> ReadText(const TextKey& key, Parse parse);
  PreferenceWrite Write(const QString& key, const QString& value);

  ProfileStore& profile_;
};

}  // namespace settings
}  // namespace bootdeck
