#pragma once

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "gui/layouts/ThreeDControls.h"

namespace bootdeck {

// Every control of the Setup dialog, named as in its layout table; the elements of the
// option arrays are "Option3D1_0", "Option3D1_1" and so on.
struct SetupDialogControls {
  QGroupBox* Frame3D1 = nullptr;  // "Preferences"
  QLabel* Label3 = nullptr;
  QComboBox* Presets = nullptr;
  QLabel* Label1 = nullptr;
  QLineEdit* Editor = nullptr;
  QGroupBox* Frame3D2 = nullptr;  // "Editor Arguments"
  QGroupBox* Frame3D3 = nullptr;  // "Confirmation"
  QGroupBox* Frame3D4 = nullptr;  // "Automatic Exit"
  QGroupBox* Frame3D5 = nullptr;  // "File Selection"
  Panel3D* logoBox = nullptr;
  QLabel* Picture2 = nullptr;
  std::array<QRadioButton*, 2> Option3D1{};
  std::array<QRadioButton*, 2> Option3D2{};
  std::array<QRadioButton*, 2> Option3D3{};
  std::array<QRadioButton*, 2> Option3D4{};
  QPushButton* multiconfigButton = nullptr;
  QPushButton* okButton = nullptr;
  QPushButton* cancelButton = nullptr;
  QPushButton* defaultButton = nullptr;
  QPushButton* helpButton = nullptr;
};

// Builds the controls inside the dialog (client area 6045 by 4080 twips, fixed size, light
// grey, caption "Bootdeck - Setup", the command icon) in their tab order.
SetupDialogControls BuildSetupDialogLayout(QWidget* dialog);

}  // namespace bootdeck
