#include "layouts/MainWindowLayout.h"

namespace bootdeck {

namespace {
template <typename T, typename... Args>
T* Make(QWidget* parent, const char* name, Args&&... args) {
  auto* w = new T(std::forward<Args>(args)..., parent);
  w->setObjectName(QString::fromLatin1(name));
  return w;
}
}  // namespace

MainWindowControls BuildMainWindowLayout(QWidget* window, const DosFiles& files) {
  MainWindowControls c;
  c.Frame3D1 = Make<QGroupBox>(window, "Frame3D1");
  c.Frame3D2 = Make<QGroupBox>(window, "Frame3D2");
  c.Frame3D3 = Make<QGroupBox>(window, "Frame3D3");
  c.Frame3D4 = Make<QGroupBox>(window, "Frame3D4");
  c.logoBox = Make<Panel3D>(window, "logoBox");
  c.Picture1 = Make<QLabel>(c.logoBox, "Picture1");
  c.File1 = new FileListBox(files, c.Frame3D2);
  c.File1->setObjectName("File1");
  c.Filter = Make<QLineEdit>(c.Frame3D1, "Filter");
  c.Dir1 = new DirListBox(files, c.Frame3D3);
  c.Dir1->setObjectName("Dir1");
  c.Drive1 = new DriveListBox(files, c.Frame3D3);
  c.Drive1->setObjectName("Drive1");
  for (int i = 0; i < 12; ++i) {
    c.Option3D1[i] = new QRadioButton(c.Frame3D4);
    c.Option3D1[i]->setObjectName(QStringLiteral("Option3D1_%1").arg(i));
  }
  c.AutoLabel = Make<QLabel>(c.Frame3D4, "AutoLabel");
  c.Autoexec = Make<Panel3D>(c.Frame3D4, "Autoexec");
  c.ConfigLabel = Make<QLabel>(c.Frame3D4, "ConfigLabel");
  c.Config = Make<Panel3D>(c.Frame3D4, "Config");
  c.DescLabel = Make<QLabel>(c.Frame3D4, "DescLabel");
  c.Label = Make<Panel3D>(c.Frame3D4, "Label");
  c.LabelEntry = Make<QLineEdit>(c.Frame3D4, "LabelEntry");
  c.setBox = Make<QCheckBox>(c.Frame3D4, "setBox");
  c.Presets = Make<QComboBox>(c.Frame3D4, "Presets");
  c.DescriptionEntry = Make<QLineEdit>(c.Frame3D4, "DescriptionEntry");
  c.editButton = Make<QPushButton>(window, "editButton");
  c.saveAsButton = Make<QPushButton>(window, "saveAsButton");
  c.deleteButton = Make<QPushButton>(window, "deleteButton");
  c.clearButton = Make<QPushButton>(window, "clearButton");
  c.setupButton = Make<QPushButton>(window, "setupButton");
  c.aboutButton = Make<QPushButton>(window, "aboutButton");
  c.useButton = Make<QPushButton>(window, "useButton");
  c.exitButton = Make<QPushButton>(window, "exitButton");
  c.closeButton = Make<QPushButton>(window, "closeButton");
  c.helpButton = Make<QPushButton>(window, "helpButton");
  c.Status = Make<Panel3D>(window, "Status");
  c.Info = Make<Panel3D>(window, "Info");
  c.Label1 = Make<QLabel>(window, "Label1");
  c.Label2 = Make<QLabel>(window, "Label2");
  c.Option3D1[11]->hide();
  c.LabelEntry->hide();
  c.DescriptionEntry->hide();
  c.exitButton->hide();
  c.Label1->hide();
  c.Label2->hide();
  return c;
}

}  // namespace bootdeck
