#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace bootdeck {

class Machine;

// An advisory lock of one drive, kept on the host (flock on a lock file named by the device
// and inode of the drive's root folder, or of its image file), so that nothing is written to
// the drive and two machine directories on the same drive exclude each other. Readers share
// it; a writer holds it alone. The lock files live in Bootdeck's runtime folder,
// $XDG_RUNTIME_DIR/bootdeck, else $XDG_DATA_HOME/bootdeck/runtime
// (~/.local/share/bootdeck/runtime); the last holder removes its file. A holder in the same thread
// takes its lock again at once, exclusive taken inside shared only when nobody else shares it at
// that moment.
class DriveLock {
 public:
  enum class Mode { kShared, kExclusive };

  // Waits a few seconds for a lock another holds, then throws DosError 55. An exclusive
  // lock that cannot be taken at all (no lock folder, no lock file) throws 55 as well, with
  // the lock file and the system's reason as details: no write goes ahead unlocked. A shared
  // one goes on without it. A target that does not exist locks nothing.
  DriveLock(const QString& target, Mode mode);
  ~DriveLock();
  DriveLock(const DriveLock&) = delete;
  DriveLock& operator=(const DriveLock&) = delete;

  // The exclusive lock when it can be had at once, else nothing (and a shared lock this
  // thread held is still held).
  static std::unique_ptr<DriveLock> TryExclusive(const QString& target);

  // Bootdeck's runtime folder, where the lock files are, and the lock file of a target (empty when
  // the target cannot be looked at).
  static QString Folder();
  static QString LockFileFor(const QString& target);
  // Whether this thread holds the target's lock, and whether it holds it alone.
  static bool Held(const QString& target);
  static bool HeldExclusively(const QString& target);

 private:
  DriveLock() = default;
  bool Take(Mode mode, bool wait);

  QString path_;
  Mode mode_ = Mode::kShared;
  bool taken_ = false;
};

// What a command holds while it works on the machine's drives: the drives it writes
// exclusively, every other mapped drive shared (a Use's check reads any of them). Taken in
// one order, that of the lock files' names, so that two commands never wait for each other
// crosswise; a drive reached by two letters (two partitions of one image, two links to one
// folder) is locked once, exclusively if either letter is written. Taken after the
// machine's own lock.
class DriveLocks {
 public:
  DriveLocks(const Machine& machine, const QList<QChar>& written);
  ~DriveLocks();
  DriveLocks(const DriveLocks&) = delete;
  DriveLocks& operator=(const DriveLocks&) = delete;

  // The root folder or image file of a letter's drive, as the lock names it.
  static QString Target(const Machine& machine, QChar letter);
  // The drive letters of DOS paths.
  static QList<QChar> LettersOf(const QStringList& dosPaths);

 private:
  std::vector<std::unique_ptr<DriveLock>> locks_;
};

}  // namespace bootdeck
