#include "core/system/HostSystem.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include "core/dos/DosError.h"
#include "support/ScopedEnvironment.h"
#include "support/TempMachine.h"

namespace bootdeck {
namespace {

using testing::ScopedEnvironment;

class HostSystemTest : public ::testing::Test {
 protected:
  testing::TempMachine temp;
  HostSystem host{temp.machine()};
};

struct VersionCase {
  std::optional<QByteArray> setting;
  uint32_t major;
  uint32_t minor;
};

TEST_F(HostSystemTest, GetVersionReadsTheDosVersionSetting) {
  const VersionCase cases[] = {
      {std::nullopt, 6, 22}, {"6.22", 6, 22},  {"5.0", 5, 0},   {"7", 7, 0},   {" 6.22 ", 6, 22},
      {"6 . 0", 6, 0},       {"6.2", 6, 20},   {"3.30", 3, 30}, {"", 6, 22},   {"six", 6, 22},
      {"6.222", 6, 22},      {"256.0", 6, 22}, {"6.", 6, 22},   {"-5", 6, 22},
  };
  for (const VersionCase& c : cases) {
    ScopedEnvironment version("BOOTDECK_DOS_VERSION", c.setting);
    const uint32_t word = host.GetVersion();
    const QByteArray name = c.setting.value_or("(unset)");
    EXPECT_EQ(word / 65536 / 256 % 256, c.major) << name.constData();
    EXPECT_EQ(word / 65536 % 256, c.minor) << name.constData();
    EXPECT_EQ(word & 0xFFFFu, 0x0A03u) << name.constData();  // Windows 3.10
  }
}

TEST_F(HostSystemTest, EnvironmentStringsKeepTheirOwnOrder) {
  // New variables go to the end of the environment: B first, although A sorts before it.
  ScopedEnvironment b("BOOTDECK_TEST_ORDER_B", "second=x");
  ScopedEnvironment a("BOOTDECK_TEST_ORDER_A", "");
  QStringList strings;
  for (int i = 1; !host.EnvironmentString(i).isEmpty(); ++i)
    strings.append(host.EnvironmentString(i));
  const qsizetype ib = strings.indexOf("BOOTDECK_TEST_ORDER_B=second=x");
  const qsizetype ia = strings.indexOf("BOOTDECK_TEST_ORDER_A=");
  ASSERT_GE(ib, 0);
  ASSERT_GE(ia, 0);
  EXPECT_LT(ib, ia);
  EXPECT_EQ(strings.size(), QProcessEnvironment::systemEnvironment().keys().size());
  EXPECT_EQ(host.EnvironmentString(0), QString());
  EXPECT_EQ(host.EnvironmentString(-1), QString());
  EXPECT_EQ(host.EnvironmentString(int(strings.size()) + 1), QString());
}

TEST_F(HostSystemTest, GeneralDateIsShortDateAndLongTimeWithoutZone) {
  const QDateTime when(QDate(1994, 7, 4), QTime(13, 5, 9));
  const QString text = host.GeneralDate(when);
  const QString date = QLocale::system().toString(when.date(), QLocale::ShortFormat);
  EXPECT_TRUE(text.startsWith(date + u' ')) << text.toStdString();
  EXPECT_TRUE(text.contains("05") && text.contains("09")) << text.toStdString();
  const QString zone = when.timeZoneAbbreviation();
  if (!zone.isEmpty()) {
    EXPECT_FALSE(text.contains(zone)) << text.toStdString();
  }
}

// The restart command runs through the shell, and only its exit status says whether the
// restart was accepted. BOOTDECK_RESTART is set in every case, so the real default never runs.
TEST_F(HostSystemTest, ExitWindowsRunsTheRestartCommand) {
  QTemporaryDir dir;
  const QString marker = dir.filePath("restarted 1");
  struct {
    QByteArray command;
    bool accepted;
  } const cases[] = {
      {"exit 0", true},
      {"exit 1", false},
      {"bootdeck-no-such-restart-command", false},
      {"kill -9 $$", false},
      {"echo \"$0\" > '" + marker.toUtf8() + "'", true},
  };
  for (const auto& c : cases) {
    ScopedEnvironment restart("BOOTDECK_RESTART", c.command);
    EXPECT_EQ(host.ExitWindows(67, 0), c.accepted) << c.command.constData();
  }
  EXPECT_TRUE(QFileInfo::exists(marker));
}

TEST_F(HostSystemTest, ExitWindowsWithAnotherCodeRunsNothing) {
  QTemporaryDir dir;
  const QString marker = dir.filePath("ran");
  ScopedEnvironment restart("BOOTDECK_RESTART", "touch '" + marker.toUtf8() + "'");
  EXPECT_FALSE(host.ExitWindows(66, 0));
  EXPECT_FALSE(QFileInfo::exists(marker));
}

// A fake editor that writes its arguments, each ended by a NUL, to "<itself>.args".
class StartProgramTest : public HostSystemTest {
 protected:
  StartProgramTest() {
    QDir().mkpath(dir_.filePath("my editors"));
    editor_ = dir_.filePath("my editors/fake editor");
    QFile script(editor_);
    EXPECT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(
        "#!/bin/sh\n"
        "for a in \"$@\"; do printf '%s\\0' \"$a\"; done > \"$0.part\"\n"
        "mv \"$0.part\" \"$0.args\"\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }

  // The arguments the fake editor was started with, once it has written them.
  QStringList StartedArguments(const QString& program) const {
    const QString record = program + ".args";
    if (!QTest::qWaitFor([&] { return QFileInfo::exists(record); }, 10000)) return {"(none)"};
    QFile file(record);
    if (!file.open(QIODevice::ReadOnly)) return {"(unreadable)"};
    QStringList arguments = QString::fromUtf8(file.readAll()).split(QChar(0));
    arguments.removeLast();  // after the last NUL
    return arguments;
  }

  QTemporaryDir dir_;
  QString editor_;
};

TEST_F(StartProgramTest, EachArgumentArrivesAsOneLiteralWord) {
  const QString dosA = "C:\\CFG\\A B;$(touch PWNED)`id`.BAT";
  const QString dosB = "C:\\CFG\\it's \"q\" & | > x.SYS";
  temp.Put(dosA, "a");
  temp.Put(dosB, "b");
  host.StartProgram("'" + editor_ + "' --flag 'two words' $HOME", {dosA, dosB});
  EXPECT_EQ(StartedArguments(editor_),
            (QStringList{"--flag", "two words", "$HOME", temp.machine().HostPath(dosA),
                         temp.machine().HostPath(dosB)}));
}

TEST_F(StartProgramTest, DosProgramPathIsStartedFromTheMachine) {
  temp.Put("C:\\TOOLS\\EDIT.EXE", "");
  temp.Put("C:\\AUTOEXEC.BAT", "");
  const QString program = temp.machine().HostPath("C:\\TOOLS\\EDIT.EXE");
  QFile::remove(program);
  QFile::copy(editor_, program);
  host.StartProgram("c:\\tools\\edit.exe", {"c:\\autoexec.bat"});
  EXPECT_EQ(StartedArguments(program), QStringList{temp.machine().HostPath("C:\\AUTOEXEC.BAT")});
}

TEST_F(StartProgramTest, FailuresRaiseTheirErrorNumbers) {
  temp.Put("C:\\TOOLS\\DOSEDIT.EXE", "MZ");  // a DOS program: there, but not runnable here
  QFile plain(dir_.filePath("plain"));
  ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
  plain.close();
  const struct {
    QString command;
    QStringList arguments;
    int error;
  } cases[] = {
      {"bootdeck-no-such-editor", {"C:\\A.BAT"}, DosErrorNumber::kFileNotFound},
      {dir_.filePath("missing"), {}, DosErrorNumber::kFileNotFound},
      {"C:\\TOOLS\\MISSING.EXE", {}, DosErrorNumber::kFileNotFound},
      {"", {"C:\\A.BAT"}, DosErrorNumber::kFileNotFound},
      {"'unbalanced", {}, DosErrorNumber::kFileNotFound},
      {"C:\\TOOLS\\DOSEDIT.EXE", {}, DosErrorNumber::kPathFileAccessError},
      {dir_.filePath("plain"), {}, DosErrorNumber::kPathFileAccessError},
      {"'" + editor_ + "'", {"Q:\\A.BAT"}, DosErrorNumber::kDeviceUnavailable},
  };
  for (const auto& c : cases) {
    try {
      host.StartProgram(c.command, c.arguments);
      ADD_FAILURE() << "started: " << c.command.toStdString();
    } catch (const DosError& error) {
      EXPECT_EQ(error.number, c.error) << c.command.toStdString();
    }
  }
  // The unmapped drive was noticed before anything started.
  EXPECT_FALSE(QFileInfo::exists(editor_ + ".args"));
}

}  // namespace
}  // namespace bootdeck
