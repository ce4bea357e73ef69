#pragma once

#include <QRect>

class QWidget;

namespace bootdeck {

// Layouts are given in twips; 15 twips are one device-independent pixel.
constexpr int kTwipsPerPixel = 15;
constexpr int Pixels(int twips) {
  return twips / kTwipsPerPixel;
}
constexpr int Twips(int pixels) {
  return pixels * kTwipsPerPixel;
}

// Places a control at a position and size given in twips, inside its parent.
void PlaceInTwips(QWidget* control, int left, int top, int width, int height);
// The geometry of a control in twips, relative to its parent.
QRect TwipsGeometry(const QWidget* control);

}  // namespace bootdeck
