// A program linked to Qt Core alone that prints one line and ends: what starting a command
// costs without the widget libraries, for command_bench.
#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
  const QCoreApplication application(argc, argv);
  std::printf("bootdeck 3.0\n");
  return 0;
}
