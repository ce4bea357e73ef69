#include "core/settings/Preferences.h"

#include "core/settings/SettingsKeys.h"

namespace bootdeck::settings {

namespace {

bool Is(const QString& stored, const QString& value) {
  return QString::compare(stored, value, Qt::CaseInsensitive) == 0;
}

QString YesOrNo(bool on) {
  return on ? kYes : kNo;
}

QString InForm(int16_t number, NumberForm form) {
  return form == NumberForm::kLeadingBlank ? MainWindowNumber(number) : QString::number(number);
}

}  // namespace

bool Preferences::ParseConfirm(const QString& stored) {
  return !Is(stored, kNo);
}

bool Preferences::ParseConfirmAsTheSetupDialogShowsIt(const QString& stored) {
  return Is(stored, kYes);
}

bool Preferences::ParseAutoExit(const QString& stored) {
  return Is(stored, kYes);
}

FileSelectMode Preferences::ParseFileSelect(const QString& stored) {
  return Is(stored, kClick) ? FileSelectMode::kClick : FileSelectMode::kDrag;
}

std::optional<int16_t> Preferences::ParseEditorArgs(int16_t stored) {
  if (stored == 0) return std::nullopt;
  return stored;
}

template <typename T, typename Parse>
PreferenceRead<T> Preferences::ReadText(const TextKey& key, Parse parse) {
  const TextRead read = profile_.Read(kPreferences, key);
  if (!read) return {std::nullopt, read.failure};
  return {parse(read.value), read.failure};
}

PreferenceRead<bool> Preferences::Confirm() {
  return ReadText<bool>(kConfirm, &ParseConfirm);
}

PreferenceRead<bool> Preferences::ConfirmAsTheSetupDialogShowsIt() {
  return ReadText<bool>(kConfirm, &ParseConfirmAsTheSetupDialogShowsIt);
}

PreferenceRead<bool> Preferences::AutoExit() {
  return ReadText<bool>(kAutoExit, &ParseAutoExit);
}

PreferenceRead<FileSelectMode> Preferences::FileSelect() {
  return ReadText<FileSelectMode>(kFileSelect, &ParseFileSelect);
}

PreferenceRead<QString> Preferences::Editor() {
  return ReadText<QString>(kEditor, [](const QString& stored) { return stored; });
}

PreferenceRead<int16_t> Preferences::EditorArgs() {
  const NumberRead read = profile_.Read(kPreferences, kEditorArgs);
  return {ParseEditorArgs(read.value), read.failure};
}

PreferenceRead<QString> Preferences::DefaultPath() {
  return ReadText<QString>(kDefaultPath, [](const QString& stored) { return stored; });
}

PreferenceRead<QString> Preferences::DefaultFilter() {
  return ReadText<QString>(kDefaultFilter, [](const QString& stored) { return stored; });
}

int16_t Preferences::Preset() {
  return profile_.Read(kPreferences, kPreset).value;
}

PreferenceWrite Preferences::Write(const QString& key, const QString& value) {
  return profile_.Write(kPreferences, key, value);
}

PreferenceWrite Preferences::WriteConfirm(bool on) {
  return Write(kConfirm.name, YesOrNo(on));
}

PreferenceWrite Preferences::WriteAutoExit(bool on) {
  return Write(kAutoExit.name, YesOrNo(on));
}

PreferenceWrite Preferences::WriteFileSelect(FileSelectMode mode) {
  return Write(kFileSelect.name, mode == FileSelectMode::kClick ? kClick : kDrag);
}

PreferenceWrite Preferences::WriteEditor(const QString& command) {
  return Write(kEditor.name, command);
}

PreferenceWrite Preferences::WriteEditorArgs(int16_t count, NumberForm form) {
  return Write(kEditorArgs.name, InForm(count, form));
}

PreferenceWrite Preferences::WritePreset(int16_t number, NumberForm form) {
  return Write(kPreset.name, InForm(number, form));
}

PreferenceWrite Preferences::WriteDefaultPath(const QString& path) {
  return Write(kDefaultPath.name, path);
}

PreferenceWrite Preferences::WriteDefaultFilter(const QString& filter) {
  return Write(kDefaultFilter.name, filter);
}

}  // namespace bootdeck::settings
