#include "core/use/UseMessages.h"

#include <gtest/gtest.h>

#include "core/dos/DosError.h"
#include "support/ScriptedUserInterface.h"

namespace bootdeck::testing {
namespace {

// The window keeps its text for every error of Use; a command names the step that failed and
// asks for no report of a full disk.
TEST(UseMessagesTest, ACommandNamesTheFailedStep) {
  const QString step = QStringLiteral("copying C:\\CFG\\NET.BAT over c:\\autoexec.bat");
  const QString report = QStringLiteral("\nPlease report this error to the Author.");
  const struct {
    bool commandLine;
    DosErrorNumber error;
    QString text;
  } cases[] = {
      {false, DosErrorNumber::DiskFull, "Error during Use: 61: Disk full" + report},
      {false, DosErrorNumber::DeviceIoError, "Error during Use: 57: Device I/O error" + report},
      {true, DosErrorNumber::DiskFull, "Error during Use: 61: Disk full, " + step},
      {true, DosErrorNumber::DeviceIoError,
       "Error during Use: 57: Device I/O error, " + step + report},
  };
  for (const auto& [commandLine, error, text] : cases) {
    SCOPED_TRACE(text.toStdString());
    ScriptedUserInterface ui;
    ui.commandLine = commandLine;
    ReportUseFailure(ui, error, QStringLiteral("/m/drive_c/AUTOEXEC.BAT: File too large"), step);
    ASSERT_EQ(ui.boxes.size(), 1);
    EXPECT_EQ(ui.boxes[0].text, text);
    EXPECT_EQ(ui.boxes[0].flags, MsgBoxFlag::kStop);
    EXPECT_EQ(ui.boxes[0].details, "/m/drive_c/AUTOEXEC.BAT: File too large");
  }
}

}  // namespace
}  // namespace bootdeck::testing
