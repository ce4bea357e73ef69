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

// Every control of the Setup dialog. Each carries its name of the layout tables as its
// objectName (given in parentheses where it differs from the member's name); the elements of
// an option pair are that name with "_0" and "_1".
struct SetupDialogControls {
  QGroupBox* preferencesFrame = nullptr;      // (Frame3D1) "Preferences"
  QLabel* defaultConfigCaption = nullptr;     // (Label3) "Default Config:"
  QComboBox* defaultConfigList = nullptr;     // (Presets)
  QLabel* editorCaption = nullptr;            // (Label1) "File Editor:"
  QLineEdit* editorField = nullptr;           // (Editor)
  QGroupBox* editorArgumentsFrame = nullptr;  // (Frame3D2) "Editor Arguments"
  QGroupBox* confirmationFrame = nullptr;     // (Frame3D3) "Confirmation"
  QGroupBox* automaticExitFrame = nullptr;    // (Frame3D4) "Automatic Exit"
  QGroupBox* fileSelectionFrame = nullptr;    // (Frame3D5) "File Selection"
  Panel3D* logoBox = nullptr;
  QLabel* logoPicture = nullptr;  // (Picture2)
  // Element 0 is the first of each pair as the layout places it.
  std::array<QRadioButton*, 2> editorArgumentOptions{};  // (Option3D1) "&1", "2"
  std::array<QRadioButton*, 2> confirmationOptions{};    // (Option3D2) "Yes", "&No"
  std::array<QRadioButton*, 2> automaticExitOptions{};   // (Option3D3) "&Yes", "No"
  std::array<QRadioButton*, 2> fileSelectionOptions{};   // (Option3D4) "DblClick", "Dra&g"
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
