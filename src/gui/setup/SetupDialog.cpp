#include "gui/setup/SetupDialog.h"

#include <QKeyEvent>
#include <QShowEvent>

#include "core/editor/ConfirmedEditors.h"
#include "core/settings/Preferences.h"
#include "core/settings/ProfileMessages.h"
#include "core/settings/SettingsKeys.h"
#include "core/use/DosboxLivePair.h"
#include "gui/layouts/AboutDialog.h"

namespace bootdeck {

namespace {

const QChar kLineFeed(10);

void Select(const std::array<QRadioButton*, 2>& options, int element) {
  options[element]->setChecked(true);
}

}  // namespace

SetupDialog::SetupDialog(QWidget* mainWindow, const Platform& platform, ProfileStore& profile,
                         const DosInfo& dos)
    : QDialog(mainWindow), platform_(platform), profile_(profile), dos_(dos) {
  controls_ = BuildSetupDialogLayout(this);
  connect(controls_.okButton, &QPushButton::clicked, this, &SetupDialog::OnOk);
  connect(controls_.defaultButton, &QPushButton::clicked, this, &SetupDialog::OnDefault);
  connect(controls_.cancelButton, &QPushButton::clicked, this, &QDialog::reject);
  connect(controls_.helpButton, &QPushButton::clicked, this, &SetupDialog::OnHelp);
  connect(controls_.multiconfigButton, &QPushButton::clicked, this, &SetupDialog::OnMultiConfig);
}

void SetupDialog::Load() {
  if (parentWidget() != nullptr) CentreOver(this, parentWidget());
  FillDefaultConfigList();
  SelectDefaultConfig(settings::Preferences(profile_).Preset());
  // A failed read ends the load step: the controls after it, and the MultiConfig button,
  // keep the state the layout gave them.
  const bool loaded = LoadPreferenceControls();
  editorAsLoaded_ = controls_.editorField->text();
  if (!loaded) return;
  // DOSBox has no boot menu of CONFIG.SYS: a machine that boots in it has none to build.
  controls_.multiconfigButton->setVisible(dos_.dosVersion >= 6 &&
                                          !MultiConfigRefusal(platform_.machine));
}

void SetupDialog::FillDefaultConfigList() {
  controls_.defaultConfigList->clear();
  defaultConfigs_ = ReadDefaultConfigList(profile_);
  controls_.defaultConfigList->addItem(settings::kNoneEntry);
  controls_.defaultConfigList->addItems(defaultConfigs_.descriptions);
}

void SetupDialog::SelectDefaultConfig(int16_t presetNumber) {
  controls_.defaultConfigList->setCurrentIndex(defaultConfigs_.EntryOf(presetNumber));
}

bool SetupDialog::LoadPreferenceControls() {
  settings::Preferences preferences(profile_);
  const settings::PreferenceRead<QString> editor = preferences.Editor();
  if (!editor) return ShowReadFailure(editor.failure);
  controls_.editorField->setText(*editor);

  const settings::PreferenceRead<int16_t> editorArgs = preferences.EditorArgs();
  if (!editorArgs) return ShowReadFailure(editorArgs.failure);
  Select(controls_.editorArgumentOptions, *editorArgs == 1 ? 0 : 1);

  // Option 0 is Yes in both frames.
  const settings::PreferenceRead<bool> confirm = preferences.ConfirmAsTheSetupDialogShowsIt();
  if (!confirm) return ShowReadFailure(confirm.failure);
  Select(controls_.confirmationOptions, *confirm ? 0 : 1);

  const settings::PreferenceRead<bool> autoExit = preferences.AutoExit();
  if (!autoExit) return ShowReadFailure(autoExit.failure);
  Select(controls_.automaticExitOptions, *autoExit ? 0 : 1);

  // Option 0 is DblClick.
  const settings::PreferenceRead<FileSelectMode> fileSelect = preferences.FileSelect();
  if (!fileSelect) return ShowReadFailure(fileSelect.failure);
  Select(controls_.fileSelectionOptions, *fileSelect == FileSelectMode::kClick ? 0 : 1);
  return true;
}

bool SetupDialog::ShowReadFailure(const SettingsFailure& failure) {
  settings::ReportSettingsFailure(platform_.ui, failure, settings::FailureWording::kGet);
  return false;
}

DefaultConfigSelection SetupDialog::Selection() const {
  DefaultConfigSelection selection;
  selection.presetNumbers = defaultConfigs_.presetNumbers;
  selection.selectedEntry = controls_.defaultConfigList->currentIndex();
  return selection;
}

int16_t SetupDialog::SelectedPreset() const {
  const int entry = controls_.defaultConfigList->currentIndex();
  const QVector<int16_t>& numbers = defaultConfigs_.presetNumbers;
  return entry >= 0 && entry < numbers.size() ? numbers.at(entry) : settings::kManualPreset;
}

QString SetupDialog::HelpText() {
  const QString paragraphs[] = {
      tr("Default Config:    The default boot-up configuration for your DOS MultiConfig setup."),
      tr("File Editor:          The editor you will use to modify your Autoexec/Config"
         " configurations."),
      tr("Editor Arguments:  1 or 2. Simply specifies whether you can edit both your "
         " Autoexec and Config setups simultaneously."),
      tr("Confirmation:      Set 'Yes' if you want to confirm changes."),
      tr("Automatic Exit:    Set 'Yes' if you want to Restart your system upon "
         "selecting 'Use'."),
      tr("Ok:          Saves all settings and returns you to the main window."),
      tr("Cancel:   Aborts all changes and returns you to the main window."),
      tr("Default:   Sets all settings back to their 'safe' values."),
      tr("DOS MultiConfig: Creates an MSDOS 6.X or Novell DOS 7 multiconfiguration "
         "startup menu."),
      tr("Help:      These instructions."),
  };
  QString text;
  for (const QString& paragraph : paragraphs) text += paragraph + kLineFeed + kLineFeed;
  return text;
}

// Frame sizes are known only once the window is shown, so the placement is made again here.
void SetupDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (parentWidget() != nullptr) CentreOver(this, parentWidget());
}

// The dialog has no default button: Enter in the Editor field, the list or an option presses
// nothing (Qt would press the first button, DOS MultiConfig, which rewrites the menu files and
// preset 11). A button that has the focus takes Enter itself before it reaches the dialog.
void SetupDialog::keyPressEvent(QKeyEvent* event) {
  if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
      event->accept();
      return;
    }
  }
  QDialog::keyPressEvent(event);
}

void SetupDialog::OnOk() {
  using settings::NumberForm;
  using settings::PreferenceWrite;
  settings::Preferences preferences(profile_);
  const auto written = [this](const PreferenceWrite& write) {
    if (!write) {
      settings::ReportSettingsFailure(platform_.ui, write.failure,
                                      settings::FailureWording::kWrite);
    }
    return static_cast<bool>(write);
  };
  // The keys after a failed one are not written.
  const bool editorWritten = written(preferences.WriteEditor(controls_.editorField->text()));
  if (editorWritten &&
      written(preferences.WriteEditorArgs(controls_.editorArgumentOptions[0]->isChecked() ? 1 : 2,
                                          NumberForm::kPlain)) &&
      written(preferences.WritePreset(SelectedPreset(), NumberForm::kPlain)) &&
      written(preferences.WriteConfirm(controls_.confirmationOptions[0]->isChecked())) &&
      written(preferences.WriteAutoExit(controls_.automaticExitOptions[0]->isChecked()))) {
    written(preferences.WriteFileSelect(controls_.fileSelectionOptions[0]->isChecked()
                                            ? FileSelectMode::kClick
                                            : FileSelectMode::kDrag));
  }
  if (editorWritten) ConfirmTypedEditor();
  accept();
}

// A command the user typed here is the user's own: Edit may run it without asking. What is
// confirmed is the value as Edit will read it back (blanks and quotes taken off, cut at the
// longest path), and only when the user typed it, not when it merely still stands there.
void SetupDialog::ConfirmTypedEditor() {
  const QString typed = controls_.editorField->text();
  if (typed == editorAsLoaded_) return;
  const settings::PreferenceRead<QString> stored = settings::Preferences(profile_).Editor();
  if (!stored) return;
  // Whatever changed the file since the write is not what the user typed.
  if (typed.contains(*stored)) ConfirmEditor(platform_.machine, *stored);
}

void SetupDialog::OnDefault() {
  controls_.defaultConfigList->setCurrentIndex(0);
  controls_.editorField->setText(settings::kEditor.defaultValue);
  Select(controls_.editorArgumentOptions, 0);
  Select(controls_.confirmationOptions, 0);
  Select(controls_.automaticExitOptions, 1);
}

void SetupDialog::OnHelp() {
  platform_.ui.MsgBox(HelpText(), BoxStyle::kQuestion, tr("Help"));
}

void SetupDialog::OnMultiConfig() {
  RunMultiConfigCommand(dos_, Selection(), profile_, platform_.machine, platform_.ui,
                        platform_.system);
}

}  // namespace bootdeck
