#include "gui/layouts/SetupDialogLayout.h"

#include <QCoreApplication>

#include "gui/layouts/ClassicLook.h"
#include "gui/layouts/Icons.h"
#include "gui/layouts/LayoutBuilder.h"

namespace bootdeck {

using layout::AddButton;
using layout::AddFrame;
using layout::AddLabel;

namespace {

// One small frame with its two-element option array. Buttons of one frame are siblings and
// exclude each other by themselves.
std::array<QRadioButton*, 2> AddOptionPair(QGroupBox* frame, const char* array,
                                           const char* caption0, int width0, const char* caption1,
                                           int left1, int width1) {
  const QString name = QString::fromLatin1(array);
  return {layout::AddOption(frame, name + "_0",
                            QCoreApplication::translate("SetupDialogLayout", caption0),
                            {120, 360, width0, 255}),
          layout::AddOption(frame, name + "_1",
                            QCoreApplication::translate("SetupDialogLayout", caption1),
                            {left1, 360, width1, 255})};
}

}  // namespace

SetupDialogControls BuildSetupDialogLayout(QWidget* dialog) {
  SetupDialogControls c;
  dialog->setObjectName(QStringLiteral("Setup3D"));
  SetFixedWindow(dialog, 6045, 4080,
                 QCoreApplication::translate("SetupDialogLayout", "Bootdeck - Setup"),
                 QIcon(CommandIcon()), MinimizeButton::kNo);

  c.preferencesFrame =
      AddFrame(dialog, "Frame3D1", QCoreApplication::translate("SetupDialogLayout", "Preferences"),
               {120, 120, 5775, 3855});
  QWidget* f = c.preferencesFrame;
  c.defaultConfigCaption =
      AddLabel(f, "Label3", QCoreApplication::translate("SetupDialogLayout", "Default Config:"),
               {240, 390, 1335, 255});
  c.defaultConfigList = layout::Add<QComboBox>(f, "Presets", {1680, 360, 3855, 300});
  QPalette grey = c.defaultConfigList->palette();
  grey.setColor(QPalette::Base, kLightGrey);
  grey.setColor(QPalette::Button, kLightGrey);
  c.defaultConfigList->setPalette(grey);
  c.editorCaption =
      AddLabel(f, "Label1", QCoreApplication::translate("SetupDialogLayout", "File Editor:"),
               {240, 750, 975, 255});
  c.editorField = layout::AddTextBox(f, "Editor", {1680, 720, 3855, 285});
  layout::LabelControl(c.defaultConfigCaption, c.defaultConfigList);
  layout::LabelControl(c.editorCaption, c.editorField);

  c.editorArgumentsFrame =
      AddFrame(f, "Frame3D2", QCoreApplication::translate("SetupDialogLayout", "Editor Arguments"),
               {240, 1200, 1695, 735});
  c.confirmationFrame =
      AddFrame(f, "Frame3D3", QCoreApplication::translate("SetupDialogLayout", "Confirmation"),
               {240, 2040, 1695, 735});
  c.automaticExitFrame =
      AddFrame(f, "Frame3D4", QCoreApplication::translate("SetupDialogLayout", "Automatic Exit"),
               {240, 2880, 1695, 735});
  c.fileSelectionFrame =
      AddFrame(f, "Frame3D5", QCoreApplication::translate("SetupDialogLayout", "File Selection"),
               {2040, 1200, 2175, 735});
  c.editorArgumentOptions =
      AddOptionPair(c.editorArgumentsFrame, "Option3D1", "&1", 615, "2", 1080, 495);
  c.confirmationOptions =
      AddOptionPair(c.confirmationFrame, "Option3D2", QT_TRANSLATE_NOOP("SetupDialogLayout", "Yes"),
                    615, QT_TRANSLATE_NOOP("SetupDialogLayout", "&No"), 1080, 495);
  c.automaticExitOptions = AddOptionPair(c.automaticExitFrame, "Option3D3",
                                         QT_TRANSLATE_NOOP("SetupDialogLayout", "&Yes"), 615,
                                         QT_TRANSLATE_NOOP("SetupDialogLayout", "No"), 1080, 495);
  c.fileSelectionOptions = AddOptionPair(
      c.fileSelectionFrame, "Option3D4", QT_TRANSLATE_NOOP("SetupDialogLayout", "DblClick"), 1095,
      QT_TRANSLATE_NOOP("SetupDialogLayout", "Dra&g"), 1320, 735);

  // Like the main window's logo, but the caption keeps the dialog's font.
  c.logoBox = layout::AddPanel(
      f, "logoBox", QCoreApplication::translate("SetupDialogLayout", "Bootdeck Version 3.0"),
      {2040, 2040, 2175, 1095});
  c.logoBox->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  QPalette dark = c.logoBox->palette();
  dark.setColor(QPalette::WindowText, kDarkGrey);
  c.logoBox->setPalette(dark);
  c.logoPicture =
      layout::AddPicture(c.logoBox, "Picture2", ApplicationIcon(), {840, 480, 495, 495});
  c.logoPicture->setAccessibleName(QCoreApplication::translate("SetupDialogLayout", "Bootdeck"));

  c.multiconfigButton = AddButton(
      f, "multiconfigButton", QCoreApplication::translate("SetupDialogLayout", "DOS &MultiConfig"),
      {2040, 3240, 2175, 375});
  c.okButton = AddButton(f, "okButton", QCoreApplication::translate("SetupDialogLayout", "&Ok"),
                         {4320, 1320, 1215, 375});
  c.cancelButton =
      AddButton(f, "cancelButton", QCoreApplication::translate("SetupDialogLayout", "&Cancel"),
                {4320, 1800, 1215, 375});
  c.defaultButton =
      AddButton(f, "defaultButton", QCoreApplication::translate("SetupDialogLayout", "&Default"),
                {4320, 2400, 1215, 375});
  c.helpButton =
      AddButton(f, "helpButton", QCoreApplication::translate("SetupDialogLayout", "&Help"),
                {4320, 3240, 1215, 375});

  layout::ChainTabOrder(
      {c.defaultConfigList, c.editorField, c.editorArgumentOptions[0], c.editorArgumentOptions[1],
       c.confirmationOptions[0], c.confirmationOptions[1], c.automaticExitOptions[0],
       c.automaticExitOptions[1], c.fileSelectionOptions[0], c.fileSelectionOptions[1],
       c.multiconfigButton, c.okButton, c.defaultButton, c.cancelButton, c.helpButton});
  ApplyClassicLook(dialog);
  return c;
}

}  // namespace bootdeck
