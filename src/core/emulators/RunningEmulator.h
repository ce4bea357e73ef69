#pragma once

#include <sys/types.h>

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

namespace bootdeck {

// Tells a machine's emulator among the running processes: a process runs it when one word
// of its command line names one of the emulator's programs (the program itself, or the
// script an interpreter runs) and a later word names one of the machine's files or folders
// (its configuration file, the virtual machine's folder, the disk image), by device and
// inode, so that a relative path (read against the process's own working folder), a link
// or another spelling is seen too. A word is also read after its first "=" and, split at
// commas, after "file=" (qemu's -drive file=IMAGE,if=ide).
//
// The look is made of plain system calls on memory made at construction, so that a forked
// child may make it before it starts the emulator.
class RunningEmulator {
 public:
  // programs: the names the emulator's program goes by (the last part of a path is read).
  // files: host paths; those that do not exist are left out.
  RunningEmulator(const QStringList& programs, const QStringList& files);

  // Whether some process other than this one runs it now. Async-signal-safe.
  bool Running() const;
  // The processes that run it now, at most max of them; returns how many were found.
  // Async-signal-safe.
  int Find(pid_t* found, int max) const;
  // The same as a list.
  QList<pid_t> Processes() const;

  bool HasFiles() const { return !files_.empty(); }

  struct FileId {
    dev_t device;
    ino_t inode;
  };

 private:
  bool NamesProgram(const char* word) const;

  std::vector<QByteArray> programs_;
  std::vector<FileId> files_;
};

}  // namespace bootdeck
