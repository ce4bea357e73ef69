#pragma once

#include <gtest/gtest.h>

#include <QRadioButton>
#include <memory>

#include "gui/mainwindow/MainWindow.h"
#include "support/TempMachine.h"

namespace bootdeck::testing {

// The controls of a main window, found by their object names (those of the layout tables),
// as a user's tools find them; a control that is missing fails the test.
MainWindowControls FindControls(const QWidget& window);

// A main window on a temporary machine, with the scripted user and system. Each test puts
// the files and the settings it starts from, then calls Start().
class MainWindowTest : public ::testing::Test {
 protected:
  explicit MainWindowTest(DriveCKind driveC = DriveCKind::kFolder) : tm(driveC) {}
  // Plausible live start-up files, so the first start can make its backup.
  void PutLiveFiles() {
    tm.Put("C:\\AUTOEXEC.BAT", "@ECHO OFF\r\nPATH C:\\DOS\r\n");
    tm.Put("C:\\CONFIG.SYS", "FILES=30\r\n");
  }
  MainWindow& Start() {
    window = std::make_unique<MainWindow>(tm.platform(), tm.ui);
    window->Load();
    return *window;
  }
  // Closes the window, which runs the unload step.
  void Close() { window->close(); }

  MainWindowControls c() const { return FindControls(*window); }
  QRadioButton* Element(int n) const { return c().presetButtons.at(n); }
  // The preset whose button is selected (-1 for none).
  int SelectedPreset() const { return c().presetButtonGroup->checkedId(); }
  bool InSetMode() const { return c().setBox->isChecked(); }
  // Selects a file of File1 by name, as a click on it would (without the click event).
  void SelectFile(const QString& name) const;
  // Clicks a file of File1 with the mouse.
  void ClickFile(const QString& name) const;
  QStringList PresetEntries() const;

  TempMachine tm;
  std::unique_ptr<MainWindow> window;
};

}  // namespace bootdeck::testing
