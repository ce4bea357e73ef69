// Times whole runs of the commands that write (`bootdeck menu`, `bootdeck use N --yes` on a
// folder drive) against durable_writes, a small C program that does the same file-system
// work and nothing else, both as whole processes, in the same run, and prints the ratios:
//   menu, 10 MB: ten presets whose CONFIG files are 1 MB each. The floor reads the settings
//                file and the ten CONFIG files, and writes the two menu files and the settings
//                file, each of the size the command wrote, under a temporary name: synced,
//                renamed over, its folder synced. Target: at most 2.
//   menu, 1 KB:  the same with CONFIG files of 1 KB, where starting the program counts most.
//                Target: at most 3.
//   use:         presets 1 and 2 in turn, 1 KB files, the history at its 50 entries. The floor
//                reads the settings file and the preset pair, makes the entry's folder, links
//                the live pair into it, writes its use.ini (no sync of its own), syncs the
//                entry's folder, then writes the two live files as above. Target: at most 3.
// The start of the program itself counts in each command, and no command can start faster
// than a program linked to Qt Core: core_start (one that prints a line) runs in the same
// rounds as each pair, and its time against the floor is printed too, for information: on a
// tmpfs, where a sync costs nothing, that alone can reach a command's target.
//
// The sides of each pair run alternately, round after round, and their medians are compared,
// so that load on the machine affects both alike. The floor writes files of its own beside the
// machine's, on the same file system ($TMPDIR, else /tmp).
//
// Usage: command_bench [rounds [BOOTDECK DURABLE_WRITES CORE_START]]   (default 30 rounds, the
// programs of this build)

#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "StartupRuns.h"

namespace {

using namespace bootdeck::bench;

struct Programs {
  std::string bootdeck;
  std::string floor;
  std::string coreStart;
};

std::string Host(const QString& path) {
  return QFile::encodeName(path).toStdString();
}

std::string Size(const QString& path) {
  return std::to_string(QFileInfo(path).size());
}

struct Figure {
  const char* name;
  double command;
  double floor;
  double coreStart;  // core_start in the same rounds
  double target;
};

// Times the command, its floor and core_start alternately, round after round.
Figure TimeFigure(const char* name, double target, int rounds, const Programs& programs,
                  char* const* environment, const std::function<void()>& command,
                  const std::function<void()>& floor) {
  const std::vector<std::string> coreStart{programs.coreStart};
  const std::vector<double> medians = TimeAlternately(
      rounds, 3, {command, floor, [&] { RunProgram(coreStart, environment, "failed"); }});
  return {name, medians[0], medians[1], medians[2], target};
}

// A machine directory of its own at root, drive C in root/drive_c; the floor's own copy of
// the folders it writes in root/floor.
QString MakeMachine(const QString& root) {
  Require(QDir().mkpath(root + "/drive_c/WINDOWS") && QDir().mkpath(root + "/drive_c/CFG") &&
              QDir().mkpath(root + "/drive_c/BOOT") && QDir().mkpath(root + "/floor/WINDOWS") &&
              QDir().mkpath(root + "/floor/BOOT") && QDir().mkpath(root + "/floor/history"),
          "cannot make the machine's folders");
  MakeStartupMachine(root, "../drive_c");
  WriteFile(root + "/drive_c/AUTOEXEC.BAT", "@ECHO OFF\r\n");
  WriteFile(root + "/drive_c/CONFIG.SYS", "FILES=30\r\n");
  WriteFile(root + "/floor/AUTOEXEC.BAT", "@ECHO OFF\r\n");
  WriteFile(root + "/floor/CONFIG.SYS", "FILES=30\r\n");
  return root + "/drive_c";
}

// CONFIG.SYS-like lines for preset n, bytes long at least.
QByteArray ConfigText(int n, qsizetype bytes) {
  QByteArray text;
  for (int line = 0; text.size() < bytes; ++line) {
    text += "DEVICEHIGH=C:\\DRIVERS\\DRV" + QByteArray::number(n) + "_" + QByteArray::number(line) +
            ".SYS /X:" + QByteArray::number(line * 7) + "\r\n";
  }
  return text;
}

Figure MeasureMenu(const char* name, const QString& root, qsizetype configBytes, double target,
                   int rounds, const Programs& programs, char* const* environment) {
  const QString c = MakeMachine(root);
  QByteArray ini;
  for (int n = 1; n <= 10; ++n) {
    const QByteArray number = QByteArray::number(n);
    ini += "[Button " + number + "]\r\nLabel=&" + number + " Setup\r\nAutoexec=C:\\CFG\\P" +
           number + ".BAT\r\nConfig=C:\\CFG\\P" + number + ".SYS\r\nDescription=Preset " + number +
           "\r\n";
    WriteFile(c + "/CFG/P" + number + ".BAT", "@ECHO OFF\r\nPATH C:\\DOS\r\n");
    WriteFile(c + "/CFG/P" + number + ".SYS", ConfigText(n, configBytes));
  }
  ini += "[Preferences]\r\nDefaultPath=C:\\BOOT\r\nPreset= 2\r\n";
  WriteFile(c + "/WINDOWS/Bootdeck.Ini", ini);

  const std::vector<std::string> command{programs.bootdeck, "--machine", Host(root), "menu"};
  // One run first: the sizes the floor writes are those of the command's files.
  RunProgram(command, environment, "failed");
  std::vector<std::string> floor{programs.floor, "-r", Host(c + "/WINDOWS/Bootdeck.Ini")};
  for (int n = 1; n <= 10; ++n) {
    floor.insert(floor.end(), {"-r", Host(c + QStringLiteral("/CFG/P%1.SYS").arg(n))});
  }
  for (const char* file : {"BOOT/BDAutoEx.Bat", "BOOT/BDConfig.Sys", "WINDOWS/Bootdeck.Ini"}) {
    floor.insert(floor.end(),
                 {"-w", Host(root + "/floor/" + file), Size(c + QStringLiteral("/") + file)});
  }
  return TimeFigure(
      name, target, rounds, programs, environment,
      [&] { RunProgram(command, environment, "failed"); },
      [&] { RunProgram(floor, environment, "failed"); });
}

Figure MeasureUse(const QString& root, int rounds, const Programs& programs,
                  char* const* environment) {
  const QString c = MakeMachine(root);
  // CONFIG files that load eight drivers, as a machine's own often do.
  WriteUsePresets(c, ConfigText(0, 300));
  Require(QDir().mkpath(c + "/DRIVERS"), "cannot make C:\\DRIVERS");
  for (int i = 0; i < 10; ++i) {
    // The drivers the CONFIG files load, so that the check before booting finds them all.
    WriteFile(c + QStringLiteral("/DRIVERS/DRV0_%1.SYS").arg(i), "x");
  }

  int commandTurn = 0;
  int floorTurn = 0;
  const auto use = [&] {
    const std::string preset = commandTurn++ % 2 == 0 ? "1" : "2";
    RunProgram({programs.bootdeck, "--machine", Host(root), "use", preset, "--yes"}, environment,
               "failed");
  };
  const std::string useIniSize = [&] {
    // One Use first, for the size of an entry's use.ini.
    use();
    const QStringList entries =
        QDir(root + "/history").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    Require(entries.size() == 1, "the Use made no history entry");
    return Size(root + "/history/" + entries.front() + "/use.ini");
  }();
  const auto floor = [&] {
    const QString letter = floorTurn % 2 == 0 ? "A" : "B";
    const QString entry = root + QStringLiteral("/floor/history/%1").arg(floorTurn++);
    RunProgram({programs.floor,
                "-r",
                Host(c + "/WINDOWS/Bootdeck.Ini"),
                "-r",
                Host(c + "/CFG/" + letter + ".BAT"),
                "-r",
                Host(c + "/CFG/" + letter + ".SYS"),
                "-d",
                Host(entry),
                "-l",
                Host(root + "/floor/AUTOEXEC.BAT"),
                Host(entry + "/AUTOEXEC.BAT"),
                "-l",
                Host(root + "/floor/CONFIG.SYS"),
                Host(entry + "/CONFIG.SYS"),
                "-n",
                Host(entry + "/use.ini"),
                useIniSize,
                "-w",
                Host(root + "/floor/AUTOEXEC.BAT"),
                Size(c + "/CFG/" + letter + ".BAT"),
                "-w",
                Host(root + "/floor/CONFIG.SYS"),
                Size(c + "/CFG/" + letter + ".SYS")},
               environment, "failed");
  };
  // Timed once the history holds its 50 entries, as at every Use after a user's 50th.
  for (int i = 0; i < 50; ++i) use();
  return TimeFigure("use N --yes, folder", 3.0, rounds, programs, environment, use, floor);
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(3, std::atoi(argv[1])) : 30;
  const Programs programs{argc > 4 ? argv[2] : BOOTDECK_EXECUTABLE,
                          argc > 4 ? argv[3] : DURABLE_WRITES_EXECUTABLE,
                          argc > 4 ? argv[4] : CORE_START_EXECUTABLE};
  for (const std::string& program : {programs.bootdeck, programs.floor, programs.coreStart}) {
    Require(::access(program.c_str(), X_OK) == 0, "a program to time is missing");
  }
  KillStuckStarts();

  QTemporaryDir directory;
  Require(directory.isValid(), "cannot create a temporary directory");
  const QString runtime = directory.path() + "/runtime";
  MakeRuntimeDirectory(runtime);
  // The drive locks go under XDG_DATA_HOME: the bench's own, never the user's.
  const StartupEnvironment environment(directory.path(), runtime,
                                       {"XDG_DATA_HOME=" + Host(directory.path() + "/data")});

  std::vector<Figure> figures;
  figures.push_back(MeasureMenu("menu, 10 x 1 MB presets", directory.path() + "/menu-large",
                                qsizetype{1024} * 1024, 2.0, rounds, programs, environment.get()));
  figures.push_back(MeasureMenu("menu, 10 x 1 KB presets", directory.path() + "/menu-small", 1024,
                                3.0, rounds, programs, environment.get()));
  figures.push_back(MeasureUse(directory.path() + "/use", rounds, programs, environment.get()));

  std::printf("%d rounds; medians in ms\n", rounds);
  for (const Figure& figure : figures) {
    const double ratio = figure.command / figure.floor;
    std::printf(
        "%-26s command %8.2f  floor %8.2f  ratio %.2f (target at most %.0f); "
        "Qt Core's start alone %.2f, against the floor %.2f\n",
        figure.name, figure.command, figure.floor, ratio, figure.target, figure.coreStart,
        figure.coreStart / figure.floor);
    PrintFigure(figure.name, ratio, figure.target);
    const std::string startName = std::string(figure.name) + ": Qt Core's start alone";
    PrintFigure(startName.c_str(), figure.coreStart / figure.floor, 0);
  }
  return 0;
}
