#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "core/use/UseLivePair.h"
#include "support/TempMachine.h"

namespace bootdeck::testing {
namespace {

// The file a Use wrote, run by Debian's real DOSBox without a display or sound: the preset's
// Autoexec runs (it leaves RAN.TXT on drive C and exits DOSBox), and DOSBox's MEM shows the
// memory its Config asked for.
TEST(DosboxRun, TheWrittenFileRunsThePresetWithItsMemory) {
  const QString dosbox = QStandardPaths::findExecutable(QStringLiteral("dosbox"));
  ASSERT_FALSE(dosbox.isEmpty()) << "Debian's dosbox is needed (scripts/install-deps)";
  const struct {
    const char* config;
    bool ems;
    bool upper;
  } cases[] = {
      {"DEVICE=C:\\DOS\\HIMEM.SYS\r\nDEVICE=C:\\DOS\\EMM386.EXE NOEMS\r\nDOS=HIGH,UMB\r\n", false,
       true},
      {"DEVICE=C:\\DOS\\HIMEM.SYS\r\nDEVICE=C:\\DOS\\EMM386.EXE RAM\r\n", true, false},
      {"DEVICE=C:\\DOS\\HIMEM.SYS\r\nDOS=UMB\r\n", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.config);
    TempMachine tm;
    QTemporaryDir home;  // DOSBox's own folder (~/.dosbox) goes there, never the real one
    const QString conf = tm.Root() + "/games.conf";
    {
      QFile file(tm.Root() + "/bootdeck.conf");
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write("[Machine]\nEmulator=dosbox\nEmulatorConfig=games.conf\n");
      QFile games(conf);
      ASSERT_TRUE(games.open(QIODevice::WriteOnly));
      games.write(
          "# This is the configuration file for DOSBox 0.74-3.\n[sdl]\noutput=surface\n\n"
          "[dos]\nxms=true\nems=true\numb=true\n\n[autoexec]\nmount c \"" +
          tm.DriveC().toUtf8() + "\"\nc:\n");
    }
    tm.Put("C:\\CFG\\RUN.BAT", "echo ran> RAN.TXT\r\nmem > MEM.TXT\r\nexit\r\n");
    tm.Put("C:\\CFG\\RUN.SYS", c.config);
    UseRequest request;
    request.autoexec = "C:\\CFG\\RUN.BAT";
    request.config = "C:\\CFG\\RUN.SYS";
    request.confirm = false;
    tm.ui.answers = {BoxAnswer::kYes};  // the check says what DOSBox ignores of the Config
    ASSERT_TRUE(UseLivePair(tm.platform(), request));

    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("SDL_VIDEODRIVER", "dummy");
    environment.insert("SDL_AUDIODRIVER", "dummy");
    environment.insert("HOME", home.path());
    environment.remove("DISPLAY");
    run.setProcessEnvironment(environment);
    run.setWorkingDirectory(tm.Root());
    run.start(dosbox, {"-conf", conf});
    // The Autoexec ends with EXIT; the limit only keeps a DOSBox that did not get there from
    // holding the suite.
    if (!run.waitForFinished(60000)) {
      run.kill();
      run.waitForFinished();
      FAIL() << "DOSBox did not end: " << run.readAll().toStdString();
    }
    EXPECT_EQ(tm.Get("C:\\RAN.TXT"), "ran\r\n");
    const QString mem = QString::fromLatin1(tm.Get("C:\\MEM.TXT"));
    EXPECT_TRUE(mem.contains("free extended memory")) << mem.toStdString();
    EXPECT_EQ(mem.contains("free expanded memory"), c.ems) << mem.toStdString();
    EXPECT_EQ(mem.contains("free upper memory"), c.upper) << mem.toStdString();
  }
}

}  // namespace
}  // namespace bootdeck::testing
