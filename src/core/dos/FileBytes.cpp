#include "core/dos/FileBytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>

#include "core/dos/DosError.h"
#include "core/dos/DosPath.h"
#include "core/dos/Drive.h"

namespace bootdeck {

QByteArray ReadHostFile(const QString& hostPath) {
  const int fd = ::open(QFile::encodeName(hostPath).constData(), O_RDONLY | O_CLOEXEC);
  const auto fail = [&](int error) {
    if (fd >= 0) ::close(fd);
    throw DosError(DosErrorForHostPath(error, hostPath), hostPath, error);
  };
  if (fd < 0) fail(errno);
  struct stat st {};
  if (::fstat(fd, &st) != 0) fail(errno);
  if (S_ISDIR(st.st_mode)) fail(EISDIR);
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
  }
  ::close(fd);
  return bytes;
}

QByteArray ReadDosFile(const Machine& machine, const QString& dosPath) {
  const DosPath path = DosPath::Parse(dosPath);
  return machine.DriveOf(path).ReadFile(path.components);
}

}  // namespace bootdeck
