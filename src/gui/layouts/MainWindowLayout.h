#pragma once

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <array>

#include "core/dos/DosFiles.h"
#include "gui/controls/DirListBox.h"
#include "gui/controls/DriveListBox.h"
#include "gui/controls/FileListBox.h"
#include "gui/layouts/ThreeDControls.h"

namespace bootdeck {

// Every control of the main window, named as in its layout table (each also carries that
// name as objectName; the elements of Option3D1 are "Option3D1_0" to "Option3D1_11").
struct MainWindowControls {
  QGroupBox* Frame3D1 = nullptr;  // "List Files of Type"
  QGroupBox* Frame3D2 = nullptr;  // "Configuration Files"
  QGroupBox* Frame3D3 = nullptr;  // "Drive / Path"
  QGroupBox* Frame3D4 = nullptr;  // "Presets"
  Panel3D* logoBox = nullptr;
  QLabel* Picture1 = nullptr;

  FileListBox* File1 = nullptr;
  QLineEdit* Filter = nullptr;
  DirListBox* Dir1 = nullptr;
  DriveListBox* Drive1 = nullptr;

  std::array<QRadioButton*, 12> Option3D1{};
  // Keeps one element selected; the ids are the element numbers.
  QButtonGroup* Option3D1Group = nullptr;
  QLabel* AutoLabel = nullptr;
  Panel3D* Autoexec = nullptr;
  QLabel* ConfigLabel = nullptr;
  Panel3D* Config = nullptr;
  QLabel* DescLabel = nullptr;
  Panel3D* Label = nullptr;
  QLineEdit* LabelEntry = nullptr;
  QCheckBox* setBox = nullptr;
  QComboBox* Presets = nullptr;
  QLineEdit* DescriptionEntry = nullptr;

  QPushButton* editButton = nullptr;
  QPushButton* saveAsButton = nullptr;
  QPushButton* deleteButton = nullptr;
  QPushButton* clearButton = nullptr;
  QPushButton* setupButton = nullptr;
  QPushButton* aboutButton = nullptr;
  QPushButton* useButton = nullptr;
  QPushButton* exitButton = nullptr;
  QPushButton* closeButton = nullptr;
  QPushButton* helpButton = nullptr;
  // Alt+A: the second access key of "&Save &As", which Qt does not take from the caption.
  QShortcut* saveAsShortcut = nullptr;

  Panel3D* Status = nullptr;
  Panel3D* Info = nullptr;
  QLabel* Label1 = nullptr;  // the hidden drag marker
  QLabel* Label2 = nullptr;  // hidden; its empty drag icon restores the plain outline
};

// Builds the controls of the main window inside window (client area 9270 by 6660 twips,
// fixed size, light grey, the application icon, caption "Bootdeck") in their tab order, with
// the classic look.
MainWindowControls BuildMainWindowLayout(QWidget* window, const DosFiles& files);

}  // namespace bootdeck
