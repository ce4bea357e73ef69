#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "core/menus/FreedosMenu.h"
#include "core/menus/MenuTestSupport.h"
#include "support/CaseNames.h"

namespace bootdeck {
namespace {

// Cases print as their names in the test listing.
using ::bootdeck::testing::PrintTo;

// FreeDOS sets CONFIG to the digit chosen in its menu and then runs the shell start file.
// DOSBox's shell stands in for FreeCOM here: it runs the generated BDAutoEx.Bat of the worked
// example, headless, with CONFIG set as the menu would set it, and each preset's AUTOEXEC file
// leaves its name in C:\RESULT.TXT. (DOSBox reads no CONFIG-type file, so BDConfig.Sys is
// checked against FreeDOS's documentation in the generator's own tests.)
struct Choice {
  const char* name;
  const char* config;  // nullptr: no menu ran, CONFIG is not set
  const char* result;  // the AUTOEXEC file the boot ends in
};

const Choice kChoices[] = {
    {"NetworkRunsItsOwnAutoexec", "1", "Network"},
    // Games has no AUTOEXEC file: the work copy of the earlier boot runs.
    {"GamesRunsTheEarlierWorkCopy", "3", "Earlier boot"},
    {"PresetTenIsChosenByZero", "0", "Safe Mode"},
    {"NoMenuRunsTheEarlierWorkCopy", nullptr, "Earlier boot"},
};

class FreedosMenuInDosbox : public ::testing::TestWithParam<Choice> {
 protected:
  testing::MenuMachine m;
  QTemporaryDir dosboxHome;  // DOSBox's configuration and its own files stay in here
};

TEST_P(FreedosMenuInDosbox, BootEndsInThePresetsAutoexec) {
  const Choice& c = GetParam();
  const QString dosbox = QStandardPaths::findExecutable(QStringLiteral("dosbox"));
  ASSERT_FALSE(dosbox.isEmpty()) << "dosbox is not installed (scripts/install-deps installs it)";
  ASSERT_TRUE(dosboxHome.isValid());

  m.PutFreedosWorkedExample();
  m.tm.Put(QStringLiteral("C:\\CFG\\NET.BAT"), "echo Network>C:\\RESULT.TXT\r\n");
  m.tm.Put(QStringLiteral("C:\\CFG\\SAFE.BAT"), "echo Safe Mode>C:\\RESULT.TXT\r\n");
  m.tm.Put(QStringLiteral("C:\\BOOT\\C$AutoEx.Bat"), "echo Earlier boot>C:\\RESULT.TXT\r\n");
  ASSERT_TRUE(BuildFreedosMenu(testing::kBootDirectory, testing::FreedosWorkedExampleList(2),
                               m.profile, m.tm.machine(), m.tm.ui));

  QByteArray autoexec = "[autoexec]\r\nmount c \"" + m.tm.DriveC().toUtf8() + "\"\r\nc:\r\n";
  if (c.config != nullptr) autoexec += QByteArray("set CONFIG=") + c.config + "\r\n";
  autoexec += "call C:\\BOOT\\BDAutoEx.Bat\r\necho done>C:\\DONE.TXT\r\nexit\r\n";
  const QString conf = dosboxHome.filePath(QStringLiteral("dosbox.conf"));
  {
    QFile file(conf);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[sdl]\r\noutput=surface\r\n[mixer]\r\nnosound=true\r\n[cpu]\r\ncycles=max\r\n" +
               autoexec);
  }

  QProcess run;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("HOME"), dosboxHome.path());
  environment.insert(QStringLiteral("SDL_VIDEODRIVER"), QStringLiteral("dummy"));
  environment.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
  run.setProcessEnvironment(environment);
  run.setWorkingDirectory(dosboxHome.path());
  run.setProcessChannelMode(QProcess::MergedChannels);
  run.start(dosbox, {QStringLiteral("-conf"), conf, QStringLiteral("-noconsole")});
  const bool finished = run.waitForFinished(60000);
  if (!finished) run.kill();
  run.waitForFinished();
  const std::string output = run.readAll().toStdString();
  ASSERT_TRUE(finished) << "DOSBox did not end within a minute:\n" << output;

  EXPECT_TRUE(m.tm.Exists(QStringLiteral("C:\\DONE.TXT")))
      << "the batch files did not run to their end:\n"
      << output;
  EXPECT_SAME(m.tm.Get(QStringLiteral("C:\\RESULT.TXT")).trimmed(), c.result);
}

INSTANTIATE_TEST_SUITE_P(Freedos, FreedosMenuInDosbox, ::testing::ValuesIn(kChoices),
                         ::bootdeck::testing::CaseName());

}  // namespace
}  // namespace bootdeck
