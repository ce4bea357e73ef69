#include <gtest/gtest.h>

#include <QTextStream>

#include "cli/ConsoleUserInterface.h"
#include "cli/SetCommand.h"
#include "gui/mainwindow/MainWindowFixture.h"

namespace bootdeck::testing {
namespace {

const QByteArray kSettings =
    "[Button 2]\r\nLabel=&Network\r\nAutoexec=C:\\CFG\\NET.BAT\r\nConfig=C:\\CFG\\NET.SYS\r\n"
    "Description=Network\r\n[Button 5]\r\nLabel=&5 Old\r\nAutoexec=C:\\CFG\\OLD.BAT\r\n"
    "Config=C:\\CFG\\OLD.SYS\r\nDescription=Old\r\n[Preferences]\r\nDefaultPath=C:\\CFG\r\n"
    "DefaultFilter=*.*\r\nFileSelect=Click\r\nPreset=2\r\n";

// `bootdeck set` and `bootdeck clear` beside the window's Set and Clear on the same machine:
// what one stores, the other would have stored, byte for byte, and a refusal reads the same.
class PresetCommandsTest : public MainWindowTest {
 protected:
  void SetUp() override {
    PutLiveFiles();
    for (const char* file : {"C:\\CFG\\NET.BAT", "C:\\CFG\\NET.SYS", "C:\\CFG\\OLD.BAT",
                             "C:\\CFG\\OLD.SYS", "C:\\CFG\\AUTOEXEC.BAT", "C:\\CFG\\SETUP.EXE"}) {
      tm.Put(file, "REM\r\n");
    }
    tm.PutIni(kSettings);
  }

  // Runs the command with the window closed; its standard error comes back.
  QString RunCommand(cli::Command& command, const QStringList& arguments, int expectedCode) {
    window.reset();
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    cli::ConsoleUserInterface console(errStream);
    const Platform platform{tm.machine(), tm.files(), tm.profile(), console, tm.system};
    EXPECT_EQ(command.Run(cli::CommandContext{platform, outStream, errStream}, arguments),
              expectedCode)
        << err.toStdString();
    errStream.flush();
    return err;
  }
};

TEST_F(PresetCommandsTest, SetAndClearStoreWhatTheWindowStores) {
  Start();
  Element(2)->click();  // the fields take preset 2's pair
  c().setBox->setChecked(true);
  c().labelEntry->setText("&Office");
  c().descriptionEntry->setText("Office work");
  Element(5)->click();
  Close();
  const QByteArray bySet = tm.Ini();

  tm.PutIni(kSettings);
  cli::SetCommand set;
  EXPECT_EQ(RunCommand(set,
                       {"set", "5", "--autoexec", "C:\\CFG\\NET.BAT", "--config",
                        "C:\\CFG\\NET.SYS", "--label", "&Office", "--description", "Office work"},
                       0),
            "");
  // The window's close writes the preferences: the command's file gets them the same way.
  Start();
  EXPECT_EQ(Element(5)->text(), "&Office");
  EXPECT_TRUE(PresetEntries().contains("Office work"));
  Element(5)->click();
  Close();
  EXPECT_EQ(tm.Ini(), bySet);

  Start();
  Element(5)->click();
  c().clearButton->click();
  Close();
  const QByteArray byClear = tm.Ini();

  tm.PutIni(bySet);
  cli::ClearCommand clear;
  EXPECT_EQ(RunCommand(clear, {"clear", "5"}, 0), "");
  Start();
  EXPECT_EQ(Element(5)->text(), "Preset &5");
  EXPECT_FALSE(PresetEntries().contains("Office work"));
  Element(5)->click();
  Close();
  EXPECT_EQ(tm.Ini(), byClear);
}

TEST_F(PresetCommandsTest, TheAcceptanceCheckRefusesInTheWindowsWords) {
  for (const char* file : {"AUTOEXEC.BAT", "SETUP.EXE"}) {
    SCOPED_TRACE(file);
    tm.ui.Clear();
    Start();
    SelectFile(file);
    emit c().fileList->fileDoubleClicked();
    ASSERT_EQ(tm.ui.Texts().size(), 1);
    const QString refusal = tm.ui.Texts().first();

    cli::SetCommand set;
    EXPECT_EQ(RunCommand(set,
                         {"set", "4", "--autoexec", QStringLiteral("C:\\CFG\\") + file, "--config",
                          "C:\\CFG\\NET.SYS"},
                         2),
              "Bootdeck: " + refusal + "\n");
    EXPECT_FALSE(tm.Ini().contains("[Button 4]"));
  }
}

}  // namespace
}  // namespace bootdeck::testing
