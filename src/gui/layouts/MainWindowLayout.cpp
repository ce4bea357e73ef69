#include "gui/layouts/MainWindowLayout.h"

#include <QCoreApplication>
#include <QShortcut>

#include "gui/layouts/ClassicLook.h"
#include "gui/layouts/Icons.h"
#include "gui/layouts/LayoutBuilder.h"

namespace bootdeck {

using layout::Add;
using layout::AddButton;
using layout::AddFrame;
using layout::AddLabel;
using layout::AddPanel;

namespace {

void BuildFileBrowser(MainWindowControls& c, QWidget* window, const DosFiles& files) {
  c.fileListFrame = AddFrame(window, "Frame3D2",
                             QCoreApplication::translate("MainWindowLayout", "Configuration Files"),
                             {120, 120, 2775, 3015});
  c.fileTypeFrame = AddFrame(window, "Frame3D1",
                             QCoreApplication::translate("MainWindowLayout", "List Files of Type"),
                             {120, 3240, 2775, 735});
  c.drivePathFrame =
      AddFrame(window, "Frame3D3", QCoreApplication::translate("MainWindowLayout", "Drive / Path"),
               {120, 4080, 2775, 2055});
  c.fileList = Add<FileListBox>(c.fileListFrame, "File1", {120, 360, 2535, 2565}, files);
  c.filterField = layout::AddTextBox(c.fileTypeFrame, "Filter", {120, 360, 2535, 285});
  c.directoryList = Add<DirListBox>(c.drivePathFrame, "Dir1", {120, 360, 2535, 1155}, files);
  c.driveList = Add<DriveListBox>(c.drivePathFrame, "Drive1", {120, 1560, 2535, 315}, files);
  // Each list is called by the caption of its frame, the only caption beside it.
  c.fileList->setAccessibleName(c.fileListFrame->title());
  c.filterField->setAccessibleName(c.fileTypeFrame->title());
  // The directory list by its word of "Drive / Path": a screen reader calls the drive list by
  // the frame's caption in any case, and the two must not sound the same.
  c.directoryList->setAccessibleName(QCoreApplication::translate("MainWindowLayout", "Path"));
  c.driveList->setAccessibleName(c.drivePathFrame->title());
}

void BuildPresetGroup(MainWindowControls& c, QWidget* window) {
  c.presetFrame =
      AddFrame(window, "Frame3D4", QCoreApplication::translate("MainWindowLayout", "Presets"),
               {3000, 120, 6135, 3015});
  QWidget* group = c.presetFrame;

  struct Element {
    const char* caption;
    int left;
    int top;
    int width;
  };
  static constexpr Element kElements[12] = {
      {QT_TRANSLATE_NOOP("MainWindowLayout", "Ma&nual"), 4080, 2160, 975},
      {QT_TRANSLATE_NOOP("MainWindowLayout", "Preset &1"), 240, 360, 1815},
      {QT_TRANSLATE_NOOP("MainWindowLayout", "Preset &2"), 240, 720, 1815},
      {QT_TRANSLATE_NOOP("MainWindowLayout", "Preset &3"), 240, 1080, 1815},
      {QT_TRANSLATE_NOOP("MainWindowLayout", "Preset &4"), 2160, 360, 1815},
      {QT_TRANSLATE_NOOP("MainWindowLayout", "Preset &5"), 2160, 720, 1815},
      {QT_TRANSLATE_NOOP("MainWindowLayout", "Preset &6"), 2160, 1080, 1815},
      {QT_TRANSLATE_NOOP("MainWindowLayout", "Preset &7"), 4080, 360, 1815},
      {QT_TRANSLATE_NOOP("MainWindowLayout", "Preset &8"), 4080, 720, 1815},
      {QT_TRANSLATE_NOOP("MainWindowLayout", "Preset &9"), 4080, 1080, 1815},
      {QT_TRANSLATE_NOOP("MainWindowLayout", "Preset 1&0"), 4080, 1440, 1815},
      {QT_TRANSLATE_NOOP("MainWindowLayout", "DOS &MultiConfig"), 4080, 1800, 1815},
  };
  // The elements share their frame with other controls; the group, with the element
  // numbers as ids, keeps exactly one of them selected.
  c.presetButtonGroup = new QButtonGroup(window);
  c.presetButtonGroup->setObjectName(QStringLiteral("Option3D1"));
  for (int i = 0; i < 12; ++i) {
    const Element& e = kElements[i];
    c.presetButtons[i] = layout::AddOption(
        group, QStringLiteral("Option3D1_%1").arg(i),
        QCoreApplication::translate("MainWindowLayout", e.caption), {e.left, e.top, e.width, 255});
    c.presetButtonGroup->addButton(c.presetButtons[i], i);
  }
  c.presetButtons[11]->hide();

  c.autoexecCaption =
      AddLabel(group, "AutoLabel", QCoreApplication::translate("MainWindowLayout", "Autoexec:"),
               {120, 1440, 975, 255});
  c.autoexecField = AddPanel(group, "Autoexec", QString(), {1080, 1440, 2895, 255});
  c.configCaption =
      AddLabel(group, "ConfigLabel", QCoreApplication::translate("MainWindowLayout", "Config:"),
               {120, 1800, 735, 255});
  c.configField = AddPanel(group, "Config", QString(), {1080, 1800, 2895, 255});
  c.descriptionsCaption =
      AddLabel(group, "DescLabel", QCoreApplication::translate("MainWindowLayout", "Descriptions"),
               {120, 2160, 1215, 255});
  c.labelField = AddPanel(group, "Label", QString(), {1320, 2160, 1695, 255});
  c.labelEntry = layout::AddTextBox(group, "LabelEntry", {1320, 2160, 1815, 285});
  c.labelEntry->hide();
  c.setBox =
      layout::AddCheck(group, "setBox", QCoreApplication::translate("MainWindowLayout", "Se&t"),
                       {3360, 2160, 615, 255});
  c.presetList = Add<QComboBox>(group, "Presets", {120, 2520, 3855, 300});
  QPalette grey = c.presetList->palette();
  grey.setColor(QPalette::Base, kLightGrey);
  grey.setColor(QPalette::Button, kLightGrey);
  c.presetList->setPalette(grey);
  c.descriptionEntry = layout::AddTextBox(group, "DescriptionEntry", {120, 2520, 3615, 285});
  c.descriptionEntry->hide();

  layout::LabelControl(c.autoexecCaption, c.autoexecField);
  layout::LabelControl(c.configCaption, c.configField);
  layout::LabelControl(c.descriptionsCaption, c.presetList);
  // The entry boxes and the label panel are told by what they hold.
  c.labelField->setEmptyName(QCoreApplication::translate("MainWindowLayout", "Label"));
  c.labelEntry->setAccessibleName(QCoreApplication::translate("MainWindowLayout", "Label"));
  c.descriptionEntry->setAccessibleName(
      QCoreApplication::translate("MainWindowLayout", "Description"));
  // The boot menus have room for 30 characters of a description, the window for 43: said
  // where the description is typed, as a tip, so that the layout stays as it is.
  const QString menuRoom = QCoreApplication::translate(
      "MainWindowLayout",
      "Up to 43 characters; the DOS boot menus that Setup builds show the first 30.");
  c.descriptionEntry->setToolTip(menuRoom);
  c.descriptionEntry->setAccessibleDescription(menuRoom);
}

void BuildCommandButtons(MainWindowControls& c, QWidget* window) {
  auto button = [window](const char* name, const char* caption, int left, int top) {
    QPushButton* made =
        AddButton(window, name, QCoreApplication::translate("MainWindowLayout", caption),
                  {left, top, 1215, 375});
    // Enter presses the focused button, as the space bar does; Qt does so only in dialogs.
    made->setAutoDefault(true);
    return made;
  };
  c.editButton = button("editButton", QT_TRANSLATE_NOOP("MainWindowLayout", "&Edit"), 3600, 3360);
  c.saveAsButton =
      button("saveAsButton", QT_TRANSLATE_NOOP("MainWindowLayout", "&Save &As"), 3600, 3840);
  c.deleteButton =
      button("deleteButton", QT_TRANSLATE_NOOP("MainWindowLayout", "&Delete"), 3600, 4320);
  c.clearButton =
      button("clearButton", QT_TRANSLATE_NOOP("MainWindowLayout", "C&lear"), 5520, 3360);
  c.setupButton =
      button("setupButton", QT_TRANSLATE_NOOP("MainWindowLayout", "&Setup"), 5520, 3840);
  c.aboutButton =
      button("aboutButton", QT_TRANSLATE_NOOP("MainWindowLayout", "A&bout"), 5520, 4320);
  c.useButton = button("useButton", QT_TRANSLATE_NOOP("MainWindowLayout", "&Use"), 7440, 3360);
  c.exitButton =
      button("exitButton", QT_TRANSLATE_NOOP("MainWindowLayout", "E&xit Win"), 7440, 3840);
  c.closeButton =
      button("closeButton", QT_TRANSLATE_NOOP("MainWindowLayout", "&Close"), 7440, 4320);
  c.helpButton = button("helpButton", QT_TRANSLATE_NOOP("MainWindowLayout", "&Help"), 7440, 4920);
  c.exitButton->hide();

  // "&Save &As" marks two access keys; Qt takes only the first "&" (S, shared with Setup),
  // so the second (A, or that of the translation) is bound here.
  const QString saveAsCaption = c.saveAsButton->text();
  const qsizetype secondKey = saveAsCaption.indexOf(u'&', saveAsCaption.indexOf(u'&') + 1);
  c.saveAsShortcut = new QShortcut(
      secondKey < 0 ? QKeySequence() : QKeySequence::mnemonic(saveAsCaption.mid(secondKey)),
      c.saveAsButton);
  c.saveAsShortcut->setObjectName(QStringLiteral("saveAsShortcut"));
  QPushButton* saveAs = c.saveAsButton;
  QObject::connect(c.saveAsShortcut, &QShortcut::activated, saveAs, [saveAs] {
    if (saveAs->isVisible() && saveAs->isEnabled()) saveAs->animateClick();
  });
}

void BuildBottomRow(MainWindowControls& c, QWidget* window, const QPixmap& icon) {
  c.logoBox = AddPanel(window, "logoBox",
                       QCoreApplication::translate("MainWindowLayout", "Bootdeck Version 3.0"),
                       {3600, 4800, 3135, 1335});
  c.logoBox->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  c.logoBox->setFont(LogoFont());
  QPalette dark = c.logoBox->palette();
  dark.setColor(QPalette::WindowText, kDarkGrey);
  c.logoBox->setPalette(dark);
  c.logoPicture = layout::AddPicture(c.logoBox, "Picture1", icon, {1200, 720, 495, 495});
  c.logoPicture->setAccessibleName(QCoreApplication::translate("MainWindowLayout", "Bootdeck"));

  c.statusPanel = AddPanel(window, "Status", QString(), {120, 6240, 4455, 255});
  c.infoPanel = AddPanel(window, "Info", QString(), {4680, 6240, 4455, 255});
  c.statusPanel->setEmptyName(QCoreApplication::translate("MainWindowLayout", "Status"));
  c.infoPanel->setEmptyName(QCoreApplication::translate("MainWindowLayout", "File information"));
  // The drag marker and its helper are plain labels and stay hidden.
  c.dragMarker = Add<QLabel>(window, "Label1", {1920, 480, 855, 255});
  c.dragMarker->setText(QStringLiteral("Label1"));
  c.dragMarker->hide();
  c.noDragIconLabel = Add<QLabel>(window, "Label2", {2160, 720, 615, 255});
  c.noDragIconLabel->setText(QStringLiteral("Label2"));
  c.noDragIconLabel->hide();
}

}  // namespace

MainWindowControls BuildMainWindowLayout(QWidget* window, const DosFiles& files) {
  MainWindowControls c;
  window->setObjectName(QCoreApplication::translate("MainWindowLayout", "Bootdeck"));
  // The window's icon and the logo's picture are one image, read from its XPM text once.
  const QPixmap icon = ApplicationIcon();
  SetFixedWindow(window, 9270, 6660, QStringLiteral("Bootdeck"), QIcon(icon), MinimizeButton::kYes);
  BuildFileBrowser(c, window, files);
  BuildPresetGroup(c, window);
  BuildCommandButtons(c, window);
  BuildBottomRow(c, window, icon);

  const auto& o = c.presetButtons;
  layout::ChainTabOrder({o[1],          o[2],           o[3],
                         o[4],          o[5],           o[6],
                         o[7],          o[8],           o[9],
                         o[10],         o[11],          o[0],
                         c.setBox,      c.labelEntry,   c.descriptionEntry,
                         c.editButton,  c.saveAsButton, c.deleteButton,
                         c.clearButton, c.setupButton,  c.useButton,
                         c.closeButton, c.exitButton,   c.helpButton,
                         c.aboutButton, c.filterField,  c.directoryList,
                         c.driveList,   c.fileList,     c.presetList});
  ApplyClassicLook(window);
  return c;
}

}  // namespace bootdeck
