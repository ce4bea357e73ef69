// Times a Use with its safety net (the history entry, the check of the files the new pair
// loads) against a Use without it (its other steps: the selection's check, the lock, the live
// pair and the two synced copies), in the same run, on presets of 100 KB files, and prints
// the ratio (target: at most 1.5 with the history on the drive's file system). It runs twice:
// with the machine directory on the drive's file system (the history keeps the old files by
// hard links), and with the machine directory on another file system (/dev/shm against a
// drive under $TMPDIR or /tmp: the history copies them).
//
// The history makes one new file per Use (its use.ini), so the ratio follows what creating a
// file costs: on ext4 without a journal, which passes over every inode freed in the last
// minutes at each new file, it is markedly higher than on a journalled ext4.
//
// Usage: use_bench [rounds]   (default 100)

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "BenchSupport.h"
#include "core/dos/DosFiles.h"
#include "core/dos/Machine.h"
#include "core/dos/MachineLock.h"
#include "core/interfaces/Platform.h"
#include "core/profile/PrivateProfile.h"
#include "core/use/History.h"
#include "core/use/LivePair.h"
#include "core/use/UseLivePair.h"

namespace {

using namespace bootdeck;
using bench::Require;
using bench::TimeAlternately;

constexpr qsizetype kFileBytes = 100 * 1024;
constexpr int kDrivers = 40;  // lines that load a file, among the comments

// Any message means the run went wrong: it is printed and counted.
class SilentUserInterface : public UserInterface {
 public:
  void Beep() override {}
  BoxAnswer MsgBox(const QString& text, BoxStyle, const QString&, const QString&) override {
    std::fprintf(stderr, "use_bench: unexpected message: %s\n", qPrintable(text));
    ++messages;
    return BoxAnswer::kNo;
  }
  QString InputBox(const QString&, const QString&, const QString& defaultText) override {
    return defaultText;
  }
  int messages = 0;
};

class BenchSystem : public SystemServices {
 public:
  DosVersion ReportedDosVersion() override { return {6, 22}; }
  bool DosVersionIsSet() override { return true; }
  QString EnvironmentString(int) override { return {}; }
  QDateTime Now() override { return QDateTime::currentDateTime(); }
  QString GeneralDate(const QDateTime& when) override { return when.toString(); }
  bool HasRestartCommand() override { return false; }
  bool RequestRestart() override { return false; }
  void StartProgram(const QString&, const QStringList&) override {}
  void SetEditFailureHandler(EditFailureHandler) override {}
  void WriteBackEdits() override {}
};

void Put(const QString& host, const QByteArray& content) {
  QDir().mkpath(QFileInfo(host).absolutePath());
  QFile file(host);
  Require(file.open(QIODevice::WriteOnly) && file.write(content) == content.size(),
          "cannot write a test file");
}

// 100 KB of a boot file: kDrivers lines that load a file from C:\DRV (all there), the rest
// comments, as a long commented configuration has them.
QByteArray BootText(const QByteArray& loader, char variant) {
  QByteArray text;
  for (int i = 0; i < kDrivers; ++i) {
    text += loader + "C:\\DRV\\D" + QByteArray::number(i) + ".SYS\r\n";
  }
  while (text.size() < kFileBytes) {
    text += "REM " + QByteArray(60, variant) + " " + QByteArray::number(text.size()) + "\r\n";
  }
  return text;
}

struct Result {
  double plain;
  double safe;
};

// One machine: the drive's root at driveRoot, the machine directory at machineRoot.
Result Measure(const QString& machineRoot, const QString& driveRoot, int rounds) {
  QDir().mkpath(machineRoot + "/dosdevices");
  Require(QFile::link(driveRoot, machineRoot + "/dosdevices/c:"), "cannot link drive C");
  for (int i = 0; i < kDrivers; ++i) {
    Put(driveRoot + "/DRV/D" + QString::number(i) + ".SYS", "x");
  }
  for (const char variant : {'a', 'b'}) {
    const QString name = QString(QLatin1Char(variant)).toUpper();
    Put(driveRoot + "/CFG/" + name + ".BAT", BootText("LH ", variant));
    Put(driveRoot + "/CFG/" + name + ".SYS", BootText("DEVICE=", variant));
  }
  Put(driveRoot + "/AUTOEXEC.BAT", "@ECHO OFF\r\n");
  Put(driveRoot + "/CONFIG.SYS", "FILES=30\r\n");

  const Machine machine(machineRoot);
  const DosFiles files(machine);
  const PrivateProfile profile(machine);
  SilentUserInterface ui;
  BenchSystem system;
  const Platform platform{machine, files, profile, ui, system};

  // Each side switches between the two presets, so every copy replaces a different file.
  int plainTurn = 0;
  int safeTurn = 0;
  const auto preset = [](int turn) { return QString(turn % 2 == 0 ? "A" : "B"); };
  // Timed once the history holds its 50 entries, as at every Use after a user's 50th: each
  // then reuses a removed entry's folder instead of making one.
  const std::vector<double> medians = TimeAlternately(
      rounds, History::kKeptEntries,
      {[&] {
         // The steps of a Use that the safety net leaves as they were: the
         // selection's check, the machine's lock, the live pair, the copies.
         const QString name = preset(plainTurn++);
         const QString autoexec = "C:\\CFG\\" + name + ".BAT";
         const QString config = "C:\\CFG\\" + name + ".SYS";
         Require(SelectionUsable(platform, autoexec, config), "a file is unusable");
         const MachineLock lock(machine.Directory(), MachineLock::Guarding::kLiveFiles);
         const LiveFiles live = LivePairFor(platform);
         files.FileCopy(autoexec, live.autoexec);
         files.FileCopy(config, live.config);
       },
       [&] {
         const QString name = preset(safeTurn++);
         UseRequest request;
         request.autoexec = "C:\\CFG\\" + name + ".BAT";
         request.config = "C:\\CFG\\" + name + ".SYS";
         request.preset = 1;
         request.label = name;
         request.confirm = false;
         Require(UseLivePair(platform, request), "a Use failed");
       }});
  Require(ui.messages == 0, "a Use showed a message");
  Require(QDir(machineRoot + "/history").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size() ==
              History::kKeptEntries,
          "the history does not hold one entry per Use");
  return {medians[0], medians[1]};
}

// figure and target: the line for bench/run_all.sh's table (target 0: for information).
void Report(const char* what, const Result& result, const char* figure, double target) {
  std::printf(
      "%s\n  Use without history and check: %8.3f ms\n"
      "  Use with history and check:    %8.3f ms\n  ratio: %.2f\n",
      what, result.plain, result.safe, result.safe / result.plain);
  bench::PrintFigure(figure, result.safe / result.plain, target);
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(3, std::atoi(argv[1])) : 100;

  QTemporaryDir sameFileSystem;
  Require(sameFileSystem.isValid(), "cannot create a temporary directory");
  const QString driveRoot = sameFileSystem.path() + "/drive_c";
  QDir().mkpath(driveRoot);
  Report("History on the drive's file system (hard links):",
         Measure(sameFileSystem.path() + "/machine", driveRoot, rounds),
         "Use's safety net, history by hard links", 1.5);

  QTemporaryDir drive;
  QTemporaryDir otherFileSystem(QStringLiteral("/dev/shm/use_bench-XXXXXX"));
  if (!drive.isValid() || !otherFileSystem.isValid()) {
    std::printf("No /dev/shm: the run with the history on another file system is left out.\n");
    return 0;
  }
  Report("History on another file system (/dev/shm, copies):",
         Measure(otherFileSystem.path() + "/machine", drive.path(), rounds),
         "Use's safety net, history copied to /dev/shm", 0);
  return 0;
}
