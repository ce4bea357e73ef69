#pragma once

#include <QString>
#include <cstdint>

// Every section, key row (name, default, maximum length) and reserved value of the settings
// file.
namespace bootdeck::settings {

inline const QString kFileName = QStringLiteral("Bootdeck.Ini");
inline const QString kPreferences = QStringLiteral("Preferences");

// A text key in one row: its name, the value a reader gets while the key is absent, and the
// most characters a reader keeps of it.
struct TextKey {
  QString name;
  QString defaultValue;
  int16_t maxLength;

  // The same key for a reader that needs another default: a preset's own label, or
  // "NotDefined" where an absent key must not pass for a value.
  TextKey WithDefault(const QString& value) const { return {name, value, maxLength}; }
};

// A number key in one row: its name and the value a reader gets while the key is absent.
struct NumberKey {
  QString name;
  int16_t defaultValue;
};

// Reserved values.
inline const QString kNoFile = QStringLiteral("(None)");
inline const QString kDeleted = QStringLiteral("(Deleted)");
inline const QString kNotDefined = QStringLiteral("NotDefined");
inline const QString kNoneEntry = QStringLiteral("(None)");  // first entry of preset lists

inline const QString kYes = QStringLiteral("Yes");
inline const QString kNo = QStringLiteral("No");
inline const QString kDrag = QStringLiteral("Drag");
inline const QString kClick = QStringLiteral("Click");

// A full DOS path or an editor command.
constexpr int16_t kPathMaxLength = 55;

// [Preferences]
inline const TextKey kDefaultPath{QStringLiteral("DefaultPath"), QStringLiteral("C:\\"),
                                  kPathMaxLength};
inline const TextKey kDefaultFilter{QStringLiteral("DefaultFilter"),
                                    QStringLiteral("auto*.*;con*.*;*.bat;*.sys"), kPathMaxLength};
inline const TextKey kEditor{QStringLiteral("Editor"), QStringLiteral("NotePad.Exe"),
                             kPathMaxLength};
inline const NumberKey kEditorArgs{QStringLiteral("EditorArgs"), 1};
inline const NumberKey kPreset{QStringLiteral("Preset"), 0};
inline const TextKey kConfirm{QStringLiteral("Confirm"), kYes, 3};
inline const TextKey kAutoExit{QStringLiteral("AutoExit"), kNo, 3};
inline const TextKey kFileSelect{QStringLiteral("FileSelect"), kDrag, 5};

// [Button n]. A label read for a caption defaults to the preset's own (DefaultPresetLabel).
inline const TextKey kLabel{QStringLiteral("Label"), QString(), 20};
inline const TextKey kAutoexec{QStringLiteral("Autoexec"), kNoFile, kPathMaxLength};
inline const TextKey kConfig{QStringLiteral("Config"), kNoFile, kPathMaxLength};
inline const TextKey kDescription{QStringLiteral("Description"), QString(), 43};
// On a Windows 9x machine: whether a Use of the preset makes the machine start Windows ("1")
// or stop at the DOS prompt ("0"), as BootGUI= of MSDOS.SYS says it; absent, MSDOS.SYS stays.
inline const TextKey kBootGui{QStringLiteral("BootGUI"), QString(), 1};
// The description as the generators read it: cut to fit a menu line, "NotDefined" while
// absent.
inline const TextKey kMenuDescription{kDescription.name, kNotDefined, 30};

constexpr int16_t kManualPreset = 0;
constexpr int16_t kFirstPreset = 1;
constexpr int16_t kLastUserPreset = 10;
constexpr int16_t kMultiConfigPreset = 11;
constexpr int16_t kBackupPreset = 1;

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
// A label as the window shows it: each "&" access marker taken out, "&&" as one "&" (a
// last lone "&" stays). The commands print labels this way.
QString LabelAsShown(const QString& label);
// The placeholder rule: a field or path beginning with "(" names no file.
bool IsPlaceholder(const QString& fieldText);
// " 3" for 0 or more, "-3" for negative numbers: the main window's number form.
QString MainWindowNumber(int number);

}  // namespace bootdeck::settings
