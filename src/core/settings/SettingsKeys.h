#pragma once

#include <QString>
#include <cstdint>

// Every section, key, default, maximum length and reserved value of the settings file.
namespace bootdeck::settings {

inline const QString kFileName = QStringLiteral("Bootdeck.Ini");
inline const QString kPreferences = QStringLiteral("Preferences");

// [Preferences]
inline const QString kDefaultPath = QStringLiteral("DefaultPath");
inline const QString kDefaultFilter = QStringLiteral("DefaultFilter");
inline const QString kEditor = QStringLiteral("Editor");
inline const QString kEditorArgs = QStringLiteral("EditorArgs");
inline const QString kPreset = QStringLiteral("Preset");
inline const QString kConfirm = QStringLiteral("Confirm");
inline const QString kAutoExit = QStringLiteral("AutoExit");
inline const QString kFileSelect = QStringLiteral("FileSelect");

inline const QString kDefaultPathDefault = QStringLiteral("C:\\");
inline const QString kDefaultFilterDefault = QStringLiteral("auto*.*;con*.*;*.bat;*.sys");
inline const QString kEditorDefault = QStringLiteral("NotePad.Exe");
constexpr int16_t kEditorArgsDefault = 1;
constexpr int16_t kPresetDefault = 0;
inline const QString kConfirmDefault = QStringLiteral("Yes");
inline const QString kAutoExitDefault = QStringLiteral("No");
inline const QString kFileSelectDefault = QStringLiteral("Drag");

constexpr int16_t kPathMaxLength = 55;  // DefaultPath, DefaultFilter, Editor, preset paths
constexpr int16_t kYesNoMaxLength = 3;  // Confirm, AutoExit
constexpr int16_t kFileSelectMaxLength = 5;

inline const QString kYes = QStringLiteral("Yes");
inline const QString kNo = QStringLiteral("No");
inline const QString kDrag = QStringLiteral("Drag");
inline const QString kClick = QStringLiteral("Click");

// [Button n]
inline const QString kLabel = QStringLiteral("Label");
inline const QString kAutoexec = QStringLiteral("Autoexec");
inline const QString kConfig = QStringLiteral("Config");
inline const QString kDescription = QStringLiteral("Description");

constexpr int16_t kLabelMaxLength = 20;
constexpr int16_t kDescriptionMaxLength = 43;
constexpr int16_t kGeneratorDescriptionMaxLength = 30;

constexpr int16_t kManualPreset = 0;
constexpr int16_t kFirstPreset = 1;
constexpr int16_t kLastUserPreset = 10;
constexpr int16_t kMultiConfigPreset = 11;
constexpr int16_t kBackupPreset = 1;

// Reserved values.
inline const QString kNoFile = QStringLiteral("(None)");
inline const QString kDeleted = QStringLiteral("(Deleted)");
inline const QString kNotDefined = QStringLiteral("NotDefined");
inline const QString kNoneEntry = QStringLiteral("(None)");  // first entry of preset lists

// The backup preset of the first start.
inline const QString kBackupLabel = QStringLiteral("&1 - BD Backup");
inline const QString kBackupAutoexec = QStringLiteral("c:\\AutoExec.BD$");
inline const QString kBackupConfig = QStringLiteral("c:\\Config.BD$");
inline const QString kBackupDescriptionPrefix = QStringLiteral("BD Backup Dated: ");

// The MultiConfig preset.
inline const QString kMultiConfigLabel = QStringLiteral("DOS &MultiConfig");
inline const QString kMultiConfigDescriptionPrefix = QStringLiteral("MultiConfiguration Setup: ");

// "Button 3".
QString PresetSection(int presetNumber);
// "Preset &3" for 1 to 9, "Preset 10" and "Preset 11".
QString DefaultPresetLabel(int presetNumber);
// The placeholder rule: a field or path beginning with "(" names no file.
bool IsPlaceholder(const QString& fieldText);
// " 3" for 0 or more, "-3" for negative numbers: the main window's number form.
QString MainWindowNumber(int number);

}  // namespace bootdeck::settings
