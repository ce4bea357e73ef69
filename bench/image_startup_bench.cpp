// Times Bootdeck's start-up on a machine whose drive C is a disk image against its start-up on
// the same files in a folder, in the same run, and prints the ratio (target: at most 2):
//   folder: drive C a folder, as startup_bench makes it: ten defined presets and DefaultPath
//           on C:\CONFIGS, 2,000 files that all match the default filter;
//   image:  drive C a FAT16 hard-disk volume holding the same files (one mcopy of the folder),
//           dosdevices/c: a link to the image file.
// Both run offscreen and end when the event loop first waits with the window painted
// (BOOTDECK_QUIT_WHEN_IDLE), alternately, round after round; the medians are compared. The
// bench stops when a start does not end by itself (a message box would wait for an answer)
// or when either drive was written.
//
// Usage: image_startup_bench [rounds [BOOTDECK]]   (default 10 rounds, the program of this
// build)

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "StartupRuns.h"
#include "core/dos/image/Mtools.h"

namespace {

using bootdeck::MtoolsCall;
using bootdeck::MtoolsImageArgument;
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
  const QString ini = MakeStartupDriveC(root + "/drive_c");
  MakeImage(root + "/drive_c", root + "/hdd.img");
  MakeStartupMachine(root + "/folder", root + "/drive_c");
  MakeStartupMachine(root + "/image", root + "/hdd.img");
  const QByteArray iniBefore = ReadFile(ini);
  const QByteArray imageBefore = ReadFile(root + "/hdd.img");

  KillStuckStarts();
  const StartupEnvironment environments[2] = {{root + "/folder", runtime},
                                              {root + "/image", runtime}};
  std::vector<double> millis[2];
  for (int round = -2; round < rounds; ++round) {  // two rounds to warm the caches up
    for (int i = 0; i < 2; ++i) {
      const int which = (round % 2 == 0) ? i : 1 - i;
      const double run = RunOnce(bootdeck, "", environments[which].get()).millis;
      if (round >= 0) millis[which].push_back(run);
    }
  }
  Require(ReadFile(ini) == iniBefore,
          "Bootdeck changed the folder's settings file during the runs");
  Require(ReadFile(root + "/hdd.img") == imageBefore, "Bootdeck wrote into the image");

  const double folder = Median(millis[0]);
  const double image = Median(millis[1]);
  std::printf("machine: %d presets, DefaultPath C:\\CONFIGS with %d files; %d rounds, offscreen\n",
              kStartupPresets, kStartupFiles, rounds);
  std::printf("              median ms   min ms\n");
  std::printf("folder drive %10.1f %8.1f\n", folder,
              *std::min_element(millis[0].begin(), millis[0].end()));
  std::printf("image drive  %10.1f %8.1f\n", image,
              *std::min_element(millis[1].begin(), millis[1].end()));
  std::printf("time ratio   %.2f (target at most 2)\n", image / folder);
  PrintFigure("image start-up against folder", image / folder, 2);
  return 0;
}
