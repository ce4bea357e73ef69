#include "core/dos/DriveLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <map>

#include "core/dos/DosError.h"
#include "core/dos/DosPath.h"
#include "core/dos/Environment.h"
#include "core/dos/Flock.h"
#include "core/dos/Machine.h"

namespace bootdeck {

namespace {

using Clock = std::chrono::steady_clock;

// The locks this thread holds: the descriptor and how often each mode was taken.
struct HeldLock {
  int fd = -1;
  int shared = 0;
  int exclusive = 0;
};
thread_local std::map<QString, HeldLock> held;

// Whether the lock file is still the one named by its path: the last holder removes it (while
// it holds it alone), so a lock taken on a file already removed guards nothing.
bool StillNamed(int fd, const QByteArray& path) {
  struct stat open {};
  struct stat named {};
  return ::fstat(fd, &open) == 0 && ::stat(path.constData(), &named) == 0 &&
         open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

}  // namespace

QString DriveLock::Folder() {
  const QString runtime = environment::XdgRuntimeDir();
  if (!runtime.isEmpty()) return runtime + QStringLiteral("/bootdeck");
  return environment::DataHome() + QStringLiteral("/bootdeck/runtime");
}

QString DriveLock::LockFileFor(const QString& target) {
  struct stat st {};
  if (target.isEmpty() || ::stat(QFile::encodeName(target).constData(), &st) != 0) return {};
  return Folder() +
         QStringLiteral("/drive-%1-%2.lock").arg(quint64(st.st_dev), 0, 16).arg(quint64(st.st_ino));
}

bool DriveLock::Held(const QString& target) {
  const QString path = LockFileFor(target);
  return !path.isEmpty() && held.count(path) != 0;
}

bool DriveLock::HeldExclusively(const QString& target) {
  const QString path = LockFileFor(target);
  const auto it = path.isEmpty() ? held.end() : held.find(path);
  return it != held.end() && it->second.exclusive > 0;
}

DriveLock::DriveLock(const QString& target, Mode mode) : path_(LockFileFor(target)), mode_(mode) {
  if (path_.isEmpty()) return;
  Take(mode, true);
}

std::unique_ptr<DriveLock> DriveLock::TryExclusive(const QString& target) {
  std::unique_ptr<DriveLock> lock(new DriveLock);
  lock->path_ = LockFileFor(target);
  lock->mode_ = Mode::kExclusive;
  if (lock->path_.isEmpty()) return lock;
  try {
    if (!lock->Take(Mode::kExclusive, false)) return nullptr;
  } catch (const DosError&) {
    return nullptr;
  }
  return lock;
}

// Returns false only when not waiting and the lock is another's; throws where waiting fails.
bool DriveLock::Take(Mode mode, bool wait) {
  const QByteArray native = QFile::encodeName(path_);
  const int operation = mode == Mode::kExclusive ? LOCK_EX : LOCK_SH;
  int error = 0;
  if (auto it = held.find(path_); it != held.end()) {
    HeldLock& mine = it->second;
    if (mode == Mode::kShared || mine.exclusive > 0) {
      ++(mode == Mode::kShared ? mine.shared : mine.exclusive);
      taken_ = true;
      return true;
    }
    // Shared to exclusive, at once or not at all: two sharers that each waited for the
    // other to go would both wait out their time.
    if (Flock(mine.fd, LOCK_EX, false, error)) {
      ++mine.exclusive;
      taken_ = true;
      return true;
    }
    // flock dropped the shared lock with the failed conversion: it is taken again.
    int again = 0;
    if (!Flock(mine.fd, LOCK_SH, true, again)) {
      ::close(mine.fd);
      held.erase(it);
    }
    if (!wait) return false;
    throw DosError(DosErrorNumber::FileAlreadyOpen, path_, error);
  }

  // A lock taken on a file that its last holder removed meanwhile is taken again on the
  // file that now bears the name. Each such removal is a holder that has finished: the time
  // to wait starts again, so that a line of peers, each quick, is waited through however
  // long the line is on a slow machine; only one holder that keeps it too long is given up.
  Clock::time_point deadline = Clock::now() + kLockWait;
  for (;;) {
    QDir().mkpath(QFile::decodeName(native.left(native.lastIndexOf('/'))));
    const int fd = ::open(native.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
      error = errno;
      if (mode == Mode::kShared) return true;  // a reader goes on without the lock
      throw DosError(DosErrorNumber::FileAlreadyOpen, path_, error);
    }
    bool waited = false;
    if (!Flock(fd, operation, wait, error, &waited)) {
      ::close(fd);
      if (!wait && error == EWOULDBLOCK) return false;
      if (mode == Mode::kShared && error != EWOULDBLOCK) return true;
      throw DosError(DosErrorNumber::FileAlreadyOpen, path_, error);
    }
    if (StillNamed(fd, native)) {
      held[path_] = HeldLock{fd, mode == Mode::kShared ? 1 : 0, mode == Mode::kExclusive ? 1 : 0};
      taken_ = true;
      return true;
    }
    ::close(fd);
    if (waited) {
      deadline = Clock::now() + kLockWait;
    } else if (Clock::now() >= deadline) {
      throw DosError(DosErrorNumber::FileAlreadyOpen, path_);
    }
  }
}

DriveLock::~DriveLock() {
  if (!taken_) return;
  auto it = held.find(path_);
  if (it == held.end()) return;
  HeldLock& mine = it->second;
  --(mode_ == Mode::kShared ? mine.shared : mine.exclusive);
  if (mine.exclusive > 0) return;
  int error = 0;
  if (mine.shared > 0) {
    // Back to sharing with the other readers; should a writer take the lock in between,
    // this holder waits for it as a new reader would.
    if (mode_ == Mode::kExclusive && !Flock(mine.fd, LOCK_SH, true, error)) {
      ::close(mine.fd);
      held.erase(it);
    }
    return;
  }
  // The last holder anywhere removes the file, so that the folder keeps no file for every
  // drive ever used: only while it holds the lock alone, and takers check the name after.
  const QByteArray native = QFile::encodeName(path_);
  if (Flock(mine.fd, LOCK_EX, false, error) && StillNamed(mine.fd, native)) {
    ::unlink(native.constData());
  }
  ::close(mine.fd);
  held.erase(it);
}

QString DriveLocks::Target(const Machine& machine, QChar letter) {
  // The entry is followed to its end: the root folder, or the image file, that the drive is.
  return machine.Directory() + QStringLiteral("/dosdevices/") + letter.toLower() + QLatin1Char(':');
}

QList<QChar> DriveLocks::LettersOf(const QStringList& dosPaths) {
  QList<QChar> letters;
  for (const QString& path : dosPaths) letters.append(DosPath::Parse(path).drive);
  return letters;
}

DriveLocks::DriveLocks(const Machine& machine, const QList<QChar>& written) {
  std::map<QString, std::pair<QString, DriveLock::Mode>> byLockFile;
  for (const QChar letter : machine.DriveLetters()) {
    const QString target = Target(machine, letter);
    const QString lockFile = DriveLock::LockFileFor(target);
    if (lockFile.isEmpty()) continue;  // not ready: there is nothing to read or write
    const bool writes = std::any_of(written.begin(), written.end(),
                                    [&](QChar w) { return w.toUpper() == letter.toUpper(); });
    auto& [lockTarget, mode] = byLockFile[lockFile];
    if (lockTarget.isEmpty()) {
      lockTarget = target;
      mode = DriveLock::Mode::kShared;
    }
    if (writes) mode = DriveLock::Mode::kExclusive;
  }
  for (const auto& [lockFile, request] : byLockFile) {
    locks_.push_back(std::make_unique<DriveLock>(request.first, request.second));
  }
}

DriveLocks::~DriveLocks() {
  // Let go in the reverse order of taking.
  while (!locks_.empty()) locks_.pop_back();
}

}  // namespace bootdeck
