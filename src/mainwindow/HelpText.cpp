#include "mainwindow/MainWindow.h"

namespace bootdeck {
QString MainWindow::HelpText() {
  return {};
}
void MainWindow::OnHelp() {}
void MainWindow::OnAbout() {}
}  // namespace bootdeck
