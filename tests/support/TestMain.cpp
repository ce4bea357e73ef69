#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QLocale>
#include <QTemporaryDir>

// One QApplication for the whole suite, offscreen, with a fixed locale and font so that
// texts and geometry do not depend on the machine that runs the tests.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Nothing in a test may reach the real restart request.
  qputenv("BOOTDECK_RESTART", "true");
  // The drives' lock files go into the runtime folder: the suite's own, never the user's.
  const QTemporaryDir runtime;
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
  // The texts the tests compare are the English ones: a German desktop's language must not
  // reach the programs the end-to-end tests start (a test of the languages sets its own).
  qputenv("LC_ALL", "C.UTF-8");
  qunsetenv("LANGUAGE");
  QLocale::setDefault(QLocale::c());
  QApplication app(argc, argv);
  // Windows closed by a test must not end the application under the tests that follow.
  QApplication::setQuitOnLastWindowClosed(false);
  QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 8));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
