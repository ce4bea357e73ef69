// Times Bootdeck's start-up against a bare Qt window in the same run, and prints the ratios:
//   time:   from process start to the idle main window (shown and painted, the event loop
//           about to wait), against bare_window: a plain 618 by 444 QWidget shown the same
//           way. Both end at that moment (Bootdeck through BOOTDECK_QUIT_WHEN_IDLE).
//   memory: the peak resident set of each process up to that moment.
// Bootdeck starts on a machine directory with ten defined presets and its DefaultPath on a
// directory of 2,000 files that all match the default filter. Both run offscreen. The two
// programs run alternately, round after round, and the medians are compared, so that load
// on the machine affects both alike.
//
// Usage: startup_bench [rounds [BOOTDECK BARE_WINDOW]]   (default 20 rounds, the programs of
// this build)

#include <unistd.h>

#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "StartupRuns.h"

namespace {

using namespace bootdeck::bench;

// Drive C as the start-up benchmarks make it, linked as a folder. Returns the settings
// file's host path.
QString MakeMachine(const QString& root) {
  const QString ini = MakeStartupDriveC(root + "/drive_c");
  MakeStartupMachine(root, "../drive_c");
  return ini;
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(3, std::atoi(argv[1])) : 20;
  const std::string bootdeck = argc > 3 ? argv[2] : BOOTDECK_EXECUTABLE;
  const std::string bare = argc > 3 ? argv[3] : BARE_WINDOW_EXECUTABLE;
  Require(::access(bootdeck.c_str(), X_OK) == 0, "the Bootdeck program is missing");
  Require(::access(bare.c_str(), X_OK) == 0, "the bare_window program is missing");

  QTemporaryDir directory;
  Require(directory.isValid(), "cannot create a temporary directory");
  const QString machine = directory.path() + "/machine";
  const QString runtime = directory.path() + "/runtime";
  MakeRuntimeDirectory(runtime);
  const QString ini = MakeMachine(machine);
  const QByteArray iniBefore = ReadFile(ini);
  // A folder changed in the last two seconds may still change within its time stamp (FAT
  // keeps two-second times), so Bootdeck reads it again when its window is first activated.
  // A real start finds its folders older than that; so does every round here.
  ::sleep(3);

  const StartupEnvironment environment(machine, runtime);
  KillStuckStarts();

  // The third program is for information: the bare window with one line of text.
  constexpr int kPrograms = 3;
  const std::string programs[kPrograms] = {bootdeck, bare, bare};
  const std::string arguments[kPrograms] = {"", "", "--label"};
  std::vector<double> millis[kPrograms];
  std::vector<double> megabytes[kPrograms];
  for (int round = -3; round < rounds; ++round) {  // three rounds to warm the caches up
    for (int i = 0; i < kPrograms; ++i) {
      const int which = (round % 2 == 0) ? i : kPrograms - 1 - i;
      const StartupRun run = RunOnce(programs[which], arguments[which], environment.get());
      if (round < 0) continue;
      millis[which].push_back(run.millis);
      megabytes[which].push_back(run.peakMegabytes);
    }
  }
  const StartupRun baseline = RunOnce("/bin/true", "", environment.get());
  // Bootdeck must have seen the machine as it was made: no backup preset, no message box
  // answered, nothing rewritten.
  Require(ReadFile(ini) == iniBefore, "Bootdeck changed the settings file during the runs");

  double time[kPrograms];
  double memory[kPrograms];
  for (int i = 0; i < kPrograms; ++i) {
    time[i] = Median(millis[i]);
    memory[i] = Median(megabytes[i]);
  }
  std::printf("machine: %d presets, DefaultPath C:\\CONFIGS with %d files; %d rounds, offscreen\n",
              kStartupPresets, kStartupFiles, rounds);
  std::printf("                median ms   min ms  peak RSS MB\n");
  const char* names[kPrograms] = {"bootdeck", "bare_window", "  with a label"};
  for (int i = 0; i < kPrograms; ++i) {
    std::printf("%-14s %10.1f %8.1f %12.1f\n", names[i], time[i],
                *std::min_element(millis[i].begin(), millis[i].end()), memory[i]);
  }
  std::printf("time ratio   %.2f (target at most 1.3)\n", time[0] / time[1]);
  std::printf("memory ratio %.2f (target at most 1.3)\n", memory[0] / memory[1]);
  std::printf("(one line of text alone: time %.2f, memory %.2f of the bare window)\n",
              time[2] / time[1], memory[2] / memory[1]);
  std::printf(
      "against the window with a label: time %.2f (target at most 1.5), memory %.2f "
      "(target at most 1.3)\n",
      time[0] / time[2], memory[0] / memory[2]);
  std::printf("(peak RSS of /bin/true started the same way: %.1f MB)\n", baseline.peakMegabytes);
  PrintFigure("start-up time, bare window", time[0] / time[1], 1.3);
  PrintFigure("start-up memory, bare window", memory[0] / memory[1], 1.3);
  PrintFigure("start-up time, window with a label", time[0] / time[2], 1.5);
  PrintFigure("start-up memory, window with a label", memory[0] / memory[2], 1.3);
  return 0;
}
