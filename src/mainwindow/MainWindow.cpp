#include "mainwindow/MainWindow.h"

#include <QCloseEvent>

namespace bootdeck {

MainWindow::MainWindow(const Platform& platform)
    : platform_(platform), profile_(platform.profile, platform.ui), presetMap_(12, 0) {
  setObjectName(QStringLiteral("Bootdeck"));
  c_ = BuildMainWindowLayout(this, platform.files);
  ConnectEvents();
}

void MainWindow::ConnectEvents() {}
void MainWindow::closeEvent(QCloseEvent* event) { QWidget::closeEvent(event); }
void MainWindow::changeEvent(QEvent* event) { QWidget::changeEvent(event); }
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  return QWidget::eventFilter(watched, event);
}

}  // namespace bootdeck
