#include "core/dos/FileBytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <cerrno>

#include "core/dos/DosError.h"
#include "core/dos/DosPath.h"
#include "core/dos/Drive.h"

namespace bootdeck {

namespace {

// Opened without waiting, so that a pipe is told apart by its status before any read.
QByteArray ReadOpened(int folder, const QByteArray& name, int extraFlags, const QString& hostPath) {
  const int fd =
      ::openat(folder, name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | extraFlags);
  const auto fail = [&](int error, const QString& reason = {}) {
    if (fd >= 0) ::close(fd);
    throw DosError(reason.isEmpty() ? DosErrorForHostPath(error, hostPath)
                                    : DosErrorNumber::PathFileAccessError,
                   hostPath, error, reason);
  };
  if (fd < 0) fail(errno);
  struct stat st {};
  if (::fstat(fd, &st) != 0) fail(errno);
  if (S_ISDIR(st.st_mode)) fail(EISDIR);
  if (!S_ISREG(st.st_mode))
    fail(EINVAL,
         QCoreApplication::translate("FileBytes", "a pipe, a device or a socket, not a file"));
  if (st.st_size > Drive::kMaxWholeFile) {
    fail(EFBIG, QCoreApplication::translate(
                    "FileBytes", "larger than 16 MiB, far more than such a file ever holds"));
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  QByteArray bytes;
  bytes.reserve(static_cast<qsizetype>(st.st_size));
  char buffer[64 * 1024];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      fail(errno);
    }
    if (got == 0) break;
    bytes.append(buffer, got);
    // A file that grows while it is read stops at the same bound.
    if (bytes.size() > Drive::kMaxWholeFile) {
      fail(EFBIG, QCoreApplication::translate(
                      "FileBytes", "larger than 16 MiB, far more than such a file ever holds"));
    }
  }
  ::close(fd);
  return bytes;
}

}  // namespace

QByteArray ReadHostFile(const QString& hostPath) {
  return ReadOpened(AT_FDCWD, QFile::encodeName(hostPath), 0, hostPath);
}

QByteArray ReadHostFile(const HostPlace& place) {
  if (!place.folder.valid() || place.missingAt >= 0) {
    throw DosError(
        place.outsideAt >= 0 ? DosErrorNumber::PathFileAccessError : DosErrorNumber::FileNotFound,
        place.HostPath(), ENOENT);
  }
  return ReadOpened(place.folder.get(), QFile::encodeName(place.name), O_NOFOLLOW,
                    place.HostPath());
}

QByteArray ReadDosFile(const Machine& machine, const QString& dosPath) {
  const DosPath path = DosPath::Parse(dosPath);
  return machine.DriveOf(path).ReadFile(path.components);
}

}  // namespace bootdeck
