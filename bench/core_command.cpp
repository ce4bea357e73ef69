// The floor of the commands that read and print (`list`, `check N`), for command_start_bench:
// a program linked to Qt Core alone that reads the same settings file and prints the same
// lines, and nothing else.
//   core_command SETTINGS-FILE TEXT
#include <QCoreApplication>
#include <QFile>
#include <cstdio>

int main(int argc, char** argv) {
  const QCoreApplication application(argc, argv);
  if (argc != 3) {
    std::fputs("usage: core_command SETTINGS-FILE TEXT\n", stderr);
    return 2;
  }
  QFile settings(QFile::decodeName(argv[1]));
  if (!settings.open(QIODevice::ReadOnly) || settings.readAll().isEmpty()) return 1;
  std::fputs(argv[2], stdout);
  return 0;
}
