#include "mainwindow/MainWindow.h"

namespace bootdeck {
void MainWindow::OnSetup() {}
}  // namespace bootdeck
