#include "cli/CheckCommand.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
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

void WriteHost(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// A DOSBox preset whose files the settings name in lower case: each finding names the file
// as DOS does, in capitals, whether the check's rules or the command found it.
TEST(CheckCommand, JsonNamesEachFileInCapitals) {
  const struct {
    const char* autoexec;
    const char* expected;
  } cases[] = {
      {"echo hi\r\n[sdl]\r\n", "dosbox-section-break C:\\CFG\\GAME.BAT"},
      {"LH C:\\DOS\\DOSKEY.COM\r\n", "dosbox-no-umb C:\\CFG\\GAME.BAT"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    testing::TempMachine tm;
    tm.PutNetworkMachine(
        "[Button 3]\r\nLabel=&3 Game\r\nAutoexec=c:\\cfg\\game.bat\r\n"
        "Config=c:\\cfg\\game.sys\r\nDescription=Game\r\n");
    WriteHost(tm.Root() + "/bootdeck.conf",
              "[Machine]\nEmulator=dosbox\nEmulatorConfig=games.conf\n");
    WriteHost(tm.Root() + "/games.conf", "[dos]\r\numb=false\r\n\r\n[autoexec]\r\nmount c \"" +
                                             tm.DriveC().toUtf8() + "\"\r\nc:\r\n");
    tm.Put("C:\\CFG\\GAME.BAT", c.autoexec);
    tm.Put("C:\\CFG\\GAME.SYS", "DEVICE=C:\\DOS\\HIMEM.SYS\r\n");
    tm.Put("C:\\DOS\\DOSKEY.COM", "MZ");
    tm.Put("C:\\DOS\\HIMEM.SYS", "MZ");

    QString out;
    QTextStream stream(&out);
    CheckCommand check;
    check.Run(CommandContext{tm.platform(), stream, stream}, {"check", "3", "--json"});
    stream.flush();
    QStringList found;
    for (const QJsonValue finding : QJsonDocument::fromJson(out.toUtf8()).array()) {
      found.append(finding[QStringLiteral("code")].toString() + u' ' +
                   finding[QStringLiteral("file")].toString());
    }
    EXPECT_EQ(found.join(u'\n').toStdString(), c.expected) << out.toStdString();
  }
}

}  // namespace
}  // namespace bootdeck::cli
