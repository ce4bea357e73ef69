#include "gui/layouts/ClassicLook.h"

#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

#include "gui/layouts/Icons.h"
#include "gui/layouts/Twips.h"

namespace bootdeck {

namespace {

// Qt's "Windows" style with the classic file manager's folders. Its own folders are PNG
// pictures, and the first PNG a program reads makes Qt look through every image plugin it
// has: a noticeable part of the start-up, which the compiled-in XPM pictures do not cost.
class ClassicFolderStyle : public QProxyStyle {
 public:
  explicit ClassicFolderStyle(QStyle* windowsStyle) : QProxyStyle(windowsStyle) {}
  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                     const QWidget* widget) const override {
    if (icon == SP_DirOpenIcon) return QIcon(OpenFolderIcon());
    if (icon == SP_DirClosedIcon || icon == SP_DirIcon) return QIcon(ClosedFolderIcon());
    return QProxyStyle::standardIcon(icon, option, widget);
  }
};

// One style object for all windows, owned by the application.
QStyle* ClassicStyle() {
  static QPointer<QStyle> style;
  if (style.isNull()) {
    if (QStyle* windows = QStyleFactory::create(QStringLiteral("Windows"))) {
      style = new ClassicFolderStyle(windows);  // which takes the Windows style over
      style->setParent(QCoreApplication::instance());
    }
  }
  return style.data();
}

}  // namespace

QPalette ClassicPalette() {
  const QColor black(0, 0, 0);
  const QColor white(255, 255, 255);
  const QColor grey(128, 128, 128);
  QPalette p(kLightGrey);
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    p.setColor(group, QPalette::Window, kLightGrey);
    p.setColor(group, QPalette::Button, kLightGrey);
    p.setColor(group, QPalette::Base, white);
    p.setColor(group, QPalette::AlternateBase, kLightGrey);
    p.setColor(group, QPalette::WindowText, black);
    p.setColor(group, QPalette::ButtonText, black);
    p.setColor(group, QPalette::Text, black);
    p.setColor(group, QPalette::Highlight, QColor(0, 0, 128));
    p.setColor(group, QPalette::HighlightedText, white);
  }
  p.setColor(QPalette::Disabled, QPalette::Window, kLightGrey);
  p.setColor(QPalette::Disabled, QPalette::Button, kLightGrey);
  p.setColor(QPalette::Disabled, QPalette::Base, kLightGrey);
  p.setColor(QPalette::Disabled, QPalette::WindowText, grey);
  p.setColor(QPalette::Disabled, QPalette::ButtonText, grey);
  p.setColor(QPalette::Disabled, QPalette::Text, grey);
  for (const QPalette::ColorGroup group :
       {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    p.setColor(group, QPalette::Light, white);
    p.setColor(group, QPalette::Midlight, kLightGrey);
    p.setColor(group, QPalette::Mid, QColor(160, 160, 160));
    p.setColor(group, QPalette::Dark, grey);
    p.setColor(group, QPalette::Shadow, black);
  }
  return p;
}

QFont DefaultWindowFont() {
  QFont font;
  font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Microsoft Sans Serif"),
                    QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
  font.setStyleHint(QFont::SansSerif);
  font.setPointSize(8);
  return font;
}

QFont LogoFont() {
  // A family missing from the font database is passed over for the next one in the list.
  QFont font;
  font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                    QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"),
                    QStringLiteral("Arial")});
  font.setStyleHint(QFont::SansSerif);
  font.setPointSize(12);
  return font;
}

void ApplyClassicLook(QWidget* window) {
  // A style set on a widget does not pass to its children, so every control gets it; the
  // drop-down lists make their popups first so that those follow too.
  QStyle* style = ClassicStyle();
  if (style != nullptr && QApplication::style() != style) {
    for (QComboBox* combo : window->findChildren<QComboBox*>()) combo->view();
    window->setStyle(style);
    for (QWidget* child : window->findChildren<QWidget*>()) child->setStyle(style);
  }
  window->setPalette(ClassicPalette());
  window->setFont(DefaultWindowFont());
}

void ApplyClassicLookToApplication() {
  if (QStyle* style = ClassicStyle()) QApplication::setStyle(style);
  QApplication::setPalette(ClassicPalette());
  QApplication::setFont(DefaultWindowFont());
}

void SetFixedWindow(QWidget* window, int widthTwips, int heightTwips, const QString& caption,
                    const QIcon& icon, MinimizeButton minimize) {
  window->setFixedSize(Pixels(widthTwips), Pixels(heightTwips));
  window->setWindowTitle(caption);
  window->setWindowIcon(icon);
  if (!window->isWindow()) return;
  Qt::WindowFlags flags = window->windowType() | Qt::MSWindowsFixedSizeDialogHint |
                          Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint;
  if (minimize == MinimizeButton::kYes) flags |= Qt::WindowMinimizeButtonHint;
  window->setWindowFlags(flags);
}

}  // namespace bootdeck
