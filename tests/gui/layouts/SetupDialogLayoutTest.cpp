#include <gtest/gtest.h>

#include <QDialog>
#include <QSignalSpy>

#include "gui/layouts/ClassicLook.h"
#include "gui/layouts/LayoutTable.h"
#include "gui/layouts/SetupDialogLayout.h"

namespace bootdeck {
namespace {

using testing::LayoutRow;

class SetupDialogLayout : public ::testing::Test {
 protected:
  void SetUp() override { c = BuildSetupDialogLayout(&dialog); }

  QDialog dialog;
  SetupDialogControls c;
};

constexpr const char* kFrame = "QGroupBox";
constexpr const char* kOption = "QRadioButton";
constexpr const char* kButton = "QPushButton";

const LayoutRow kSetupDialog[] = {
    {"Frame3D1", kFrame, "Setup3D", 120, 120, 5775, 3855, "Preferences", true},
    {"Label3", "QLabel", "Frame3D1", 240, 390, 1335, 255, "Default Config:", true},
    {"Presets", "QComboBox", "Frame3D1", 1680, 360, 3855, 300, "", true},
    {"Label1", "QLabel", "Frame3D1", 240, 750, 975, 255, "File Editor:", true},
    {"Editor", "QLineEdit", "Frame3D1", 1680, 720, 3855, 285, "", true},
    {"Frame3D2", kFrame, "Frame3D1", 240, 1200, 1695, 735, "Editor Arguments", true},
    {"Frame3D3", kFrame, "Frame3D1", 240, 2040, 1695, 735, "Confirmation", true},
    {"Frame3D4", kFrame, "Frame3D1", 240, 2880, 1695, 735, "Automatic Exit", true},
    {"Frame3D5", kFrame, "Frame3D1", 2040, 1200, 2175, 735, "File Selection", true},
    {"logoBox", "bootdeck::Panel3D", "Frame3D1", 2040, 2040, 2175, 1095, "Bootdeck Version 3.0",
     true},
    {"Picture2", "QLabel", "logoBox", 840, 480, 495, 495, "", true},
    {"multiconfigButton", kButton, "Frame3D1", 2040, 3240, 2175, 375, "DOS &MultiConfig", true},
    {"okButton", kButton, "Frame3D1", 4320, 1320, 1215, 375, "&Ok", true},
    {"cancelButton", kButton, "Frame3D1", 4320, 1800, 1215, 375, "&Cancel", true},
    {"defaultButton", kButton, "Frame3D1", 4320, 2400, 1215, 375, "&Default", true},
    {"helpButton", kButton, "Frame3D1", 4320, 3240, 1215, 375, "&Help", true},
    {"Option3D1_0", kOption, "Frame3D2", 120, 360, 615, 255, "&1", true},
    {"Option3D1_1", kOption, "Frame3D2", 1080, 360, 495, 255, "2", true},
    {"Option3D2_0", kOption, "Frame3D3", 120, 360, 615, 255, "Yes", true},
    {"Option3D2_1", kOption, "Frame3D3", 1080, 360, 495, 255, "&No", true},
    {"Option3D3_0", kOption, "Frame3D4", 120, 360, 615, 255, "&Yes", true},
    {"Option3D3_1", kOption, "Frame3D4", 1080, 360, 495, 255, "No", true},
    {"Option3D4_0", kOption, "Frame3D5", 120, 360, 1095, 255, "DblClick", true},
    {"Option3D4_1", kOption, "Frame3D5", 1320, 360, 735, 255, "Dra&g", true},
};

TEST_F(SetupDialogLayout, EveryControlAsInTheTable) {
  for (const LayoutRow& row : kSetupDialog) testing::ExpectLayout(&dialog, row);
  EXPECT_FALSE(c.defaultConfigList->isEditable());
  EXPECT_EQ(c.defaultConfigList->palette().color(QPalette::Base), kLightGrey);
  EXPECT_FALSE(c.logoPicture->pixmap().isNull());
  EXPECT_EQ(c.logoBox->palette().color(QPalette::WindowText), kDarkGrey);
  EXPECT_EQ(c.logoBox->font(), dialog.font());
  EXPECT_LE(c.logoBox->captionRect().bottom(), c.logoPicture->geometry().top());
}

TEST_F(SetupDialogLayout, DialogIsFixedWithTheCommandIcon) {
  EXPECT_EQ(dialog.objectName(), "Setup3D");
  EXPECT_EQ(dialog.windowTitle(), "Bootdeck - Setup");
  EXPECT_EQ(dialog.size(), QSize(403, 272));
  EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
  EXPECT_TRUE(dialog.windowFlags() & Qt::MSWindowsFixedSizeDialogHint);
  EXPECT_FALSE(dialog.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(dialog.windowType(), Qt::Dialog);
  EXPECT_FALSE(dialog.windowIcon().isNull());
  EXPECT_EQ(dialog.palette().color(QPalette::Window), kLightGrey);
}

// Selecting an element clears the other one of its array only.
TEST_F(SetupDialogLayout, EachOptionPairExcludesItselfOnly) {
  const std::array<std::array<QRadioButton*, 2>, 4> arrays = {
      c.editorArgumentOptions, c.confirmationOptions, c.automaticExitOptions,
      c.fileSelectionOptions};
  for (const auto& pair : arrays) pair[0]->setChecked(true);
  for (const auto& pair : arrays) {
    pair[1]->setChecked(true);
    EXPECT_FALSE(pair[0]->isChecked()) << pair[0]->parentWidget()->objectName().toStdString();
  }
  for (const auto& pair : arrays) EXPECT_TRUE(pair[1]->isChecked());
}

TEST_F(SetupDialogLayout, TabKeyFollowsTheTabIndexesAndSkipsAHiddenMultiConfig) {
  QStringList order = {"Presets",       "Editor",       "Option3D1_0",       "Option3D1_1",
                       "Option3D2_0",   "Option3D2_1",  "Option3D3_0",       "Option3D3_1",
                       "Option3D4_0",   "Option3D4_1",  "multiconfigButton", "okButton",
                       "defaultButton", "cancelButton", "helpButton"};
  c.confirmationOptions[1]->setChecked(true);
  c.fileSelectionOptions[0]->setChecked(true);
  ASSERT_NO_FATAL_FAILURE(testing::ShowAndActivate(&dialog));
  EXPECT_EQ(testing::TabRound(c.defaultConfigList, order.size()),
            testing::Joined(order + QStringList{order[0]}));

  c.multiconfigButton->hide();
  order.removeOne("multiconfigButton");
  EXPECT_EQ(testing::TabRound(c.defaultConfigList, order.size()),
            testing::Joined(order + QStringList{order[0]}));
}

TEST_F(SetupDialogLayout, AccessKeysSelectTheMarkedOptions) {
  ASSERT_NO_FATAL_FAILURE(testing::ShowAndActivate(&dialog));
  struct Case {
    Qt::Key key;
    QRadioButton* option;
  } const cases[] = {{Qt::Key_1, c.editorArgumentOptions[0]},
                     {Qt::Key_N, c.confirmationOptions[1]},
                     {Qt::Key_Y, c.automaticExitOptions[0]},
                     {Qt::Key_G, c.fileSelectionOptions[1]}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.option->objectName().toStdString());
    QTest::keyClick(&dialog, k.key, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return k.option->isChecked(); }));
  }
  QSignalSpy ok(c.okButton, &QPushButton::clicked);
  QTest::keyClick(&dialog, Qt::Key_O, Qt::AltModifier);
  EXPECT_TRUE(QTest::qWaitFor([&] { return ok.count() == 1; }));
}

}  // namespace
}  // namespace bootdeck
