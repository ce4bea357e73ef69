#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPalette>
#include <QString>

class QWidget;

namespace bootdeck {

// The program's colours.
inline const QColor kLightGrey{192, 192, 192};
inline const QColor kDarkGrey{64, 64, 64};

// The light-grey 3-D palette: grey faces, white highlights, dark-grey and black shadows,
// white text boxes.
QPalette ClassicPalette();
// The windows' default font: small enough that every caption fits its control.
QFont DefaultWindowFont();
// "MS Sans Serif" at 12 points, or the nearest installed sans font without it.
QFont LogoFont();

// The Qt "Windows" style, the light-grey palette and the default font, on window and on
// every control inside it. Call it once all controls exist.
void ApplyClassicLook(QWidget* window);
// The same look for the whole application, message boxes included. Called before the first
// window is made, it also spares every window restyling each of its controls and spares
// loading a default font that no control would use.
void ApplyClassicLookToApplication();

// A fixed dialog-style border: the window keeps its client size (given in twips) and offers
// neither resizing nor maximizing. Only a main window offers minimizing.
enum class MinimizeButton { kNo, kYes };
void SetFixedWindow(QWidget* window, int widthTwips, int heightTwips, const QString& caption,
                    const QIcon& icon, MinimizeButton minimize);

}  // namespace bootdeck
