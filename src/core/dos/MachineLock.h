#pragma once

#include <QString>

namespace bootdeck {

// The advisory lock of a machine directory (flock on its bootdeck.lock): held around every
// read-modify-write of the settings file and around a whole Use or undo, so that a second
// Bootdeck on the same machine (a window, a command) loses none of our keys and never
// interleaves its copies with ours. A holder in the same thread takes it again at once: a
// Use may write the settings file while it holds the lock.
class MachineLock {
 public:
  // Waits a few seconds for a lock that another holds, then throws DosError 55 (the file is
  // already open); other errors of the lock file throw their own numbers.
  explicit MachineLock(const QString& machineDirectory);
  ~MachineLock();
  MachineLock(const MachineLock&) = delete;
  MachineLock& operator=(const MachineLock&) = delete;

  static QString LockFile(const QString& machineDirectory);

 private:
  QString path_;
};

}  // namespace bootdeck
