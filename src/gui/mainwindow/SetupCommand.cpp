#include "core/settings/Preferences.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/setup/SetupDialog.h"

namespace bootdeck {

// Preferences pass to and from the dialog only through the settings file: the current
// preset goes in before it opens, and everything is read back once it has closed.
void MainWindow::OnSetup() {
  settings::Preferences(profile_).WritePreset(presets_.currentPreset(),
                                              settings::NumberForm::kLeadingBlank);
  {
    SetupDialog dialog(this, platform_, profile_, dos_);
    dialog.Load();
    forms_.ShowModal(dialog);
  }
  LoadPreferences();
  presets_.SelectStartupPreset();
  c_.statusPanel->setCaption(QString());
}

}  // namespace bootdeck
