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

#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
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

extern char** environ;

namespace {

constexpr int kFiles = 2000;
constexpr int kPresets = 10;
constexpr int kTimeoutSeconds = 60;

using bootdeck::bench::Median;
using bootdeck::bench::Require;

void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  Require(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size(),
          "cannot write a file of the machine directory");
}

QByteArray Padded(const QByteArray& text) {
  return text + QByteArray(120, 'x') + "\r\n";
}

// Drive C with the live start-up files, C:\CONFIGS with 1,000 AUTO*.BAT and 1,000 CON*.SYS
// files, presets 1 to 10 on pairs of them, and the preferences pointing at C:\CONFIGS.
// Returns the settings file's host path.
QString MakeMachine(const QString& root) {
  const QString c = root + "/drive_c";
  Require(QDir().mkpath(c + "/WINDOWS/SYSTEM") && QDir().mkpath(c + "/CONFIGS") &&
              QDir().mkpath(root + "/dosdevices") &&
              QFile::link("../drive_c", root + "/dosdevices/c:"),
          "cannot make the machine directory");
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
    ini += "[Button " + number + "]\r\n";
    ini += "Label=&" + number + " Setup " + number + "\r\n";
    ini += "Autoexec=C:\\CONFIGS\\AUTO" + file + ".BAT\r\n";
    ini += "Config=C:\\CONFIGS\\CONF" + file + ".SYS\r\n";
    ini += "Description=Configuration number " + number + "\r\n";
  }
  ini +=
      "[Preferences]\r\n"
      "DefaultPath=C:\\CONFIGS\r\n"
      "DefaultFilter=auto*.*;con*.*;*.bat;*.sys\r\n"
      "Editor=NotePad.Exe\r\n"
      "EditorArgs= 1\r\n"
      "Preset= 1\r\n"
      "Confirm=Yes\r\n"
      "AutoExit=No\r\n"
      "FileSelect=Drag\r\n";
  const QString iniPath = c + "/WINDOWS/Bootdeck.Ini";
  WriteFile(iniPath, ini);
  return iniPath;
}

QByteArray ReadFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The process environment with the machine's settings, offscreen, nothing that restarts.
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

struct Run {
  double millis;
  double peakMegabytes;
};

// Starts the program (with one argument, when not empty), waits for its end and returns its
// wall time and peak resident set. fork, not vfork: a vfork child's peak would count the
// parent's pages.
Run RunOnce(const std::string& program, const std::string& argument, char* const* environment) {
  timespec start{};
  timespec end{};
  ::clock_gettime(CLOCK_MONOTONIC, &start);
  const pid_t pid = ::fork();
  Require(pid >= 0, "cannot fork");
  if (pid == 0) {
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, 1);
    ::dup2(null, 2);
    char* const argv[] = {const_cast<char*>(program.c_str()),
                          argument.empty() ? nullptr : const_cast<char*>(argument.c_str()),
                          nullptr};
    ::execve(program.c_str(), argv, environment);
    ::_exit(127);
  }
  g_child = pid;
  ::alarm(kTimeoutSeconds);
  int status = 0;
  rusage usage{};
  pid_t waited;
  do {
    waited = ::wait4(pid, &status, 0, &usage);
  } while (waited < 0 && errno == EINTR);
  ::alarm(0);
  g_child = 0;
  ::clock_gettime(CLOCK_MONOTONIC, &end);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr,
                 "startup_bench: %s did not reach its idle window (status %d; a message box "
                 "at start, or no BOOTDECK_QUIT_WHEN_IDLE?)\n",
                 program.c_str(), status);
    std::exit(2);
  }
  const double millis = static_cast<double>(end.tv_sec - start.tv_sec) * 1e3 +
                        static_cast<double>(end.tv_nsec - start.tv_nsec) / 1e6;
  return {millis, static_cast<double>(usage.ru_maxrss) / 1024.0};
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
  Require(QDir().mkpath(runtime) && ::chmod(runtime.toLocal8Bit().constData(), 0700) == 0,
          "cannot make the runtime directory");
  const QString ini = MakeMachine(machine);
  const QByteArray iniBefore = ReadFile(ini);

  std::vector<std::string> environmentText = Environment(machine, runtime);
  std::vector<char*> environment;
  for (std::string& entry : environmentText) environment.push_back(entry.data());
  environment.push_back(nullptr);

  struct sigaction action {};
  action.sa_handler = KillChild;
  ::sigaction(SIGALRM, &action, nullptr);

  // The third program is for information: the bare window with one line of text.
  constexpr int kPrograms = 3;
  const std::string programs[kPrograms] = {bootdeck, bare, bare};
  const std::string arguments[kPrograms] = {"", "", "--label"};
  std::vector<double> millis[kPrograms];
  std::vector<double> megabytes[kPrograms];
  for (int round = -3; round < rounds; ++round) {  // three rounds to warm the caches up
    for (int i = 0; i < kPrograms; ++i) {
      const int which = (round % 2 == 0) ? i : kPrograms - 1 - i;
      const Run run = RunOnce(programs[which], arguments[which], environment.data());
      if (round < 0) continue;
      millis[which].push_back(run.millis);
      megabytes[which].push_back(run.peakMegabytes);
    }
  }
  const Run baseline = RunOnce("/bin/true", "", environment.data());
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
              kPresets, kFiles, rounds);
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
  std::printf("(peak RSS of /bin/true started the same way: %.1f MB)\n", baseline.peakMegabytes);
  return 0;
}
