#include <gtest/gtest.h>

#include <QTextStream>
#include <memory>

#include "cli/ConsoleUserInterface.h"
#include "cli/DiffCommand.h"
#include "cli/UseCommand.h"
#include "gui/mainwindow/MainWindowFixture.h"

namespace bootdeck::testing {
namespace {

// A settings value that cannot be read is reported by a command in the same words as by
// the window: the command's line on the error stream is the window's box, after the title.
class SettingsFailureTest : public MainWindowTest {};

TEST_F(SettingsFailureTest, ACommandAndTheWindowReportTheSameFailureInTheSameWords) {
  const struct {
    const char* name;
    QByteArray preferences;
    QStringList command;
    const char* text;
  } cases[] = {
      {"Confirm reads empty",
       "Confirm=\r\n",
       {"use", "2", "--yes"},
       "Could not get : Preferences:Confirm"},
      {"a preset's file reads empty",
       "Preset=6\r\n",
       {"diff", "6"},
       "Could not get profile string: Button 6:Autoexec"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PutLiveFiles();
    tm.Put("C:\\CFG\\NET.BAT", "NET START\r\n");
    tm.Put("C:\\CFG\\NET.SYS", "FILES=60\r\n");
    tm.PutIni(
        "[Button 2]\r\nLabel=&2 Net\r\nAutoexec=C:\\CFG\\NET.BAT\r\n"
        "Config=C:\\CFG\\NET.SYS\r\n[Button 6]\r\nLabel=&6 Broken\r\nAutoexec=\r\n"
        "Config=C:\\CFG\\NET.SYS\r\n[Preferences]\r\n" +
        c.preferences);
    tm.ui.Clear();
    Start();
    EXPECT_TRUE(tm.ui.Texts().contains(c.text)) << tm.ui.Texts().join('|').toStdString();
    window.reset();

    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    cli::ConsoleUserInterface console(errStream);
    const Platform platform{tm.machine(), tm.files(), tm.profile(), console, tm.system};
    std::unique_ptr<cli::Command> command;
    if (c.command.first() == "use")
      command = std::make_unique<cli::UseCommand>();
    else
      command = std::make_unique<cli::DiffCommand>();
    EXPECT_NE(command->Run(cli::CommandContext{platform, outStream, errStream}, c.command), 0);
    errStream.flush();
    EXPECT_EQ(err, "Bootdeck: " + QString::fromLatin1(c.text) + "\n");
  }
}

}  // namespace
}  // namespace bootdeck::testing
