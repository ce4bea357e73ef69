// Times `bootdeck use N --yes` on a machine whose drive C is a disk image against the three
// mtools runs such a Use cannot do without, in the same run, and prints the ratios (target: at
// most 2 each):
//   Bootdeck: presets 1 and 2 in turn, whole processes, on a FAT32 volume whose root holds the
//             live pair, C:\CFG with the presets' pairs, C:\WINDOWS with the settings file, and
//             plain files up to 10 names, then up to 5,000;
//   floor:    one mcopy that reads the preset pair out of the image, one that keeps the live
//             pair, one that writes the new pair over it, on a copy of the same image.
// The floor's runs start through the program's own mtools runner, with its configuration; the
// sides run alternately, round after round, and the medians are compared.
//
// Usage: image_use_bench [rounds [BOOTDECK]]   (default 20 rounds, the program of this build)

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

std::string Host(const QString& path) {
  return QFile::encodeName(path).toStdString();
}

void Mtools(const QString& tool, const QStringList& arguments, const char* what) {
  Require(RunMtools(MtoolsCall{tool, arguments}).Succeeded(), what);
}

// A 64 MB FAT32 volume (its root may hold thousands of names) with the files of a Use and
// plain files up to names entries in the root, copied in by one mcopy of a folder's files.
void MakeImage(const QString& folder, const QString& image, int names) {
  QFile file(image);
  Require(file.open(QIODevice::WriteOnly) && file.resize(qint64(131072) * 512), "image file");
  file.close();
  const QString volume = MtoolsImageArgument(image, 0);
  Mtools("mformat", {"-F", "-T", "131072", "-i", volume, "::"}, "mformat");
  const QString c = folder + "/drive_c";
  Require(QDir().mkpath(c + "/CFG") && QDir().mkpath(c + "/WINDOWS"), "drive C's folders");
  WriteFile(c + "/AUTOEXEC.BAT", "@ECHO OFF\r\n");
  WriteFile(c + "/CONFIG.SYS", "FILES=30\r\n");
  WriteUsePresets(c);
  for (int n = 1; n <= names - 4; ++n) {
    WriteFile(c + QStringLiteral("/F%1.TXT").arg(n, 5, 10, QLatin1Char('0')), "REM\r\n");
  }
  QStringList arguments{"-s", "-i", volume};
  for (const QString& name : QDir(c).entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
    arguments.append(c + "/" + name);
  }
  arguments.append("::/");
  Mtools("mcopy", arguments, "mcopy of drive C");
}

struct Figure {
  QString name;
  double use;
  double floor;
};

Figure Measure(const QString& root, int names, int rounds, const std::string& bootdeck,
               const QString& runtime) {
  Require(QDir().mkpath(root), "the bench's folder");
  const QString image = root + "/hdd.img";
  MakeImage(root, image, names);
  const QString floorImage = root + "/floor.img";
  Require(QFile::copy(image, floorImage), "the floor's image");
  const QString machine = root + "/machine";
  MakeStartupMachine(machine, image);
  const StartupEnvironment environment(machine, runtime, {"XDG_DATA_HOME=" + Host(root + "/data")});

  int useTurn = 0;
  const auto use = [&] {
    const std::string preset = useTurn++ % 2 == 0 ? "1" : "2";
    RunProgram({bootdeck, "--machine", Host(machine), "use", preset, "--yes"}, environment.get(),
               "failed");
  };
  const QString volume = MtoolsImageArgument(floorImage, 0);
  const QString read = root + "/floor-read";
  const QString kept = root + "/floor-kept";
  const QString written = root + "/floor-new";
  Require(QDir().mkpath(written), "the floor's folder");
  int floorTurn = 0;
  const auto floor = [&] {
    const QString letter = floorTurn++ % 2 == 0 ? "A" : "B";
    for (const QString& folder : {read, kept}) {
      QDir(folder).removeRecursively();
      Require(QDir().mkpath(folder), "the floor's folder");
    }
    Mtools(
        "mcopy",
        {"-n", "-i", volume, "::/CFG/" + letter + ".BAT", "::/CFG/" + letter + ".SYS", read + "/"},
        "the floor's read of the pair");
    Mtools("mcopy", {"-n", "-i", volume, "::/AUTOEXEC.BAT", "::/CONFIG.SYS", kept + "/"},
           "the floor's copy of the live pair");
    QFile::remove(written + "/AUTOEXEC.BAT");
    QFile::remove(written + "/CONFIG.SYS");
    Require(QFile::rename(read + "/" + letter + ".BAT", written + "/AUTOEXEC.BAT") &&
                QFile::rename(read + "/" + letter + ".SYS", written + "/CONFIG.SYS"),
            "the floor's new pair");
    Mtools("mcopy",
           {"-D", "o", "-i", volume, written + "/AUTOEXEC.BAT", written + "/CONFIG.SYS", "::/"},
           "the floor's write of the pair");
  };
  const std::vector<double> medians = TimeAlternately(rounds, 3, {use, floor});
  return {QStringLiteral("image use N --yes, %1 names in the root").arg(names), medians[0],
          medians[1]};
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(3, std::atoi(argv[1])) : 20;
  const std::string bootdeck = argc > 2 ? argv[2] : BOOTDECK_EXECUTABLE;
  Require(::access(bootdeck.c_str(), X_OK) == 0, "the Bootdeck program is missing");
  KillStuckStarts();

  QTemporaryDir directory;
  Require(directory.isValid(), "cannot create a temporary directory");
  const QString runtime = directory.path() + "/runtime";
  MakeRuntimeDirectory(runtime);
  std::vector<Figure> figures;
  for (const int names : {10, 5000}) {
    figures.push_back(Measure(directory.path() + QStringLiteral("/names-%1").arg(names), names,
                              rounds, bootdeck, runtime));
  }
  std::printf("%d rounds; medians in ms\n", rounds);
  for (const Figure& figure : figures) {
    std::printf("%-44s %8.2f   three mcopy %8.2f   ratio %.2f\n", qUtf8Printable(figure.name),
                figure.use, figure.floor, figure.use / figure.floor);
    PrintFigure(qUtf8Printable(figure.name), figure.use / figure.floor, 2.0);
  }
  return 0;
}
