#pragma once

// What the start-up benchmarks share: the drive C they start on, the environment that makes
// the program end at its idle window, and one timed start of a program.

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
#include <QString>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "BenchSupport.h"

extern char** environ;

namespace bootdeck::bench {

constexpr int kStartupFiles = 2000;
constexpr int kStartupPresets = 10;

inline void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  Require(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size(),
          "cannot write a file of the machine directory");
}

// Presets 1 "A" and 2 "B" of the Use benches, which take turns: in C:\CFG of driveC, an
// AUTOEXEC and a CONFIG of 1 KB each, the CONFIG's lines after FILES and BUFFERS starting
// with configLines; they are all that C:\WINDOWS\Bootdeck.Ini holds.
inline void WriteUsePresets(const QString& driveC, const QByteArray& configLines = {}) {
  QByteArray ini;
  for (const char* preset : {"A", "B"}) {
    const QByteArray letter(preset);
    const QByteArray number = letter == "A" ? "1" : "2";
    ini += "[Button " + number + "]\r\nLabel=&" + number + " " + letter + "\r\nAutoexec=C:\\CFG\\" +
           letter + ".BAT\r\nConfig=C:\\CFG\\" + letter + ".SYS\r\nDescription=Preset " + letter +
           "\r\n";
    QByteArray autoexec = "@ECHO OFF\r\nPATH C:\\DOS;C:\\" + letter + "\r\n";
    while (autoexec.size() < 1024) autoexec += "REM " + QByteArray(60, preset[0]) + "\r\n";
    WriteFile(driveC + "/CFG/" + letter + ".BAT", autoexec);
    QByteArray config = "FILES=30\r\nBUFFERS=20\r\n" + configLines;
    while (config.size() < 1024) config += "REM " + QByteArray(60, preset[0]) + "\r\n";
    WriteFile(driveC + "/CFG/" + letter + ".SYS", config);
  }
  WriteFile(driveC + "/WINDOWS/Bootdeck.Ini", ini);
}

inline QByteArray ReadFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The files of drive C, in the folder c: the live start-up files, C:\CONFIGS with 1,000
// AUTO*.BAT and 1,000 CONF*.SYS files, and the settings file with presets 1 to 10 on pairs
// of them and the preferences pointing at C:\CONFIGS. Returns the settings file's host path.
inline QString MakeStartupDriveC(const QString& c) {
  Require(QDir().mkpath(c + "/WINDOWS/SYSTEM") && QDir().mkpath(c + "/CONFIGS"),
          "cannot make drive C");
  const auto padded = [](const QByteArray& text) { return text + QByteArray(100, 'x') + "\r\n"; };
  WriteFile(c + "/AUTOEXEC.BAT", "@ECHO OFF\r\nPATH C:\\DOS\r\n");
  WriteFile(c + "/CONFIG.SYS", "FILES=40\r\nBUFFERS=20\r\n");
  for (int n = 1; n <= kStartupFiles / 2; ++n) {
    const QByteArray number = QByteArray::number(n).rightJustified(4, '0');
    WriteFile(c + "/CONFIGS/AUTO" + number + ".BAT", padded("@ECHO OFF\r\nREM " + number));
    WriteFile(c + "/CONFIGS/CONF" + number + ".SYS", padded("FILES=30\r\nREM " + number));
  }
  QByteArray ini;
  for (int n = 1; n <= kStartupPresets; ++n) {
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

// A machine directory whose dosdevices/c: links to target.
inline void MakeStartupMachine(const QString& root, const QString& target) {
  Require(QDir().mkpath(root + "/dosdevices") && QFile::link(target, root + "/dosdevices/c:"),
          "cannot make the machine directory");
}

// The process environment with the machine, offscreen, nothing that restarts, and the
// program ending at its idle window; kept with the pointer array that execve takes.
class StartupEnvironment {
 public:
  // extra: more NAME=VALUE entries, winning over the environment's own.
  StartupEnvironment(const QString& machine, const QString& runtime,
                     const std::vector<std::string>& extra = {}) {
    std::vector<std::string> overrides = {
        "BOOTDECK_PREFIX=" + machine.toStdString(),
        "BOOTDECK_RESTART=true",
        "BOOTDECK_DOS_VERSION=6.22",
        "BOOTDECK_QUIT_WHEN_IDLE=1",
        "QT_QPA_PLATFORM=offscreen",
        "XDG_RUNTIME_DIR=" + runtime.toStdString(),
    };
    overrides.insert(overrides.end(), extra.begin(), extra.end());
    for (char** entry = environ; *entry != nullptr; ++entry) {
      const std::string text = *entry;
      const std::string name = text.substr(0, text.find('=') + 1);
      const bool replaced = std::any_of(overrides.begin(), overrides.end(),
                                        [&](const std::string& o) { return o.starts_with(name); });
      if (!replaced && name != "OS=") text_.push_back(text);
    }
    text_.insert(text_.end(), overrides.begin(), overrides.end());
    for (std::string& entry : text_) pointers_.push_back(entry.data());
    pointers_.push_back(nullptr);
  }
  StartupEnvironment(const StartupEnvironment&) = delete;
  StartupEnvironment& operator=(const StartupEnvironment&) = delete;
  char* const* get() const { return pointers_.data(); }

 private:
  std::vector<std::string> text_;
  std::vector<char*> pointers_;
};

inline volatile pid_t startupChild = 0;

// A start that does not end by itself (a message box waits for an answer) is killed.
inline void KillStuckStarts() {
  struct sigaction action {};
  action.sa_handler = [](int) {
    if (startupChild > 0) ::kill(startupChild, SIGKILL);
  };
  ::sigaction(SIGALRM, &action, nullptr);
}

struct StartupRun {
  double millis;
  double peakMegabytes;
};

// Starts the program with its arguments (argv[0] is the program), standard input and
// output on /dev/null, waits for its end and returns its wall time and peak resident set;
// stops the benchmark when it does not end with status 0 within a minute. fork, not vfork:
// a vfork child's peak would count the parent's pages.
inline StartupRun RunProgram(const std::vector<std::string>& arguments, char* const* environment,
                             const char* whatFailed) {
  constexpr int kTimeoutSeconds = 60;
  std::vector<char*> argv;
  argv.reserve(arguments.size() + 1);
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  timespec start{};
  timespec end{};
  ::clock_gettime(CLOCK_MONOTONIC, &start);
  const pid_t pid = ::fork();
  Require(pid >= 0, "cannot fork");
  if (pid == 0) {
    const int null = ::open("/dev/null", O_RDWR);
    ::dup2(null, 0);
    ::dup2(null, 1);
    ::dup2(null, 2);
    ::execve(argv[0], argv.data(), environment);
    ::_exit(127);
  }
  startupChild = pid;
  ::alarm(kTimeoutSeconds);
  int status = 0;
  rusage usage{};
  pid_t waited;
  do {
    waited = ::wait4(pid, &status, 0, &usage);
  } while (waited < 0 && errno == EINTR);
  ::alarm(0);
  startupChild = 0;
  ::clock_gettime(CLOCK_MONOTONIC, &end);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "benchmark: %s %s (status %d)\n", arguments[0].c_str(), whatFailed,
                 status);
    std::exit(2);
  }
  const double millis = static_cast<double>(end.tv_sec - start.tv_sec) * 1e3 +
                        static_cast<double>(end.tv_nsec - start.tv_nsec) / 1e6;
  return {millis, static_cast<double>(usage.ru_maxrss) / 1024.0};
}

// Starts the program (with one argument, when not empty) that ends at its idle window.
inline StartupRun RunOnce(const std::string& program, const std::string& argument,
                          char* const* environment) {
  std::vector<std::string> arguments{program};
  if (!argument.empty()) arguments.push_back(argument);
  return RunProgram(arguments, environment,
                    "did not reach its idle window (a message box at start, or no "
                    "BOOTDECK_QUIT_WHEN_IDLE?)");
}

// A folder for XDG_RUNTIME_DIR, as Qt wants it: the user's own.
inline void MakeRuntimeDirectory(const QString& runtime) {
  Require(QDir().mkpath(runtime) && ::chmod(runtime.toLocal8Bit().constData(), 0700) == 0,
          "cannot make the runtime directory");
}

}  // namespace bootdeck::bench
