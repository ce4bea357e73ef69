#include "cli/CheckCommand.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTextStream>

#include "support/ScopedTranslation.h"
#include "support/TempMachine.h"

namespace bootdeck::cli {
namespace {

// Preset 3 starts its shell without /P.
const QByteArray kShellPreset =
    "[Button 3]\r\nLabel=&3 Shell\r\nAutoexec=C:\\CFG\\NET.BAT\r\n"
    "Config=C:\\CFG\\SHELL.SYS\r\nDescription=Shell\r\n";

// --json is English under any translation installed, one the application does not own
// included, and the translations are as they were afterwards.
TEST(CheckCommand, JsonIsEnglishWhateverTranslationIsInstalled) {
  testing::TempMachine tm;
  tm.PutNetworkMachine(kShellPreset);
  tm.Put("C:\\CFG\\SHELL.SYS", "SHELL=C:\\COMMAND.COM\r\n");
  const testing::ScopedTranslation german(QStringLiteral("de"));
  ASSERT_TRUE(german.Loaded());
  const QString confirm = QCoreApplication::translate("UseLivePair", "Confirm");
  ASSERT_NE(confirm, QStringLiteral("Confirm"));

  QString out;
  QTextStream stream(&out);
  CheckCommand json;
  EXPECT_EQ(json.Run(CommandContext{tm.platform(), stream, stream}, {"check", "3", "--json"}), 1);
  stream.flush();
  EXPECT_TRUE(
      out.contains(QStringLiteral("\"text\": \"SHELL= has no /P, so AUTOEXEC.BAT will not run\"")))
      << out.toStdString();
  EXPECT_EQ(QCoreApplication::translate("UseLivePair", "Confirm"), confirm);

  out.clear();
  CheckCommand shown;
  EXPECT_EQ(shown.Run(CommandContext{tm.platform(), stream, stream}, {"check", "3"}), 1);
  stream.flush();
  EXPECT_FALSE(out.contains(QStringLiteral("SHELL= has no /P"))) << out.toStdString();
}

}  // namespace
}  // namespace bootdeck::cli
