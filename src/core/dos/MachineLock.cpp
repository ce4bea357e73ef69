#include "core/dos/MachineLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <map>

#include "core/dos/DosError.h"
#include "core/dos/Flock.h"

namespace bootdeck {

namespace {

// The locks this thread holds: the descriptor and how often it was taken.
struct Held {
  int fd = -1;
  int depth = 0;
};
thread_local std::map<QString, Held> held;

}  // namespace

QString MachineLock::LockFile(const QString& machineDirectory, Guarding guarding) {
  return machineDirectory + (guarding == Guarding::kSettingsFile
                                 ? QStringLiteral("/settings.lock")
                                 : QStringLiteral("/bootdeck.lock"));
}

MachineLock::MachineLock(const QString& machineDirectory, Guarding guarding)
    : path_(LockFile(machineDirectory, guarding)) {
  Held& mine = held[path_];
  if (mine.depth > 0) {
    ++mine.depth;
    return;
  }
  // Each taking opens the file anew: flock locks belong to the open file, so two threads
  // (or two windows) exclude each other as two processes do.
  const QByteArray native = QFile::encodeName(path_);
  int fd = ::open(native.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  // A lock file left by another user (a run as root) may be read only; flock takes it on a
  // descriptor open for reading just as well (only an NFS mount wants one open for writing).
  const int openError = errno;
  if (fd < 0 && (openError == EACCES || openError == EPERM || openError == EROFS)) {
    fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC);
  }
  if (fd < 0) {
    const int error = openError;
    held.erase(path_);
    throw DosError(DosErrorForHostPath(error, path_), path_, error);
  }
  int error = 0;
  if (!Flock(fd, LOCK_EX, true, error)) {
    ::close(fd);
    held.erase(path_);
    if (error == EWOULDBLOCK) throw DosError(DosErrorNumber::FileAlreadyOpen, path_, error);
    throw DosError(DosErrorFromErrno(error), path_, error);
  }
  mine = {fd, 1};
}

MachineLock::~MachineLock() {
  auto it = held.find(path_);
  if (it == held.end()) return;
  if (--it->second.depth > 0) return;
  ::close(it->second.fd);  // closing the last descriptor releases the lock
  held.erase(it);
}

}  // namespace bootdeck
