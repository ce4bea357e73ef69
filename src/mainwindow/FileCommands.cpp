#include "mainwindow/MainWindow.h"

namespace bootdeck {
void MainWindow::OnEdit() {}
void MainWindow::OnSaveAs() {}
void MainWindow::OnDelete() {}
bool MainWindow::DeleteOneFile(const QString&) {
  return false;
}
void MainWindow::OnClear() {}
}  // namespace bootdeck
