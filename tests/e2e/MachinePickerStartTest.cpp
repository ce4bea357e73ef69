#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// The real program started without a machine on the command line, in a data home of its
// own, ending as soon as its first window is painted (BOOTDECK_QUIT_WHEN_IDLE). The window
// that opens a machine sets it up (dosdevices/c:), so what is on disk afterwards tells
// which machine was opened, if any: with machines registered the picker comes first, and
// nothing is opened before the user has chosen.
TEST(PickerAtStart, ComesFirstOnlyWhileMachinesAreRegisteredAndNoneIsGiven) {
  const struct {
    const char* what;
    bool registered;
    const char* machineOption;  // nullptr: no --machine
    bool prefix;                // BOOTDECK_PREFIX set to DATA/prefix
    const char* opened;         // the machine directory set up, relative to the data home;
                                // nullptr: none (the picker was shown)
  } cases[] = {
      {"nothing registered", false, nullptr, false, "bootdeck"},
      {"a machine registered", true, nullptr, false, nullptr},
      {"a machine registered and named", true, "486", false, "bootdeck/machines/486"},
      {"a machine registered and a prefix", true, nullptr, true, "prefix"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QTemporaryDir data;
    const QTemporaryDir runtime;
    if (c.registered) {
      ASSERT_TRUE(QDir().mkpath(data.filePath("bootdeck/machines/486")));
    }

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("BOOTDECK_PREFIX");
    if (c.prefix) environment.insert("BOOTDECK_PREFIX", data.filePath("prefix"));
    environment.insert("XDG_DATA_HOME", data.path());
    environment.insert("XDG_RUNTIME_DIR", runtime.path());
    environment.insert("BOOTDECK_QUIT_WHEN_IDLE", "1");
    environment.insert("BOOTDECK_RESTART", "true");
    environment.insert("BOOTDECK_DOS_VERSION", "6.22");
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    QProcess program;
    program.setProcessEnvironment(environment);
    QStringList arguments;
    if (c.machineOption != nullptr) arguments << "--machine" << c.machineOption;
    program.start(BOOTDECK_EXECUTABLE, arguments);
    ASSERT_TRUE(program.waitForFinished(20000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_EQ(program.readAllStandardError(), "");

    QStringList setUp;
    for (const char* machine : {"bootdeck", "bootdeck/machines/486", "prefix"}) {
      if (QFileInfo(data.filePath(QString(machine) + "/dosdevices/c:")).isSymLink()) {
        setUp << machine;
      }
    }
    EXPECT_EQ(setUp, c.opened != nullptr ? QStringList{c.opened} : QStringList());
  }
}

}  // namespace
