#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QMessageBox>
#include <QProxyStyle>
#include <QSignalSpy>
#include <QStyle>

#include "gui/layouts/ClassicLook.h"
#include "gui/layouts/LayoutTable.h"
#include "gui/layouts/MainWindowLayout.h"
#include "support/TempMachine.h"

namespace bootdeck {
namespace {

// The Qt style a control is drawn with, seen through the program's wrapper of it.
QString StyleName(const QStyle* style) {
  if (const auto* wrapper = qobject_cast<const QProxyStyle*>(style)) {
    return wrapper->baseStyle()->name();
  }
  return style->name();
}

using testing::LayoutRow;

class MainWindowLayout : public ::testing::Test {
 protected:
  void SetUp() override { c = BuildMainWindowLayout(&window, machine.files()); }

  testing::TempMachine machine;
  QWidget window;
  MainWindowControls c;
};

constexpr const char* kPanel = "bootdeck::Panel3D";
constexpr const char* kFrame = "QGroupBox";
constexpr const char* kOption = "QRadioButton";
constexpr const char* kButton = "QPushButton";

const LayoutRow kMainWindow[] = {
    {"Frame3D2", kFrame, "Bootdeck", 120, 120, 2775, 3015, "Configuration Files", true},
    {"Frame3D1", kFrame, "Bootdeck", 120, 3240, 2775, 735, "List Files of Type", true},
    {"Frame3D3", kFrame, "Bootdeck", 120, 4080, 2775, 2055, "Drive / Path", true},
    {"Frame3D4", kFrame, "Bootdeck", 3000, 120, 6135, 3015, "Presets", true},
    {"logoBox", kPanel, "Bootdeck", 3600, 4800, 3135, 1335, "Bootdeck Version 3.0", true},
    {"File1", "bootdeck::FileListBox", "Frame3D2", 120, 360, 2535, 2565, "", true},
    {"Filter", "QLineEdit", "Frame3D1", 120, 360, 2535, 285, "", true},
    {"Dir1", "bootdeck::DirListBox", "Frame3D3", 120, 360, 2535, 1155, "", true},
    {"Drive1", "bootdeck::DriveListBox", "Frame3D3", 120, 1560, 2535, 315, "", true},
    {"Option3D1_0", kOption, "Frame3D4", 4080, 2160, 975, 255, "Ma&nual", true},
    {"Option3D1_1", kOption, "Frame3D4", 240, 360, 1815, 255, "Preset &1", true},
    {"Option3D1_2", kOption, "Frame3D4", 240, 720, 1815, 255, "Preset &2", true},
    {"Option3D1_3", kOption, "Frame3D4", 240, 1080, 1815, 255, "Preset &3", true},
    {"Option3D1_4", kOption, "Frame3D4", 2160, 360, 1815, 255, "Preset &4", true},
    {"Option3D1_5", kOption, "Frame3D4", 2160, 720, 1815, 255, "Preset &5", true},
    {"Option3D1_6", kOption, "Frame3D4", 2160, 1080, 1815, 255, "Preset &6", true},
    {"Option3D1_7", kOption, "Frame3D4", 4080, 360, 1815, 255, "Preset &7", true},
    {"Option3D1_8", kOption, "Frame3D4", 4080, 720, 1815, 255, "Preset &8", true},
    {"Option3D1_9", kOption, "Frame3D4", 4080, 1080, 1815, 255, "Preset &9", true},
    {"Option3D1_10", kOption, "Frame3D4", 4080, 1440, 1815, 255, "Preset 1&0", true},
    {"Option3D1_11", kOption, "Frame3D4", 4080, 1800, 1815, 255, "DOS &MultiConfig", false},
    {"AutoLabel", "QLabel", "Frame3D4", 120, 1440, 975, 255, "Autoexec:", true},
    {"Autoexec", kPanel, "Frame3D4", 1080, 1440, 2895, 255, "", true},
    {"ConfigLabel", "QLabel", "Frame3D4", 120, 1800, 735, 255, "Config:", true},
    {"Config", kPanel, "Frame3D4", 1080, 1800, 2895, 255, "", true},
    {"DescLabel", "QLabel", "Frame3D4", 120, 2160, 1215, 255, "Descriptions", true},
    {"Label", kPanel, "Frame3D4", 1320, 2160, 1695, 255, "", true},
    {"LabelEntry", "QLineEdit", "Frame3D4", 1320, 2160, 1815, 285, "", false},
    {"setBox", "QCheckBox", "Frame3D4", 3360, 2160, 615, 255, "Se&t", true},
    {"Presets", "QComboBox", "Frame3D4", 120, 2520, 3855, 300, "", true},
    {"DescriptionEntry", "QLineEdit", "Frame3D4", 120, 2520, 3615, 285, "", false},
    {"editButton", kButton, "Bootdeck", 3600, 3360, 1215, 375, "&Edit", true},
    {"saveAsButton", kButton, "Bootdeck", 3600, 3840, 1215, 375, "&Save &As", true},
    {"deleteButton", kButton, "Bootdeck", 3600, 4320, 1215, 375, "&Delete", true},
    {"clearButton", kButton, "Bootdeck", 5520, 3360, 1215, 375, "C&lear", true},
    {"setupButton", kButton, "Bootdeck", 5520, 3840, 1215, 375, "&Setup", true},
    {"aboutButton", kButton, "Bootdeck", 5520, 4320, 1215, 375, "A&bout", true},
    {"useButton", kButton, "Bootdeck", 7440, 3360, 1215, 375, "&Use", true},
    {"exitButton", kButton, "Bootdeck", 7440, 3840, 1215, 375, "E&xit Win", false},
    {"closeButton", kButton, "Bootdeck", 7440, 4320, 1215, 375, "&Close", true},
    {"helpButton", kButton, "Bootdeck", 7440, 4920, 1215, 375, "&Help", true},
    {"Picture1", "QLabel", "logoBox", 1200, 720, 495, 495, "", true},
    {"Status", kPanel, "Bootdeck", 120, 6240, 4455, 255, "", true},
    {"Info", kPanel, "Bootdeck", 4680, 6240, 4455, 255, "", true},
    {"Label1", "QLabel", "Bootdeck", 1920, 480, 855, 255, "Label1", false},
    {"Label2", "QLabel", "Bootdeck", 2160, 720, 615, 255, "Label2", false},
};

TEST_F(MainWindowLayout, EveryControlAsInTheTable) {
  for (const LayoutRow& row : kMainWindow) testing::ExpectLayout(&window, row);
  // The table is complete: no other control of those kinds was made.
  qsizetype controls = 0;
  for (QWidget* w : window.findChildren<QWidget*>()) {
    if (w->inherits("QAbstractButton") || w->inherits("QGroupBox") || w->inherits("QLabel") ||
        w->inherits("QLineEdit") || w->inherits("QComboBox") || w->inherits("QListWidget")) {
      if (w->parentWidget() == &window || w->parentWidget()->inherits("QGroupBox") ||
          w->parentWidget()->inherits("bootdeck::Panel3D")) {
        ++controls;
      }
    }
  }
  EXPECT_EQ(controls, std::size(kMainWindow));
  for (int i = 0; i < 12; ++i) EXPECT_EQ(c.presetButtonGroup->id(c.presetButtons[i]), i);
  EXPECT_TRUE(c.presetButtonGroup->exclusive());
  EXPECT_FALSE(c.presetList->isEditable());
  EXPECT_FALSE(c.setBox->isChecked());
  EXPECT_FALSE(c.logoPicture->pixmap().isNull());
}

TEST_F(MainWindowLayout, WindowIsFixedLightGreyWithTheApplicationIcon) {
  EXPECT_EQ(window.objectName(), "Bootdeck");
  EXPECT_EQ(window.windowTitle(), "Bootdeck");
  EXPECT_EQ(window.size(), QSize(618, 444));
  EXPECT_EQ(window.minimumSize(), window.maximumSize());
  EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_FALSE(window.windowIcon().isNull());
  EXPECT_EQ(window.palette().color(QPalette::Window), kLightGrey);
  EXPECT_EQ(StyleName(window.style()), "windows");
  EXPECT_EQ(StyleName(c.presetList->style()), "windows");
}

// The program gives the whole application the look before its first window is made; a
// window built then skips restyling its controls and must still look the same throughout.
class ApplicationLook : public ::testing::Test {
 protected:
  void SetUp() override { ApplyClassicLookToApplication(); }
  void TearDown() override {
    QApplication::setStyle(savedStyle_);
    QApplication::setPalette(savedPalette_);
    QApplication::setFont(savedFont_);
  }

 private:
  const QString savedStyle_ = StyleName(QApplication::style());
  const QPalette savedPalette_ = QApplication::palette();
  const QFont savedFont_ = QApplication::font();
};

TEST_F(ApplicationLook, WindowsAndMessageBoxesMadeAfterItLookClassic) {
  testing::TempMachine machine;
  QWidget window;
  const MainWindowControls c = BuildMainWindowLayout(&window, machine.files());
  for (QWidget* control : window.findChildren<QWidget*>()) {
    SCOPED_TRACE(control->objectName().toStdString());
    EXPECT_EQ(StyleName(control->style()), "windows");
    const bool inLogo = control == c.logoBox || control->parentWidget() == c.logoBox;
    if (!inLogo) {
      EXPECT_EQ(control->font().family(), DefaultWindowFont().family());
    }
  }
  EXPECT_EQ(StyleName(c.presetList->view()->style()), "windows");
  EXPECT_EQ(c.logoBox->font().pointSize(), 12);
  EXPECT_EQ(window.palette().color(QPalette::Window), kLightGrey);

  QMessageBox box;
  EXPECT_EQ(StyleName(box.style()), "windows");
  EXPECT_EQ(box.palette().color(QPalette::Window), kLightGrey);
}

TEST_F(MainWindowLayout, PanelsAreSunkenAndTheLogoIsDarkGreyAtTheTop) {
  for (Panel3D* panel :
       {c.autoexecField, c.configField, c.labelField, c.statusPanel, c.infoPanel, c.logoBox}) {
    SCOPED_TRACE(panel->objectName().toStdString());
    EXPECT_EQ(panel->frameShape(), QFrame::Panel);
    EXPECT_EQ(panel->frameShadow(), QFrame::Sunken);
    EXPECT_EQ(panel->palette().color(QPalette::Window), kLightGrey);
    EXPECT_TRUE(panel->autoFillBackground());
    EXPECT_EQ(panel->focusPolicy(), Qt::NoFocus);
    EXPECT_FALSE(panel->accessibleName().isEmpty());
  }
  EXPECT_EQ(c.statusPanel->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
  EXPECT_EQ(c.logoBox->alignment(), Qt::AlignHCenter | Qt::AlignTop);
  EXPECT_EQ(c.logoBox->palette().color(QPalette::WindowText), kDarkGrey);
  EXPECT_EQ(c.logoBox->font().pointSize(), 12);

  // The caption lies inside the panel's bevel, above the picture.
  const QRect caption = c.logoBox->captionRect();
  EXPECT_TRUE(c.logoBox->contentsRect().contains(caption));
  EXPECT_LE(caption.bottom(), c.logoPicture->geometry().top());
}

// The generated menus cut a description at 30 characters; the entry where it is typed says so
// to the eye and to a screen reader.
TEST_F(MainWindowLayout, TheDescriptionEntryTellsTheMenusRoom) {
  const QString tip = QStringLiteral(
      "Up to 43 characters; the DOS boot menus that Setup builds show the first 30.");
  EXPECT_EQ(c.descriptionEntry->toolTip(), tip);
  EXPECT_EQ(c.descriptionEntry->accessibleDescription(), tip);
}

TEST_F(MainWindowLayout, PanelKeepsItsCaptionVerbatim) {
  c.infoPanel->setCaption(QStringLiteral("On E&xit:  Daily work"));
  EXPECT_EQ(c.infoPanel->caption(), "On E&xit:  Daily work");
  EXPECT_EQ(c.infoPanel->text(), "On Exit:  Daily work");
  EXPECT_EQ(c.infoPanel->accessibleName(), "On Exit:  Daily work");
  c.infoPanel->setCaption(QString());
  EXPECT_EQ(c.infoPanel->accessibleName(), "File information");
}

// Focus order by tab index; controls without focus and hidden ones are passed over.
TEST_F(MainWindowLayout, TabKeyFollowsTheTabIndexes) {
  const QStringList shown = {
      "Option3D1_1", "Option3D1_2",  "Option3D1_3",  "Option3D1_4",  "Option3D1_5", "Option3D1_6",
      "Option3D1_7", "Option3D1_8",  "Option3D1_9",  "Option3D1_10", "Option3D1_0", "setBox",
      "editButton",  "saveAsButton", "deleteButton", "clearButton",  "setupButton", "useButton",
      "closeButton", "helpButton",   "aboutButton",  "Filter",       "Dir1",        "Drive1",
      "File1",       "Presets"};
  ASSERT_NO_FATAL_FAILURE(testing::ShowAndActivate(&window));
  EXPECT_EQ(testing::TabRound(c.presetButtons[1], shown.size()),
            testing::Joined(shown + QStringList{shown[0]}));

  // With every hidden control shown, each takes its place in the order.
  c.presetButtons[11]->show();
  c.labelEntry->show();
  c.descriptionEntry->show();
  c.exitButton->show();
  QStringList all = shown;
  all.insert(all.indexOf("Option3D1_0"), "Option3D1_11");
  all.insert(all.indexOf("editButton"), "LabelEntry");
  all.insert(all.indexOf("editButton"), "DescriptionEntry");
  all.insert(all.indexOf("helpButton"), "exitButton");
  EXPECT_EQ(testing::TabRound(c.presetButtons[1], all.size()),
            testing::Joined(all + QStringList{all[0]}));
}

// Each access key clicks its control; "&Save &As" answers to Alt+A as well.
TEST_F(MainWindowLayout, AccessKeysClickTheirControls) {
  struct Case {
    Qt::Key key;
    const char* control;
  } const cases[] = {
      {Qt::Key_A, "saveAsButton"}, {Qt::Key_0, "Option3D1_10"}, {Qt::Key_N, "Option3D1_0"},
      {Qt::Key_T, "setBox"},       {Qt::Key_L, "clearButton"},  {Qt::Key_B, "aboutButton"},
      {Qt::Key_U, "useButton"},    {Qt::Key_E, "editButton"},   {Qt::Key_3, "Option3D1_3"},
  };
  ASSERT_NO_FATAL_FAILURE(testing::ShowAndActivate(&window));
  for (const Case& k : cases) {
    SCOPED_TRACE(k.control);
    auto* control = window.findChild<QAbstractButton*>(QString::fromLatin1(k.control));
    ASSERT_NE(control, nullptr);
    QSignalSpy clicked(control, &QAbstractButton::clicked);
    QTest::keyClick(&window, k.key, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return clicked.count() == 1; }));
  }
  EXPECT_EQ(c.saveAsButton->text(), "&Save &As");
  EXPECT_TRUE(c.presetButtons[3]->isChecked());
  EXPECT_FALSE(c.presetButtons[10]->isChecked());
}

// A command button that has the focus is pressed by Enter as well as by the space bar, as on
// the desktop the program comes from; the window is no dialog, where Qt does so by itself.
TEST_F(MainWindowLayout, EnterPressesTheFocusedCommandButton) {
  ASSERT_NO_FATAL_FAILURE(testing::ShowAndActivate(&window));
  c.exitButton->show();
  for (QPushButton* button : window.findChildren<QPushButton*>()) {
    SCOPED_TRACE(button->objectName().toStdString());
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
      QSignalSpy clicked(button, &QAbstractButton::clicked);
      button->setFocus();
      QTest::keyClick(button, key);
      EXPECT_EQ(clicked.count(), 1);
    }
  }
}

}  // namespace
}  // namespace bootdeck
