#pragma once

#include <QDialog>
#include <QVector>

#include "core/interfaces/Platform.h"
#include "core/menus/DefaultConfigList.h"
#include "core/menus/MultiConfigCommand.h"
#include "core/menus/PresetFiles.h"
#include "core/settings/ProfileStore.h"
#include "gui/layouts/SetupDialogLayout.h"

namespace bootdeck {

// "Bootdeck - Setup": edits [Preferences] and carries the DOS MultiConfig command. Nothing
// is written but by Ok (and the MultiConfig command); every opening reads the file afresh.
class SetupDialog : public QDialog {
  Q_OBJECT
 public:
  SetupDialog(QWidget* mainWindow, const Platform& platform, ProfileStore& profile,
              const DosInfo& dos);

  // The load step: placement, the Default Config list and its map, the preferences shown
  // by the dialog's own reading rules, the MultiConfig button by DosVersion.
  void Load();
  const SetupDialogControls& controls() const { return controls_; }
  // The Default Config list's map and current selection, saved or not.
  DefaultConfigSelection Selection() const;
  // The help text, each paragraph followed by two line feeds.
  static QString HelpText();

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void OnOk();
  // Records the Editor command as confirmed on this host when the user changed the field.
  void ConfirmTypedEditor();
  void OnDefault();
  void OnHelp();
  void OnMultiConfig();
  // The Default Config list: "(None)", then presets 1 to 10 that have a description.
  void FillDefaultConfigList();
  // The first entry mapped to presetNumber, else "(None)".
  void SelectDefaultConfig(int16_t presetNumber);
  // Editor to FileSelect; false after the first failed read, which it has reported.
  bool LoadPreferenceControls();
  // The preset number of the selected entry (0 for "(None)").
  int16_t SelectedPreset() const;
  // Shows "Could not get : Preferences:<key>"; always false, so a step can return it.
  bool ShowReadFailure(const SettingsFailure& failure);

  const Platform& platform_;
  ProfileStore& profile_;
  const DosInfo& dos_;
  SetupDialogControls controls_;
  DefaultConfigList defaultConfigs_;
  // The Editor field as the load step left it: an Ok that keeps it confirms nothing.
  QString editorAsLoaded_;
};

}  // namespace bootdeck
