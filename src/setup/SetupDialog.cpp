#include "setup/SetupDialog.h"

namespace bootdeck {
SetupDialog::SetupDialog(QWidget* mainWindow, const Platform& platform, ProfileStore& profile,
                         const DosInfo& dos)
    : QDialog(mainWindow), platform_(platform), profile_(profile), dos_(dos) {
  controls_ = BuildSetupDialogLayout(this);
}
void SetupDialog::Load() {}
DefaultConfigSelection SetupDialog::Selection() const { return {}; }
QString SetupDialog::HelpText() { return QString(); }
void SetupDialog::showEvent(QShowEvent* event) { QDialog::showEvent(event); }
void SetupDialog::OnOk() {}
void SetupDialog::OnDefault() {}
void SetupDialog::OnHelp() {}
void SetupDialog::OnMultiConfig() {}
QString SetupDialog::GetPresetDescription(int16_t) { return QString(); }
bool SetupDialog::ShowReadFailure(const QString&) { return false; }
}  // namespace bootdeck
