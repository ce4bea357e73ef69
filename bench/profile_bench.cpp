// Times the private-profile functions on a large settings file against the plain file work
// they cannot avoid, in the same run, and prints the ratios:
//   read:  GetPrivateProfileString of a key near the end of a 1 MB file with 5,000 sections
//          against reading the file's bytes and searching them for the key's line;
//   write: WritePrivateProfileString of that key against copying the file (the program's own
//          atomic copy, which like the write syncs the new file before renaming it; a plain
//          QFile::copy without sync is shown too).
// The two sides of each pair run alternately, round after round, and the medians are
// compared, so that load on the machine affects both alike.
//
// Usage: profile_bench [rounds]   (default 300; the write pairs run a third as many rounds)

#include <QByteArray>
#include <QByteArrayView>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "BenchSupport.h"
#include "core/dos/DosFiles.h"
#include "core/dos/Machine.h"
#include "core/profile/PrivateProfile.h"

namespace {

using bootdeck::DosFiles;
using bootdeck::Machine;
using bootdeck::PrivateProfile;
using bootdeck::bench::Require;
using bootdeck::bench::TimeAlternately;

constexpr int kSections = 5000;
constexpr qsizetype kTargetSize = 1024 * 1024;
const QString kIni = QStringLiteral("Bootdeck.Ini");
const QString kIniDos = QStringLiteral("C:\\WINDOWS\\Bootdeck.Ini");

// 5,000 preset-like sections padded to 1 MB, CR LF endings, a comment now and then.
QByteArray MakeSettingsFile() {
  QByteArray text;
  text.reserve(kTargetSize + 4096);
  const qsizetype perSection = kTargetSize / kSections;
  for (int n = 1; n <= kSections; ++n) {
    const qsizetype start = text.size();
    const QByteArray number = QByteArray::number(n);
    if (n % 100 == 0) text += "; presets from " + number + "\r\n";
    text += "[Button " + number + "]\r\n";
    text += "Label=Preset " + number + "\r\n";
    text += "Autoexec=C:\\CONFIGS\\AUTO" + number + ".BAT\r\n";
    text += "Config=C:\\CONFIGS\\CONF" + number + ".SYS\r\n";
    text += "Description=Configuration " + number + " ";
    const qsizetype used = text.size() - start + 2;
    if (used < perSection) text += QByteArray(perSection - used, '.');
    text += "\r\n";
  }
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(3, std::atoi(argv[1])) : 300;
  QTemporaryDir directory;
  Require(directory.isValid(), "cannot create a temporary directory");
  const Machine machine(directory.path());
  const DosFiles files(machine);
  const PrivateProfile profile(machine);

  const QByteArray settings = MakeSettingsFile();
  const QString host = machine.HostPath(kIniDos);
  {
    QFile out(host);
    Require(out.open(QIODevice::WriteOnly) && out.write(settings) == settings.size(),
            "cannot write the settings file");
  }
  const int targetSection = kSections - 10;
  const QString section = QStringLiteral("Button %1").arg(targetSection);
  const QString key = QStringLiteral("Description");
  const QByteArray header = "[Button " + QByteArray::number(targetSection) + "]";

  // Read: the function against reading the bytes and finding the section and key line.
  QString buffer;
  int sink = 0;
  const auto readKey = [&] {
    sink += profile.GetPrivateProfileString(section, key, QString(), buffer, 44, kIni);
  };
  const auto readAndScan = [&] {
    QFile in(host);
    Require(in.open(QIODevice::ReadOnly), "cannot read the settings file");
    const QByteArray bytes = in.readAll();
    const QByteArrayView view(bytes);
    const qsizetype at = view.indexOf(QByteArrayView(header));
    sink += static_cast<int>(view.indexOf(QByteArrayView("\nDescription="), at) > 0);
  };
  readKey();
  Require(buffer.startsWith(QStringLiteral("Configuration ")), "the key was not found");
  const std::vector<double> reads = TimeAlternately(rounds, 3, {readKey, readAndScan});

  // Write: the function against copying the file (both replace their target atomically).
  int value = 0;
  const QString copyDos = QStringLiteral("C:\\WINDOWS\\COPY.INI");
  const QString copyHost = machine.HostPath(copyDos);
  const QString plainCopyHost = copyHost + QStringLiteral(".plain");
  const auto writeKey = [&] {
    const QString text = QStringLiteral("Configuration %1").arg(++value % 2);
    Require(profile.WritePrivateProfileString(section, key, text, kIni) != 0, "write failed");
  };
  const auto atomicCopy = [&] { files.FileCopy(kIniDos, copyDos); };
  const auto plainCopy = [&] {
    QFile::remove(plainCopyHost);
    Require(QFile::copy(host, plainCopyHost), "copy failed");
  };
  const std::vector<double> writes =
      TimeAlternately(std::max(3, rounds / 3), 3, {writeKey, atomicCopy, plainCopy});

  std::printf("settings file: %lld bytes, %d sections; key [%s] %s; %d rounds\n",
              static_cast<long long>(settings.size()), kSections, qPrintable(section),
              qPrintable(key), rounds);
  std::printf("read  GetPrivateProfileString          %9.1f us\n", reads[0] * 1000);
  std::printf("      read bytes + find the key's line %9.1f us\n", reads[1] * 1000);
  std::printf("      ratio %.2f (target at most 3)\n", reads[0] / reads[1]);
  bootdeck::bench::PrintFigure("profile read, 1 MB file", reads[0] / reads[1], 3);
  std::printf("write WritePrivateProfileString        %9.1f us\n", writes[0] * 1000);
  std::printf("      FileCopy (atomic, synced)        %9.1f us\n", writes[1] * 1000);
  std::printf("      ratio %.2f (target at most 4)\n", writes[0] / writes[1]);
  bootdeck::bench::PrintFigure("profile write, 1 MB file", writes[0] / writes[1], 4);
  std::printf("      QFile::copy (no sync)            %9.1f us, ratio %.2f\n", writes[2] * 1000,
              writes[0] / writes[2]);
  return sink == 0 ? 3 : 0;
}
