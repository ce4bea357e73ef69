#include "mainwindow/MainWindow.h"

namespace bootdeck {
void MainWindow::Load() {}
void MainWindow::CentreOnScreen() {}
void MainWindow::LoadPreferences() {}
int16_t MainWindow::DetectOperatingSystem() { return 0; }
void MainWindow::UnloadStep() {}
void MainWindow::ShowDirectoryFailure(int, const QString&) {}
}  // namespace bootdeck
