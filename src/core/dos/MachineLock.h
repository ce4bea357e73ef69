#pragma once

#include <QString>

namespace bootdeck {

// An advisory lock of a machine directory (flock on a lock file there), one for each thing
// it guards: the settings file, held around every read-modify-write of it, so that a second
// Bootdeck on the same machine (a window, a command) loses none of our keys; and the live
// files, held around a whole Use or undo (its questions included), so that no two of them
// interleave their copies. Apart, a Use waiting at its question holds off no settings write.
// A holder in the same thread takes its lock again at once.
class MachineLock {
 public:
  enum class Guarding {
    kSettingsFile,  // settings.lock
    kLiveFiles,     // bootdeck.lock
  };

  // Waits a few seconds for a lock that another holds, then throws DosError 55 (the file is
  // already open); other errors of the lock file throw their own numbers.
  MachineLock(const QString& machineDirectory, Guarding guarding);
  ~MachineLock();
  MachineLock(const MachineLock&) = delete;
  MachineLock& operator=(const MachineLock&) = delete;

  static QString LockFile(const QString& machineDirectory, Guarding guarding);

 private:
  QString path_;
};

}  // namespace bootdeck
