#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <memory>

#include "core/system/Translations.h"
#include "gui/layouts/AboutDialog.h"
#include "gui/layouts/MainWindowLayout.h"
#include "gui/layouts/SetupDialogLayout.h"
#include "gui/machines/MachinePicker.h"
#include "support/ScopedTranslation.h"
#include "support/TempMachine.h"

namespace bootdeck {
namespace {

// The room a control's style leaves for its caption.
QRect CaptionArea(QWidget* w) {
  QStyle* style = w->style();
  if (auto* frame = qobject_cast<QGroupBox*>(w)) {
    QStyleOptionGroupBox opt;
    opt.initFrom(frame);
    opt.text = frame->title();
    opt.textAlignment = frame->alignment();
    opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    // The style sizes the label to the title; it must stay inside the frame's bevel.
    const QRect label =
        style->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, frame);
    return label.intersected(frame->rect().adjusted(2, 0, -2, 0));
  }
  QStyleOptionButton opt;
  opt.initFrom(w);
  if (qobject_cast<QRadioButton*>(w)) {
    return style->subElementRect(QStyle::SE_RadioButtonContents, &opt, w);
  }
  if (qobject_cast<QCheckBox*>(w))
    return style->subElementRect(QStyle::SE_CheckBoxContents, &opt, w);
  if (qobject_cast<QPushButton*>(w)) {
    return style->subElementRect(QStyle::SE_PushButtonContents, &opt, w);
  }
  return w->contentsRect();
}

void ExpectCaptionsFit(QWidget* window) {
  for (QWidget* w : window->findChildren<QWidget*>()) {
    QString caption;
    if (auto* panel = qobject_cast<Panel3D*>(w)) {
      SCOPED_TRACE(w->objectName().toStdString());
      EXPECT_TRUE(panel->contentsRect().contains(panel->captionRect()));
      continue;
    }
    if (auto* button = qobject_cast<QAbstractButton*>(w)) caption = button->text();
    if (auto* frame = qobject_cast<QGroupBox*>(w)) caption = frame->title();
    if (auto* label = qobject_cast<QLabel*>(w)) caption = label->text();
    if (caption.isEmpty()) continue;
    SCOPED_TRACE(w->objectName().toStdString());
    const QString text = WithoutAccessMarkers(caption);
    const QRect area = CaptionArea(w);
    EXPECT_GE(area.width(), w->fontMetrics().horizontalAdvance(text)) << text.toStdString();
    EXPECT_GE(area.height(), w->fontMetrics().height()) << text.toStdString();
  }
}

// English, and each shipped translation: a text that does not fit is shortened, the layout
// stays.
class CaptionsFit : public ::testing::TestWithParam<QString> {
 protected:
  void SetUp() override {
    if (!GetParam().isEmpty()) {
      translation_ = std::make_unique<testing::ScopedTranslation>(GetParam());
      ASSERT_TRUE(translation_->Loaded());
    }
  }

 private:
  std::unique_ptr<testing::ScopedTranslation> translation_;
};

TEST_P(CaptionsFit, MainWindow) {
  testing::TempMachine machine;
  QWidget window;
  const MainWindowControls c = BuildMainWindowLayout(&window, machine.files());
  // The longest texts the panels show as created.
  c.logoBox->setCaption(QCoreApplication::translate("MainWindowLayout", "Bootdeck Version 3.0"));
  ExpectCaptionsFit(&window);
}

TEST_P(CaptionsFit, SetupDialog) {
  QDialog dialog;
  BuildSetupDialogLayout(&dialog);
  ExpectCaptionsFit(&dialog);
}

TEST_P(CaptionsFit, AboutDialog) {
  QWidget owner;
  AboutDialog about(&owner);
  ExpectCaptionsFit(&about);
  auto* text = about.findChild<QLineEdit*>(QStringLiteral("Text1"));
  ASSERT_NE(text, nullptr);
  EXPECT_GE(text->width(), text->fontMetrics().horizontalAdvance(text->text()));
}

TEST_P(CaptionsFit, MachinePicker) {
  MachinePicker picker({{kDefaultMachineName, QString(), QStringLiteral("not ready")}});
  ExpectCaptionsFit(&picker);
}

INSTANTIATE_TEST_SUITE_P(Languages, CaptionsFit,
                         ::testing::ValuesIn(QStringList{QString()} + ShippedLanguages()),
                         [](const ::testing::TestParamInfo<QString>& language) {
                           return language.param.isEmpty() ? std::string("English")
                                                           : language.param.toStdString();
                         });

}  // namespace
}  // namespace bootdeck
