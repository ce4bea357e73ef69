#include "core/system/Terminal.h"

#include <unistd.h>

#include <QByteArray>
#include <cstdio>

namespace bootdeck {

bool StandardInputIsTerminal() {
  return ::isatty(STDIN_FILENO) == 1;
}

// Through stdio's own buffer, which lives as long as the process: a second question reads
// on where the first answer ended.
QString ReadStandardInputLine() {
  QByteArray line;
  char chunk[256];
  while (std::fgets(chunk, sizeof chunk, stdin) != nullptr) {
    line.append(chunk);
    if (line.endsWith('\n')) break;
  }
  while (line.endsWith('\n') || line.endsWith('\r')) line.chop(1);
  return QString::fromLocal8Bit(line);
}

}  // namespace bootdeck
