#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <initializer_list>
#include <utility>

#include "gui/layouts/ThreeDControls.h"
#include "gui/layouts/Twips.h"

// Helpers that the window layouts are built with: each control is made with its name,
// container, caption and twips geometry in one call, so the code reads like the tables.
namespace bootdeck::layout {

struct TwipsBox {
  int left;
  int top;
  int width;
  int height;
};

template <typename T, typename... Args>
T* Add(QWidget* parent, const QString& name, TwipsBox box, Args&&... args) {
  auto* control = new T(std::forward<Args>(args)..., parent);
  control->setObjectName(name);
  PlaceInTwips(control, box.left, box.top, box.width, box.height);
  return control;
}

QGroupBox* AddFrame(QWidget* parent, const QString& name, const QString& caption, TwipsBox box);
Panel3D* AddPanel(QWidget* parent, const QString& name, const QString& caption, TwipsBox box);
// A label on a light-grey background, without an access key.
QLabel* AddLabel(QWidget* parent, const QString& name, const QString& caption, TwipsBox box);
QPushButton* AddButton(QWidget* parent, const QString& name, const QString& caption, TwipsBox box);
QRadioButton* AddOption(QWidget* parent, const QString& name, const QString& caption, TwipsBox box);
QCheckBox* AddCheck(QWidget* parent, const QString& name, const QString& caption, TwipsBox box);
QLineEdit* AddTextBox(QWidget* parent, const QString& name, TwipsBox box);
// A picture box showing pixmap, centred, on a light-grey background.
QLabel* AddPicture(QWidget* parent, const QString& name, const QPixmap& pixmap, TwipsBox box);

// Makes caption the label of control, as a screen reader tells it: its buddy, and the
// control's name is the caption without access markers (for a panel, the name it has while
// it is empty).
void LabelControl(QLabel* caption, QWidget* control);

// Makes the Tab key visit controls in the order given (increasing tab index).
void ChainTabOrder(std::initializer_list<QWidget*> controls);

}  // namespace bootdeck::layout
