#include "gui/layouts/Twips.h"

#include <QWidget>

namespace bootdeck {

void PlaceInTwips(QWidget* control, int left, int top, int width, int height) {
  control->setGeometry(Pixels(left), Pixels(top), Pixels(width), Pixels(height));
}

QRect TwipsGeometry(const QWidget* control) {
  const QRect g = control->geometry();
  return {Twips(g.x()), Twips(g.y()), Twips(g.width()), Twips(g.height())};
}

}  // namespace bootdeck
