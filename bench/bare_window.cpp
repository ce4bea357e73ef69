// The reference program of startup_bench: the smallest Qt Widgets program with a window of
// Bootdeck's main window size (618 by 444). It ends the way Bootdeck does under
// BOOTDECK_QUIT_WHEN_IDLE: at once, when the event loop first waits with the window on
// screen. With the argument "--label" the window also shows one line of text, which
// measures what the first font costs any window that draws text.

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QByteArray>
#include <QLabel>
#include <QWidget>
#include <QWindow>
#include <cstdlib>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  window.setFixedSize(618, 444);
  window.setWindowTitle(QStringLiteral("Bare window"));
  if (argc > 1 && QByteArray(argv[1]) == "--label") {
    auto* label = new QLabel(QStringLiteral("Bootdeck Version 3.0"), &window);
    label->move(10, 10);
  }
  window.show();
  QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                   &app, [&window] {
                     if (window.windowHandle()->isExposed()) std::_Exit(0);
                   });
  return app.exec();
}
