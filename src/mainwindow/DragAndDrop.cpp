#include "mainwindow/MainWindow.h"

namespace bootdeck {
void MainWindow::OnFileMouseDown(Qt::MouseButton, const QPoint&) {}
void MainWindow::StartDrag(const QPoint&) {}
void MainWindow::DragMovedTo(const QPoint&) {}
void MainWindow::DropAt(const QPoint&) {}
void MainWindow::EndDrag() {}
QWidget* MainWindow::DragTargetAt(const QPoint&) const { return nullptr; }
void MainWindow::DragEnter(QWidget*) {}
void MainWindow::DragLeave(QWidget*) {}
}  // namespace bootdeck
