#include "gui/mainwindow/MainWindowFixture.h"

#include <QListWidgetItem>
#include <QTest>

namespace bootdeck::testing {

namespace {

QListWidgetItem* ItemNamed(const FileListBox* list, const QString& name) {
  const auto items = list->findItems(name, Qt::MatchFixedString);
  return items.isEmpty() ? nullptr : items.first();
}

template <typename T>
T* Named(const QObject& parent, const char* name) {
  T* found = parent.findChild<T*>(QString::fromLatin1(name));
  EXPECT_NE(found, nullptr) << name;
  return found;
}

}  // namespace

MainWindowControls FindControls(const QWidget& window) {
  MainWindowControls c;
  c.fileListFrame = Named<QGroupBox>(window, "Frame3D2");
  c.fileTypeFrame = Named<QGroupBox>(window, "Frame3D1");
  c.drivePathFrame = Named<QGroupBox>(window, "Frame3D3");
  c.presetFrame = Named<QGroupBox>(window, "Frame3D4");
  c.logoBox = Named<Panel3D>(window, "logoBox");
  c.logoPicture = Named<QLabel>(window, "Picture1");
  c.fileList = Named<FileListBox>(window, "File1");
  c.filterField = Named<QLineEdit>(window, "Filter");
  c.directoryList = Named<DirListBox>(window, "Dir1");
  c.driveList = Named<DriveListBox>(window, "Drive1");
  for (size_t i = 0; i < c.presetButtons.size(); ++i) {
    c.presetButtons[i] =
        Named<QRadioButton>(window, QStringLiteral("Option3D1_%1").arg(i).toLatin1().constData());
  }
  c.presetButtonGroup = Named<QButtonGroup>(window, "Option3D1");
  c.autoexecCaption = Named<QLabel>(window, "AutoLabel");
  c.autoexecField = Named<Panel3D>(window, "Autoexec");
  c.configCaption = Named<QLabel>(window, "ConfigLabel");
  c.configField = Named<Panel3D>(window, "Config");
  c.descriptionsCaption = Named<QLabel>(window, "DescLabel");
  c.labelField = Named<Panel3D>(window, "Label");
  c.labelEntry = Named<QLineEdit>(window, "LabelEntry");
  c.setBox = Named<QCheckBox>(window, "setBox");
  c.presetList = Named<QComboBox>(window, "Presets");
  c.descriptionEntry = Named<QLineEdit>(window, "DescriptionEntry");
  c.editButton = Named<QPushButton>(window, "editButton");
  c.saveAsButton = Named<QPushButton>(window, "saveAsButton");
  c.deleteButton = Named<QPushButton>(window, "deleteButton");
  c.clearButton = Named<QPushButton>(window, "clearButton");
  c.setupButton = Named<QPushButton>(window, "setupButton");
  c.aboutButton = Named<QPushButton>(window, "aboutButton");
  c.useButton = Named<QPushButton>(window, "useButton");
  c.exitButton = Named<QPushButton>(window, "exitButton");
  c.closeButton = Named<QPushButton>(window, "closeButton");
  c.helpButton = Named<QPushButton>(window, "helpButton");
  c.saveAsShortcut = Named<QShortcut>(window, "saveAsShortcut");
  c.statusPanel = Named<Panel3D>(window, "Status");
  c.infoPanel = Named<Panel3D>(window, "Info");
  c.dragMarker = Named<QLabel>(window, "Label1");
  c.noDragIconLabel = Named<QLabel>(window, "Label2");
  return c;
}

void MainWindowTest::SelectFile(const QString& name) const {
  QListWidgetItem* item = ItemNamed(c().fileList, name);
  ASSERT_NE(item, nullptr) << name.toStdString();
  c().fileList->setCurrentItem(item);
}

void MainWindowTest::ClickFile(const QString& name) const {
  QListWidgetItem* item = ItemNamed(c().fileList, name);
  ASSERT_NE(item, nullptr) << name.toStdString();
  QTest::mouseClick(c().fileList->viewport(), Qt::LeftButton, {},
                    c().fileList->visualItemRect(item).center());
}

QStringList MainWindowTest::PresetEntries() const {
  QStringList entries;
  for (int i = 0; i < c().presetList->count(); ++i) entries.append(c().presetList->itemText(i));
  return entries;
}

}  // namespace bootdeck::testing
