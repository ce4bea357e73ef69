#include "mainwindow/MainWindow.h"

namespace bootdeck {
void MainWindow::OnPresetButtonClick(int) {}
void MainWindow::OnSetBoxClick() {}
void MainWindow::OnPresetListPick(int) {}
void MainWindow::SelectElement(int) {}
void MainWindow::StorePreset(int16_t) {}
void MainWindow::LoadButtonCaption(int16_t) {}
QString MainWindow::PresetListDescription(int16_t) { return {}; }
void MainWindow::LoadPreset(int16_t) {}
bool MainWindow::CheckPresetFile(const QString&) { return true; }
void MainWindow::FillPresetList() {}
void MainWindow::SyncPresetList() {}
bool MainWindow::ListShowsCurrentPreset() { return true; }
void MainWindow::UpdatePresetListEntry() {}
void MainWindow::SelectStartupPreset() {}
void MainWindow::MakeBackupPreset(int16_t) {}
void MainWindow::ClearOperation() {}
}  // namespace bootdeck
