#include "gui/layouts/ThreeDControls.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QPainter>
#include <QStyle>

#include "core/settings/SettingsKeys.h"

namespace bootdeck {

namespace {
// Room between the bevel and the caption.
constexpr int kCaptionIndent = 3;
constexpr int kCaptionTopMargin = 2;
constexpr Qt::Alignment kDefaultAlignment = Qt::AlignLeft | Qt::AlignVCenter;
}  // namespace

Panel3D::Panel3D(QWidget* parent) : QLabel(parent) {
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(1);
  setAlignment(kDefaultAlignment);
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::Window);
  setFocusPolicy(Qt::NoFocus);
}

void Panel3D::setCaption(const QString& caption) {
  caption_ = caption;
  setText(WithoutAccessMarkers(caption));
  UpdateAccessibleName();
  update();
}

void Panel3D::setEmptyName(const QString& name) {
  emptyName_ = name;
  UpdateAccessibleName();
}

QRect Panel3D::captionRect() const {
  QRect area = contentsRect().adjusted(kCaptionIndent, 0, -kCaptionIndent, 0);
  if (alignment() & Qt::AlignTop) area.adjust(0, kCaptionTopMargin, 0, 0);
  return style()->itemTextRect(fontMetrics(), area, int(alignment()) | Qt::TextShowMnemonic,
                               isEnabled(), caption_);
}

void Panel3D::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  drawFrame(&painter);
  painter.setClipRect(contentsRect());
  style()->drawItemText(&painter, captionRect(), int(alignment()) | Qt::TextShowMnemonic, palette(),
                        isEnabled(), caption_, foregroundRole());
}

// A screen reader reads the caption; an empty panel by what it shows.
void Panel3D::UpdateAccessibleName() {
  setAccessibleName(caption_.isEmpty() ? emptyName_ : WithoutAccessMarkers(caption_));
}

void OptionButton3D::focusInEvent(QFocusEvent* event) {
  QRadioButton::focusInEvent(event);
  // The base class takes the tab stop from the other buttons of the array; give it back.
  QList<QAbstractButton*> array;
  if (group() != nullptr) {
    array = group()->buttons();
  } else if (autoExclusive() && parentWidget() != nullptr) {
    for (QRadioButton* sibling :
         parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly)) {
      array.append(sibling);
    }
  }
  for (QAbstractButton* button : array) {
    button->setFocusPolicy(Qt::FocusPolicy(button->focusPolicy() | Qt::TabFocus));
  }
}

QString WithoutAccessMarkers(const QString& caption) {
  return settings::LabelAsShown(caption);
}

void SetButtonCaption(QAbstractButton* button, const QString& caption) {
  button->setText(caption);
  button->setAccessibleName(WithoutAccessMarkers(caption));
}

}  // namespace bootdeck
