// Times the MS-DOS menu generator on ten presets whose CONFIG files total 10 MB against
// copying those 10 MB once, in the same run, and prints the ratio (target: at most 2).
// The generator copies each CONFIG file line by line into its block; the plain copy reads
// the ten files and writes them to one file, 64 KB at a time. The two run alternately,
// round after round, and their medians are compared, so that load on the machine affects
// both alike.
//
// Usage: menu_bench [rounds]   (default 20)

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "BenchSupport.h"
#include "core/dos/Machine.h"
#include "core/menus/MsdosMenu.h"
#include "core/profile/PrivateProfile.h"
#include "core/settings/ProfileStore.h"
#include "core/settings/SettingsKeys.h"

namespace {

using namespace bootdeck;
using bench::Require;
using bench::TimeAlternately;

constexpr int kPresets = 10;
constexpr qsizetype kBytesPerConfig = 1024 * 1024;
const QString kOutputDirectory = QStringLiteral("C:\\BOOT\\");

// Any message means the run went wrong: it is printed and counted.
class SilentUserInterface : public UserInterface {
 public:
  void Beep() override {}
  BoxAnswer MsgBox(const QString& text, BoxStyle, const QString&, const QString&) override {
    std::fprintf(stderr, "menu_bench: unexpected message: %s\n", qPrintable(text));
    ++messages;
    return BoxAnswer::kOk;
  }
  QString InputBox(const QString&, const QString&, const QString& defaultText) override {
    return defaultText;
  }
  int messages = 0;
};

// 1 MB of CONFIG.SYS-like lines for preset n.
QByteArray ConfigText(int n) {
  QByteArray text;
  text.reserve(kBytesPerConfig + 100);
  for (int line = 0; text.size() < kBytesPerConfig; ++line) {
    text += "DEVICEHIGH=C:\\DRIVERS\\DRV" + QByteArray::number(n) + "_" + QByteArray::number(line) +
            ".SYS /X:" + QByteArray::number(line * 7) + "\r\n";
  }
  return text;
}

void Put(const Machine& machine, const QString& dosPath, const QByteArray& content) {
  const QString host = machine.HostPath(dosPath);
  QDir().mkpath(QFileInfo(host).absolutePath());
  QFile file(host);
  Require(file.open(QIODevice::WriteOnly) && file.write(content) == content.size(),
          "cannot write a test file");
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(3, std::atoi(argv[1])) : 20;
  QTemporaryDir directory;
  Require(directory.isValid(), "cannot create a temporary directory");
  const Machine machine(directory.path());
  const PrivateProfile profile(machine);
  SilentUserInterface ui;
  ProfileStore store(profile);
  store.SetProfileFile(settings::kFileName);

  QByteArray ini;
  qint64 configBytes = 0;
  for (int n = 1; n <= kPresets; ++n) {
    const QByteArray number = QByteArray::number(n);
    ini += "[Button " + number + "]\r\nAutoexec=C:\\CFG\\P" + number + ".BAT\r\nConfig=C:\\CFG\\P" +
           number + ".SYS\r\nDescription=Preset " + number + "\r\n";
    const QByteArray text = ConfigText(n);
    configBytes += text.size();
    Put(machine, QStringLiteral("C:\\CFG\\P%1.SYS").arg(n), text);
  }
  Put(machine, QStringLiteral("C:\\WINDOWS\\Bootdeck.Ini"), ini);
  Put(machine, kOutputDirectory + QStringLiteral("README.TXT"), QByteArray());

  const auto buildMenu = [&] {
    Require(BuildMsdosMenu(kOutputDirectory, DefaultConfigSelection{{0, 1}, 1}, store, machine, ui),
            "the generator reported an error");
  };
  std::vector<QString> sources;
  for (int n = 1; n <= kPresets; ++n) {
    sources.push_back(machine.HostPath(QStringLiteral("C:\\CFG\\P%1.SYS").arg(n)));
  }
  const QString copyTarget = machine.HostPath(kOutputDirectory + QStringLiteral("COPY.SYS"));
  QByteArray chunk(64 * 1024, Qt::Uninitialized);
  const auto plainCopy = [&] {
    QFile out(copyTarget);
    Require(out.open(QIODevice::WriteOnly | QIODevice::Truncate), "cannot write the copy");
    for (const QString& source : sources) {
      QFile in(source);
      Require(in.open(QIODevice::ReadOnly), "cannot read a CONFIG file");
      for (qint64 got; (got = in.read(chunk.data(), chunk.size())) > 0;) {
        Require(out.write(chunk.constData(), got) == got, "cannot write the copy");
      }
    }
  };

  const std::vector<double> times = TimeAlternately(rounds, 2, {buildMenu, plainCopy});
  const qint64 menuBytes =
      QFileInfo(machine.HostPath(kOutputDirectory + kGeneratedConfigName)).size();
  Require(menuBytes > configBytes, "the menu does not hold the CONFIG files");
  Require(ui.messages == 0, "the generator showed messages");

  std::printf("ten CONFIG files, %lld bytes in all; BDConfig.Sys %lld bytes; %d rounds\n",
              static_cast<long long>(configBytes), static_cast<long long>(menuBytes), rounds);
  std::printf("BuildMsdosMenu                 %9.1f ms\n", times[0]);
  std::printf("copy of the 10 MB, 64 KB reads %9.1f ms\n", times[1]);
  std::printf("ratio %.2f (target at most 2)\n", times[0] / times[1]);
  bench::PrintFigure("menu generator in process, 10 MB", times[0] / times[1], 2);
  return 0;
}
