#include "gui/layouts/LayoutBuilder.h"

#include <QPixmap>

#include "gui/layouts/ClassicLook.h"

namespace bootdeck::layout {

namespace {
void LightGreyBackground(QWidget* control) {
  QPalette palette = control->palette();
  palette.setColor(QPalette::Window, kLightGrey);
  control->setPalette(palette);
  control->setAutoFillBackground(true);
}
}  // namespace

QGroupBox* AddFrame(QWidget* parent, const QString& name, const QString& caption, TwipsBox box) {
  auto* frame = Add<QGroupBox>(parent, name, box);
  frame->setTitle(caption);
  // Named explicitly: a frame inside another would be announced by the outer one's title.
  frame->setAccessibleName(WithoutAccessMarkers(caption));
  frame->setFocusPolicy(Qt::NoFocus);
  return frame;
}

Panel3D* AddPanel(QWidget* parent, const QString& name, const QString& caption, TwipsBox box) {
  auto* panel = Add<Panel3D>(parent, name, box);
  panel->setCaption(caption);
  return panel;
}

QLabel* AddLabel(QWidget* parent, const QString& name, const QString& caption, TwipsBox box) {
  auto* label = Add<QLabel>(parent, name, box);
  label->setTextFormat(Qt::PlainText);
  label->setText(caption);
  label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  label->setFocusPolicy(Qt::NoFocus);
  LightGreyBackground(label);
  return label;
}

QPushButton* AddButton(QWidget* parent, const QString& name, const QString& caption, TwipsBox box) {
  auto* button = Add<QPushButton>(parent, name, box);
  SetButtonCaption(button, caption);
  return button;
}

QRadioButton* AddOption(QWidget* parent, const QString& name, const QString& caption,
                        TwipsBox box) {
  QRadioButton* option = Add<OptionButton3D>(parent, name, box);
  SetButtonCaption(option, caption);
  return option;
}

QCheckBox* AddCheck(QWidget* parent, const QString& name, const QString& caption, TwipsBox box) {
  auto* check = Add<QCheckBox>(parent, name, box);
  SetButtonCaption(check, caption);
  return check;
}

QLineEdit* AddTextBox(QWidget* parent, const QString& name, TwipsBox box) {
  return Add<QLineEdit>(parent, name, box);
}

QLabel* AddPicture(QWidget* parent, const QString& name, const QPixmap& pixmap, TwipsBox box) {
  auto* picture = Add<QLabel>(parent, name, box);
  picture->setPixmap(pixmap);
  picture->setAlignment(Qt::AlignCenter);
  picture->setFocusPolicy(Qt::NoFocus);
  LightGreyBackground(picture);
  return picture;
}

void LabelControl(QLabel* caption, QWidget* control) {
  caption->setBuddy(control);
  const QString name = WithoutAccessMarkers(caption->text());
  if (auto* panel = qobject_cast<Panel3D*>(control)) {
    panel->setEmptyName(name);
  } else {
    control->setAccessibleName(name);
  }
}

void ChainTabOrder(std::initializer_list<QWidget*> controls) {
  QWidget* previous = nullptr;
  for (QWidget* control : controls) {
    if (previous != nullptr) QWidget::setTabOrder(previous, control);
    previous = control;
  }
}

}  // namespace bootdeck::layout
