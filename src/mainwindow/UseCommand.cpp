#include "mainwindow/MainWindow.h"

namespace bootdeck {
void MainWindow::OnUse() {}
bool MainWindow::CheckUsable(const QString&, bool&) { return true; }
bool MainWindow::CopyOverLiveFile(const QString&, const QString&) { return true; }
void MainWindow::OnExitWin() {}
void MainWindow::RequestRestart() {}
}  // namespace bootdeck
