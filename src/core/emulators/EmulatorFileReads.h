#pragma once

#include <QByteArray>
#include <QString>

namespace bootdeck {

// A command's run reads the emulator's file in many steps (which machine it is, the live
// pair, the check's sound cards), and would read it again at each. While a run keeps its
// reads, each file is read from the host once, a failed read fails again the same way, and
// a write through the program forgets what was kept of that file.
//
// The run that keeps them: from its construction to its end; a nested one changes nothing.
// For the program's one thread that runs commands.
class EmulatorFileReads {
 public:
  EmulatorFileReads();
  ~EmulatorFileReads();
  EmulatorFileReads(const EmulatorFileReads&) = delete;
  EmulatorFileReads& operator=(const EmulatorFileReads&) = delete;
};

// The file's bytes, as ReadHostFile reads them (and throws DosError as it does): kept while
// a run keeps its reads.
QByteArray ReadEmulatorFile(const QString& hostPath);

// After the program wrote the file (or tried to): the next read reads it again.
void ForgetEmulatorFile(const QString& hostPath);

}  // namespace bootdeck
