#include "mainwindow/MainWindow.h"

namespace bootdeck {
void MainWindow::OnDriveChange(const QString&) {}
void MainWindow::OnDirChange(const QString&) {}
void MainWindow::OnFilterChange(const QString&) {}
void MainWindow::OnFileClick() {}
void MainWindow::OnFileDoubleClick() {}
bool MainWindow::AcceptanceCheck() { return false; }
void MainWindow::PatternAssignment() {}
void MainWindow::AssignToField(Panel3D*) {}
QString MainWindow::SelectedFilePath() const { return {}; }
QString MainWindow::FileInfoText(const QString&) const { return {}; }
void MainWindow::RefreshFileList() {}
}  // namespace bootdeck
