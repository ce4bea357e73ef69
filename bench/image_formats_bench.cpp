// Times a Use and the window's start-up on a drive C that is a qcow2 or a dynamic VHD image
// against the same on a raw copy of that image, in the same run, and prints the differences
// (target: at most 100 ms more, the daemon's start, the mount and the final flush):
//   use:      `bootdeck use N --yes` by the program itself, presets 1 and 2 in turn so that
//             each run copies both live files;
//   start-up: the window offscreen until the event loop first waits with it painted
//             (BOOTDECK_QUIT_WHEN_IDLE), on the files of startup_bench.
// The three images hold the same 64 MB FAT16 volume. Each machine's runs alternate with the
// others', round after round, and the medians are compared.
//
// Usage: image_formats_bench [rounds [BOOTDECK]]   (default 10 rounds, the program of this
// build)

#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "StartupRuns.h"
#include "core/dos/Process.h"
#include "core/dos/image/Mtools.h"

namespace {

using bootdeck::MtoolsCall;
using bootdeck::MtoolsImageArgument;
using bootdeck::Process;
using bootdeck::RunMtools;
using namespace bootdeck::bench;

// A 64 MB FAT16 volume with drive C's files, copied in by one mcopy.
void MakeImage(const QString& c, const QString& image) {
  QFile file(image);
  Require(file.open(QIODevice::WriteOnly) && file.resize(qint64(131072) * 512), "image file");
  file.close();
  const QString volume = MtoolsImageArgument(image, 0);
  Require(RunMtools(MtoolsCall{"mformat", {"-T", "131072", "-i", volume, "::"}}).Succeeded(),
          "mformat");
  QStringList arguments{"-s", "-i", volume};
  for (const QString& name : QDir(c).entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
    arguments.append(c + "/" + name);
  }
  arguments.append("::/");
  Require(RunMtools(MtoolsCall{"mcopy", arguments}).Succeeded(), "mcopy of drive C");
}

void Convert(const QString& raw, const QString& target, const QStringList& format) {
  Require(Process("qemu-img", QStringList{"convert", "-O"} + format + QStringList{raw, target})
              .Run()
              .Succeeded(),
          "qemu-img convert");
}

double UseOnce(const std::string& bootdeck, const QString& machine, int preset,
               const QStringList& environment) {
  Process use(QString::fromStdString(bootdeck),
              {"--machine", machine, "use", QString::number(preset), "--yes"});
  use.SetEnvironment(environment);
  use.SetCaptureOutput(true);
  QElapsedTimer timer;
  timer.start();
  const bootdeck::ProcessResult result = use.Run();
  const double millis = static_cast<double>(timer.nsecsElapsed()) / 1e6;
  if (!result.Succeeded()) std::fprintf(stderr, "%s", result.errors.constData());
  Require(result.Succeeded(), "a Use failed");
  return millis;
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(3, std::atoi(argv[1])) : 10;
  const std::string bootdeck = argc > 2 ? argv[2] : BOOTDECK_EXECUTABLE;
  Require(::access(bootdeck.c_str(), X_OK) == 0, "the Bootdeck program is missing");

  QTemporaryDir directory;
  Require(directory.isValid(), "cannot create a temporary directory");
  const QString root = directory.path();
  const QString runtime = root + "/runtime";
  MakeRuntimeDirectory(runtime);
  MakeStartupDriveC(root + "/drive_c");
  MakeImage(root + "/drive_c", root + "/hdd.img");
  Convert(root + "/hdd.img", root + "/hdd.qcow2", {"qcow2"});
  Convert(root + "/hdd.img", root + "/hdd.vhd", {"vpc", "-o", "subformat=dynamic"});
  const char* names[] = {"raw", "qcow2", "dynamic VHD"};
  const QString images[] = {root + "/hdd.img", root + "/hdd.qcow2", root + "/hdd.vhd"};
  const QString machines[] = {root + "/raw", root + "/qcow2", root + "/vhd"};
  for (int i = 0; i < 3; ++i) MakeStartupMachine(machines[i], images[i]);

  QStringList environment;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const QString text = QString::fromLocal8Bit(*entry);
    if (!text.startsWith("XDG_RUNTIME_DIR=") && !text.startsWith("BOOTDECK_")) {
      environment.append(text);
    }
  }
  environment.append("XDG_RUNTIME_DIR=" + runtime);

  KillStuckStarts();
  const StartupEnvironment startups[3] = {
      {machines[0], runtime}, {machines[1], runtime}, {machines[2], runtime}};
  std::vector<double> uses[3];
  std::vector<double> starts[3];
  for (int round = -2; round < rounds; ++round) {  // two rounds to warm the caches up
    for (int step = 0; step < 3; ++step) {
      const int which = (round + step + 3) % 3;
      const int preset = 1 + ((round + 2) % 2);
      const double use = UseOnce(bootdeck, machines[which], preset, environment);
      const double start = RunOnce(bootdeck, "", startups[which].get()).millis;
      if (round >= 0) {
        uses[which].push_back(use);
        starts[which].push_back(start);
      }
    }
  }

  std::printf("drive C: a 64 MB FAT16 volume, %d presets, %d files; %d rounds\n", kStartupPresets,
              kStartupFiles, rounds);
  std::printf("              use ms   +raw ms   start-up ms   +raw ms\n");
  for (int i = 0; i < 3; ++i) {
    const double use = Median(uses[i]);
    const double start = Median(starts[i]);
    std::printf("%-12s %7.1f  %+8.1f   %11.1f  %+8.1f\n", names[i], use, use - Median(uses[0]),
                start, start - Median(starts[0]));
  }
  std::printf("target: at most +100 ms over raw for each\n");
  // The table's figures: milliseconds over the raw copy, not ratios.
  for (int i = 1; i < 3; ++i) {
    const std::string name = names[i];
    PrintFigure((name + " Use, ms over raw").c_str(), Median(uses[i]) - Median(uses[0]), 100);
    PrintFigure((name + " start-up, ms over raw").c_str(), Median(starts[i]) - Median(starts[0]),
                100);
  }
  return 0;
}
