#include "layouts/AboutDialog.h"

namespace bootdeck {
AboutDialog::AboutDialog(QWidget* mainWindow) : QDialog(mainWindow) {}
void AboutDialog::showEvent(QShowEvent* event) { QDialog::showEvent(event); }
void CentreOver(QWidget*, const QWidget*) {}
}  // namespace bootdeck
