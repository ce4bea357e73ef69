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

#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "core/dos/image/Mtools.h"

extern char** environ;

namespace {

constexpr int kFiles = 2000;
constexpr int kPresets = 10;
constexpr int kTimeoutSeconds = 60;

using bootdeck::MtoolsCall;
using bootdeck::MtoolsImageArgument;
using bootdeck::RunMtools;
using bootdeck::bench::Median;
using bootdeck::bench::Require;

void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  Require(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size(),
          "cannot write a file of the machine directory");
}

QByteArray ReadFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray Padded(const QByteArray& text) {
  return text + QByteArray(120, 'x') + "\r\n";
}

// The files of drive C, in the folder c: the live start-up files, C:\CONFIGS with 1,000
// AUTO*.BAT and 1,000 CONF*.SYS files, the settings file with presets 1 to 10 on pairs of them.
void MakeDriveC(const QString& c) {
  Require(QDir().mkpath(c + "/WINDOWS/SYSTEM") && QDir().mkpath(c + "/CONFIGS"),
          "cannot make drive C");
  WriteFile(c + "/AUTOEXEC.BAT", "@ECHO OFF\r\nPATH C:\\DOS\r\n");
  WriteFile(c + "/CONFIG.SYS", "FILES=40\r\nBUFFERS=20\r\n");
  for (int n = 1; n <= kFiles / 2; ++n) {
    const QByteArray number = QByteArray::number(n).rightJustified(4, '0');
    WriteFile(c + "/CONFIGS/AUTO" + number + ".BAT", Padded("@ECHO OFF\r\nREM " + number));
    WriteFile(c + "/CONFIGS/CONF" + number + ".SYS", Padded("FILES=30\r\nREM " + number));
  }
  QByteArray ini;
  for (int n = 1; n <= kPresets; ++n) {
    const QByteArray number = QByteArray::number(n);
    const QByteArray file = QByteArray::number(n * 97).rightJustified(4, '0');
    ini += "[Button " + number + "]\r\nLabel=&" + number + " Setup " + number + "\r\n";
    ini += "Autoexec=C:\\CONFIGS\\AUTO" + file + ".BAT\r\n";
    ini += "Config=C:\\CONFIGS\\CONF" + file + ".SYS\r\n";
    ini += "Description=Configuration number " + number + "\r\n";
  }
  ini +=
      "[Preferences]\r\nDefaultPath=C:\\CONFIGS\r\nDefaultFilter=auto*.*;con*.*;*.bat;*.sys\r\n"
      "Editor=NotePad.Exe\r\nEditorArgs= 1\r\nPreset= 1\r\nConfirm=Yes\r\nAutoExit=No\r\n"
      "FileSelect=Drag\r\n";
  WriteFile(c + "/WINDOWS/BOOTDECK.INI", ini);
}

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

// A machine directory whose dosdevices/c: links to target.
void MakeMachine(const QString& root, const QString& target) {
  Require(QDir().mkpath(root + "/dosdevices") && QFile::link(target, root + "/dosdevices/c:"),
          "cannot make the machine directory");
}

// The process environment with the machine, offscreen, nothing that restarts.
std::vector<std::string> Environment(const QString& machine, const QString& runtime) {
  const std::vector<std::string> overrides = {
      "BOOTDECK_PREFIX=" + machine.toStdString(),
      "BOOTDECK_RESTART=true",
      "BOOTDECK_DOS_VERSION=6.22",
      "BOOTDECK_QUIT_WHEN_IDLE=1",
      "QT_QPA_PLATFORM=offscreen",
      "XDG_RUNTIME_DIR=" + runtime.toStdString(),
  };
  std::vector<std::string> result;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string text = *entry;
    const std::string name = text.substr(0, text.find('=') + 1);
    const bool replaced = std::any_of(overrides.begin(), overrides.end(),
                                      [&](const std::string& o) { return o.starts_with(name); });
    if (!replaced && name != "OS=") result.push_back(text);
  }
  result.insert(result.end(), overrides.begin(), overrides.end());
  return result;
}

volatile pid_t g_child = 0;

void KillChild(int) {
  if (g_child > 0) ::kill(g_child, SIGKILL);
}

// Starts the program, waits for its end and returns its wall time in milliseconds.
double RunOnce(const std::string& program, char* const* environment) {
  timespec start{};
  timespec end{};
  ::clock_gettime(CLOCK_MONOTONIC, &start);
  const pid_t pid = ::fork();
  Require(pid >= 0, "cannot fork");
  if (pid == 0) {
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, 1);
    ::dup2(null, 2);
    char* const argv[] = {const_cast<char*>(program.c_str()), nullptr};
    ::execve(program.c_str(), argv, environment);
    ::_exit(127);
  }
  g_child = pid;
  ::alarm(kTimeoutSeconds);
  int status = 0;
  pid_t waited;
  do {
    waited = ::waitpid(pid, &status, 0);
  } while (waited < 0 && errno == EINTR);
  ::alarm(0);
  g_child = 0;
  ::clock_gettime(CLOCK_MONOTONIC, &end);
  Require(WIFEXITED(status) && WEXITSTATUS(status) == 0,
          "a start did not reach its idle window (a message box at start?)");
  return static_cast<double>(end.tv_sec - start.tv_sec) * 1e3 +
         static_cast<double>(end.tv_nsec - start.tv_nsec) / 1e6;
}

struct Environ {
  explicit Environ(std::vector<std::string> entries) : text(std::move(entries)) {
    for (std::string& entry : text) pointers.push_back(entry.data());
    pointers.push_back(nullptr);
  }
  std::vector<std::string> text;
  std::vector<char*> pointers;
};

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(3, std::atoi(argv[1])) : 10;
  const std::string bootdeck = argc > 2 ? argv[2] : BOOTDECK_EXECUTABLE;
  Require(::access(bootdeck.c_str(), X_OK) == 0, "the Bootdeck program is missing");

  QTemporaryDir directory;
  Require(directory.isValid(), "cannot create a temporary directory");
  const QString root = directory.path();
  const QString runtime = root + "/runtime";
  Require(QDir().mkpath(runtime) && ::chmod(runtime.toLocal8Bit().constData(), 0700) == 0,
          "cannot make the runtime directory");
  MakeDriveC(root + "/drive_c");
  MakeImage(root + "/drive_c", root + "/hdd.img");
  MakeMachine(root + "/folder", root + "/drive_c");
  MakeMachine(root + "/image", root + "/hdd.img");
  const QByteArray iniBefore = ReadFile(root + "/drive_c/WINDOWS/BOOTDECK.INI");
  const QByteArray imageBefore = ReadFile(root + "/hdd.img");

  struct sigaction action {};
  action.sa_handler = KillChild;
  ::sigaction(SIGALRM, &action, nullptr);

  Environ environments[2] = {Environ(Environment(root + "/folder", runtime)),
                             Environ(Environment(root + "/image", runtime))};
  std::vector<double> millis[2];
  for (int round = -2; round < rounds; ++round) {  // two rounds to warm the caches up
    for (int i = 0; i < 2; ++i) {
      const int which = (round % 2 == 0) ? i : 1 - i;
      const double run = RunOnce(bootdeck, environments[which].pointers.data());
      if (round >= 0) millis[which].push_back(run);
    }
  }
  Require(ReadFile(root + "/drive_c/WINDOWS/BOOTDECK.INI") == iniBefore,
          "Bootdeck changed the folder's settings file during the runs");
  Require(ReadFile(root + "/hdd.img") == imageBefore, "Bootdeck wrote into the image");

  const double folder = Median(millis[0]);
  const double image = Median(millis[1]);
  std::printf("machine: %d presets, DefaultPath C:\\CONFIGS with %d files; %d rounds, offscreen\n",
              kPresets, kFiles, rounds);
  std::printf("              median ms   min ms\n");
  std::printf("folder drive %10.1f %8.1f\n", folder,
              *std::min_element(millis[0].begin(), millis[0].end()));
  std::printf("image drive  %10.1f %8.1f\n", image,
              *std::min_element(millis[1].begin(), millis[1].end()));
  std::printf("time ratio   %.2f (target at most 2)\n", image / folder);
  return 0;
}
