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

// Every control of the main window. Each carries its name of the layout tables as its
// objectName (given in parentheses where it differs from the member's name), which tests
// and the accessibility tree find it by; the preset buttons are "Option3D1_0" to
// "Option3D1_11".
struct MainWindowControls {
  QGroupBox* fileListFrame = nullptr;   // (Frame3D2) "Configuration Files"
  QGroupBox* fileTypeFrame = nullptr;   // (Frame3D1) "List Files of Type"
  QGroupBox* drivePathFrame = nullptr;  // (Frame3D3) "Drive / Path"
  QGroupBox* presetFrame = nullptr;     // (Frame3D4) "Presets"
  Panel3D* logoBox = nullptr;
  QLabel* logoPicture = nullptr;  // (Picture1)

  FileListBox* fileList = nullptr;      // (File1)
  QLineEdit* filterField = nullptr;     // (Filter)
  DirListBox* directoryList = nullptr;  // (Dir1)
  DriveListBox* driveList = nullptr;    // (Drive1)

  // Element 0 is Manual, 1 to 10 the user's presets, 11 DOS MultiConfig.
  std::array<QRadioButton*, 12> presetButtons{};
  // Keeps one element selected; the ids are the element numbers.
  QButtonGroup* presetButtonGroup = nullptr;  // (Option3D1)
  QLabel* autoexecCaption = nullptr;          // (AutoLabel) "Autoexec:"
  Panel3D* autoexecField = nullptr;           // (Autoexec)
  QLabel* configCaption = nullptr;            // (ConfigLabel) "Config:"
  Panel3D* configField = nullptr;             // (Config)
  QLabel* descriptionsCaption = nullptr;      // (DescLabel) "Descriptions"
  Panel3D* labelField = nullptr;              // (Label) the current preset's label
  QLineEdit* labelEntry = nullptr;            // (LabelEntry) shown over labelField in Set mode
  QCheckBox* setBox = nullptr;
  QComboBox* presetList = nullptr;        // (Presets) the descriptions
  QLineEdit* descriptionEntry = nullptr;  // (DescriptionEntry) over presetList in Set mode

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
  QShortcut* saveAsShortcut = nullptr;  // (saveAsShortcut)

  Panel3D* statusPanel = nullptr;     // (Status)
  Panel3D* infoPanel = nullptr;       // (Info)
  QLabel* dragMarker = nullptr;       // (Label1) hidden
  QLabel* noDragIconLabel = nullptr;  // (Label2) hidden; its empty drag icon restores the
                                      // plain outline
};

// Builds the controls of the main window inside window (client area 9270 by 6660 twips,
// fixed size, light grey, the application icon, caption "Bootdeck") in their tab order, with
// the classic look.
MainWindowControls BuildMainWindowLayout(QWidget* window, const DosFiles& files);

}  // namespace bootdeck
