#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <utility>

#include "support/TempMachine.h"

namespace bootdeck {
namespace {

// The libraries of the widget stack, by the names the dynamic loader reports them.
constexpr const char* kWindowLibraries[] = {"libQt6Gui.so", "libQt6Widgets.so",
                                            "bootdeck-window.so"};

struct LoaderRun {
  int exitCode = -1;
  QByteArray out;
  QByteArray loader;  // standard error: the program's and the dynamic loader's report
};

// The real executable on a machine of its own, with the dynamic loader reporting every
// library it maps (LD_DEBUG=libs) on standard error.
LoaderRun RunWithLoaderReport(const testing::TempMachine& m, const QStringList& arguments,
                              const QProcessEnvironment& extra = {}) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("LD_DEBUG", "libs");
  environment.insert("BOOTDECK_RESTART", "true");
  environment.insert("XDG_DATA_HOME", m.Root() + "/data");
  environment.insert(extra);
  QProcess program;
  program.setProcessEnvironment(environment);
  program.start(BOOTDECK_EXECUTABLE, QStringList{"--machine", m.Root()} + arguments);
  program.closeWriteChannel();
  EXPECT_TRUE(program.waitForFinished(30000));
  return {program.exitCode(), program.readAllStandardOutput(), program.readAllStandardError()};
}

class WidgetLibraries : public ::testing::Test {
 protected:
  void SetUp() override {
    m.PutNetworkMachine("[Preferences]\r\nPreset= 2\r\nDefaultPath=C:\\CFG\r\n");
  }

  testing::TempMachine m;
};

// A command, and --help, --version and a usage error, map no library of the widget stack:
// they link Qt Core alone and never load the window's program.
TEST_F(WidgetLibraries, NoCommandMapsThem) {
  const struct {
    QStringList arguments;
    int exitCode;  // that the command did its work, not an early refusal
  } cases[] = {
      {{"--version"}, 0},
      {{"--help"}, 0},
      {{"--frob"}, 2},
      {{"list"}, 0},
      {{"check", "2"}, 0},
      {{"diff", "2"}, 1},
      {{"use", "2", "--yes"}, 0},
      {{"history"}, 0},
      {{"undo", "--yes"}, 0},
      {{"menu"}, 0},
      {{"set", "3", "--autoexec", "C:\\CFG\\NET.BAT", "--config", "C:\\CFG\\NET.SYS"}, 0},
      {{"clear", "3"}, 0},
      {{"machines"}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    const LoaderRun run = RunWithLoaderReport(m, c.arguments);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.loader.right(2000).toStdString();
    // The report is there at all: the loader did tell of the libraries it mapped.
    EXPECT_TRUE(run.loader.contains("libQt6Core.so"));
    for (const char* library : kWindowLibraries) {
      EXPECT_FALSE(run.loader.contains(library)) << library;
    }
  }
}

// Without a command the window opens, and only then are the widget libraries mapped: the
// executable finds the window's program beside itself.
TEST_F(WidgetLibraries, TheWindowMapsThem) {
  QProcessEnvironment window;
  window.insert("QT_QPA_PLATFORM", "offscreen");
  window.insert("BOOTDECK_QUIT_WHEN_IDLE", "1");
  const LoaderRun run = RunWithLoaderReport(m, {}, window);
  EXPECT_EQ(run.exitCode, 0) << run.loader.right(2000).toStdString();
  for (const char* library : kWindowLibraries) {
    EXPECT_TRUE(run.loader.contains(library)) << library;
  }
}

// A copy of the executable without the window's library beside it still runs the commands;
// for the window it says what is missing and ends with 1, instead of a crash or nothing.
TEST_F(WidgetLibraries, WithoutTheWindowsLibraryTheWindowSaysSo) {
  QTemporaryDir folder;
  const QString copy = folder.path() + "/bootdeck";
  ASSERT_TRUE(QFile::copy(BOOTDECK_EXECUTABLE, copy));
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  environment.insert("BOOTDECK_QUIT_WHEN_IDLE", "1");
  environment.insert("BOOTDECK_RESTART", "true");
  environment.insert("XDG_DATA_HOME", m.Root() + "/data");
  const auto run = [&](const QStringList& arguments) {
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(copy, QStringList{"--machine", m.Root()} + arguments);
    program.closeWriteChannel();
    EXPECT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    return std::pair{program.exitCode(), program.readAllStandardError()};
  };
  const auto [windowStatus, windowError] = run({});
  EXPECT_EQ(windowStatus, 1);
  EXPECT_TRUE(windowError.startsWith("bootdeck: cannot open the window: "))
      << windowError.toStdString();
  EXPECT_TRUE(windowError.contains("bootdeck-window.so")) << windowError.toStdString();
  const auto [listStatus, listError] = run({"list"});
  EXPECT_EQ(listStatus, 0) << listError.toStdString();
}

}  // namespace
}  // namespace bootdeck
