#include "layouts/ThreeDControls.h"

namespace bootdeck {
Panel3D::Panel3D(QWidget* parent) : QLabel(parent) {}
void Panel3D::setCaption(const QString& caption) {
  caption_ = caption;
  setText(WithoutAccessMarkers(caption));
}
QString WithoutAccessMarkers(const QString& caption) {
  QString out;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption.at(i) == QLatin1Char('&') && i + 1 < caption.size()) ++i;
    out += caption.at(i);
  }
  return out;
}
}  // namespace bootdeck
