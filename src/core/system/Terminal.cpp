#include "core/system/Terminal.h"

#include <unistd.h>

#include <QByteArray>
#include <csignal>
#include <cstdio>

namespace bootdeck {

namespace {

volatile std::sig_atomic_t interrupted = 0;

void KeepInterrupt(int) {
  interrupted = 1;
}

}  // namespace

bool StandardInputIsTerminal() {
  return ::isatty(STDIN_FILENO) == 1;
}

// Through stdio's own buffer, which lives as long as the process: a second question reads
// on where the first answer ended.
QString ReadStandardInputLine() {
  QByteArray line;
  char chunk[256];
  while (interrupted == 0 && std::fgets(chunk, sizeof chunk, stdin) != nullptr) {
    line.append(chunk);
    if (line.endsWith('\n')) break;
  }
  while (line.endsWith('\n') || line.endsWith('\r')) line.chop(1);
  return QString::fromLocal8Bit(line);
}

void DeferInterrupts() {
  struct sigaction action {};
  action.sa_handler = KeepInterrupt;
  sigemptyset(&action.sa_mask);
  // No SA_RESTART: the signal ends a read of the terminal. SA_RESETHAND: a second one ends
  // the process, should the command not come to an end.
  action.sa_flags = SA_RESETHAND;
  for (const int signalNumber : {SIGINT, SIGHUP, SIGTERM}) {
    ::sigaction(signalNumber, &action, nullptr);
  }
}

bool InterruptRequested() {
  return interrupted != 0;
}

}  // namespace bootdeck
