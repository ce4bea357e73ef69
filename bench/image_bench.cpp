// Times the disk-image volume against the mtools command it is built on, in the same run,
// and prints the ratios:
//   list: listing a folder of 2,000 files inside an image (a fresh volume object, so nothing
//         is kept from before), with its names, sizes and dates (mdir) and also with the
//         read-only attributes (mdir and mattrib side by side), against mdir of the folder;
//   read: reading the settings file from the image (fresh as well: one mcopy) against mtype
//         of it.
// The same listing and read from a volume that has them already are printed too. Both sides
// of each pair run mtools through the same process runner with the same private
// configuration, alternately, round after round, and the medians are compared.
//
// Usage: image_bench [rounds]   (default 100)

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

#include "BenchSupport.h"
#include "core/dos/image/DiskImage.h"
#include "core/dos/image/Mtools.h"

namespace {

using bootdeck::DiskImage;
using bootdeck::MtoolsCall;
using bootdeck::MtoolsImageArgument;
using bootdeck::RunMtools;
using bootdeck::bench::Require;
using bootdeck::bench::TimeAlternately;

constexpr int kFiles = 2000;

bool Run(const QString& tool, const QStringList& arguments) {
  return RunMtools(MtoolsCall{tool, arguments}).Succeeded();
}

// A 64 MB FAT16 volume with C:\MANY (2,000 files) and C:\WINDOWS\BOOTDECK.INI, made with
// one mcopy for the many files.
void MakeImage(const QTemporaryDir& dir, const QString& image) {
  QFile file(image);
  Require(file.open(QIODevice::WriteOnly) && file.resize(qint64(131072) * 512), "image file");
  file.close();
  const QString volume = MtoolsImageArgument(image, 0);
  Require(Run(QStringLiteral("mformat"), {QStringLiteral("-T"), QStringLiteral("131072"),
                                          QStringLiteral("-i"), volume, QStringLiteral("::")}),
          "mformat");
  const QString many = dir.filePath(QStringLiteral("MANY"));
  Require(QDir().mkpath(many), "folder of many files");
  QStringList arguments{QStringLiteral("-s"), QStringLiteral("-i"), volume, many};
  for (int n = 1; n <= kFiles; ++n) {
    QFile one(many + QStringLiteral("/F%1.TXT").arg(n, 4, 10, QLatin1Char('0')));
    Require(one.open(QIODevice::WriteOnly) && one.write("REM\r\n") == 5, "small file");
  }
  arguments.append(QStringLiteral("::/"));
  Require(Run(QStringLiteral("mcopy"), arguments), "mcopy of the many files");
  Require(Run(QStringLiteral("mmd"), {QStringLiteral("-i"), volume, QStringLiteral("::/WINDOWS")}),
          "mmd");
  QFile ini(dir.filePath(QStringLiteral("BOOTDECK.INI")));
  QByteArray text;
  for (int n = 1; n <= 11; ++n) {
    text += "[Button " + QByteArray::number(n) + "]\r\nLabel=Preset " + QByteArray::number(n) +
            "\r\nAutoexec=C:\\CONFIGS\\AUTO.BAT\r\nConfig=C:\\CONFIGS\\CONFIG.SYS\r\n"
            "Description=A configuration\r\n\r\n";
  }
  Require(ini.open(QIODevice::WriteOnly) && ini.write(text) == text.size(), "settings file");
  ini.close();
  Require(Run(QStringLiteral("mcopy"),
              {QStringLiteral("-i"), volume, ini.fileName(), QStringLiteral("::/WINDOWS/")}),
          "mcopy of the settings file");
}

void Report(const char* what, double ours, double base, const char* baseName) {
  std::printf("%-34s %8.2f ms   %-8s %8.2f ms   ratio %.2f\n", what, ours, baseName, base,
              ours / base);
  const QByteArray name = QByteArray("image ") + QByteArray(what).trimmed();
  bootdeck::bench::PrintFigure(name.constData(), ours / base, 0);
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::atoi(argv[1]) : 100;
  Require(rounds > 0, "rounds must be a positive number");
  QTemporaryDir dir;
  Require(dir.isValid(), "temporary directory");
  const QString image = dir.filePath(QStringLiteral("disk.img"));
  MakeImage(dir, image);
  const QString volume = MtoolsImageArgument(image, 0);
  const QStringList many{QStringLiteral("MANY")};
  const QStringList ini{QStringLiteral("WINDOWS"), QStringLiteral("BOOTDECK.INI")};
  Require(DiskImage(image).List(many).size() == kFiles, "listing of the many files");

  const DiskImage kept(image);
  kept.List(many);
  kept.Read(ini);
  const std::vector<double> list = TimeAlternately(
      rounds, 3,
      {[&] {
         Require(DiskImage(image).List(many, DiskImage::Attributes::kSkipped).size() == kFiles,
                 "listing");
       },
       [&] {
         Require(Run(QStringLiteral("mdir"), {QStringLiteral("-a"), QStringLiteral("-i"), volume,
                                              QStringLiteral("::/MANY/")}),
                 "mdir");
       },
       [&] { kept.List(many); },
       [&] { Require(DiskImage(image).List(many).size() == kFiles, "listing"); }});
  const std::vector<double> read = TimeAlternately(
      rounds, 3,
      {[&] { Require(!DiskImage(image).Read(ini).isEmpty(), "read"); },
       [&] {
         Require(Run(QStringLiteral("mtype"),
                     {QStringLiteral("-i"), volume, QStringLiteral("::/WINDOWS/BOOTDECK.INI")}),
                 "mtype");
       },
       [&] { kept.Read(ini); }});

  std::printf("%d rounds, medians\n", rounds);
  Report("list 2,000 files (nothing kept)", list[0], list[1], "mdir");
  Report("  with read-only attributes", list[3], list[1], "mdir");
  Report("list 2,000 files (kept)", list[2], list[1], "mdir");
  Report("read the settings file (nothing kept)", read[0], read[1], "mtype");
  Report("read the settings file (kept)", read[2], read[1], "mtype");
  return 0;
}
