// Times whole runs of the commands that only read and print, `bootdeck list` and
// `bootdeck check N`, against core_command, a program linked to Qt Core alone that reads the
// same settings file and prints the same lines, in the same run, and prints the ratios. Their
// cost is mostly the program's start: the libraries it maps, which for a command are Qt Core's
// and no library of the widget stack. Target: at most 1.5 each.
//
// The machine is the start-up benchmark's: ten presets on pairs of files in C:\CONFIGS (2,000
// files). The sides run alternately, round after round, and their medians are compared.
//
// Usage: command_start_bench [rounds [BOOTDECK CORE_COMMAND]]   (default 50 rounds, the
// programs of this build)

#include <unistd.h>

#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "StartupRuns.h"

namespace {

using namespace bootdeck::bench;

std::string Host(const QString& path) {
  return QFile::encodeName(path).toStdString();
}

// The command's standard output, from one run: what the floor prints.
std::string OutputOf(const std::vector<std::string>& command, char* const* environment) {
  QStringList arguments;
  for (size_t i = 1; i < command.size(); ++i) arguments.append(QString::fromStdString(command[i]));
  QProcessEnvironment processEnvironment;
  for (char* const* entry = environment; *entry != nullptr; ++entry) {
    const QString text = QString::fromLocal8Bit(*entry);
    const qsizetype equals = text.indexOf('=');
    processEnvironment.insert(text.left(equals), text.mid(equals + 1));
  }
  QProcess process;
  process.setProcessEnvironment(processEnvironment);
  process.start(QString::fromStdString(command[0]), arguments);
  Require(process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit &&
              process.exitCode() == 0,
          "the command did not run to its end with status 0");
  const QByteArray out = process.readAllStandardOutput();
  Require(!out.isEmpty(), "the command printed nothing");
  return out.toStdString();
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(3, std::atoi(argv[1])) : 50;
  const std::string bootdeck = argc > 3 ? argv[2] : BOOTDECK_EXECUTABLE;
  const std::string floorProgram = argc > 3 ? argv[3] : CORE_COMMAND_EXECUTABLE;
  for (const std::string& program : {bootdeck, floorProgram}) {
    Require(::access(program.c_str(), X_OK) == 0, "a program to time is missing");
  }
  KillStuckStarts();

  QTemporaryDir directory;
  Require(directory.isValid(), "cannot create a temporary directory");
  const QString runtime = directory.path() + "/runtime";
  MakeRuntimeDirectory(runtime);
  const QString ini = MakeStartupDriveC(directory.path() + "/machine/drive_c");
  MakeStartupMachine(directory.path() + "/machine", "../drive_c");
  // The drive locks go under XDG_DATA_HOME: the bench's own, never the user's.
  const StartupEnvironment environment(directory.path() + "/machine", runtime,
                                       {"XDG_DATA_HOME=" + Host(directory.path() + "/data")});
  const QByteArray settingsBefore = ReadFile(ini);

  const struct {
    const char* name;
    std::vector<std::string> arguments;
  } figures[] = {
      {"list, against Qt Core reading and printing", {"list"}},
      {"check N, against Qt Core reading and printing", {"check", "3"}},
  };
  std::printf("%d rounds; medians in ms\n", rounds);
  for (const auto& figure : figures) {
    std::vector<std::string> command{bootdeck};
    command.insert(command.end(), figure.arguments.begin(), figure.arguments.end());
    const std::vector<std::string> floor{floorProgram, Host(ini),
                                         OutputOf(command, environment.get())};
    const std::vector<double> medians =
        TimeAlternately(rounds, 5,
                        {[&] { RunProgram(command, environment.get(), "failed"); },
                         [&] { RunProgram(floor, environment.get(), "failed"); }});
    const double ratio = medians[0] / medians[1];
    std::printf("%-46s command %6.2f  floor %6.2f  ratio %.2f (target at most 1.5)\n", figure.name,
                medians[0], medians[1], ratio);
    PrintFigure(figure.name, ratio, 1.5);
  }
  Require(ReadFile(ini) == settingsBefore, "a command changed the settings file");
  return 0;
}
