#include "core/dos/FolderSync.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <system_error>

#include "core/dos/DosError.h"

namespace bootdeck {

FolderSync::FolderSync(const QString& hostFolder) : folder_(hostFolder) {
  fd_ = ::open(QFile::encodeName(hostFolder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd_ < 0) throw DosError(DosErrorForHostPath(errno, hostFolder), hostFolder, errno);
  const auto sync = [this] {
    // Some file systems cannot sync a folder (EINVAL): there is nothing more to wait for.
    if (::fsync(fd_) != 0 && errno != EINVAL) error_ = errno;
  };
  try {
    thread_ = std::thread(sync);
  } catch (const std::system_error&) {
    // No thread to be had (the user's process limit reached, say): the sync is made here, the
    // caller merely waits for it sooner.
    sync();
  }
}

FolderSync::~FolderSync() {
  if (thread_.joinable()) thread_.join();
  if (fd_ >= 0) ::close(fd_);
}

void FolderSync::Wait() {
  if (thread_.joinable()) thread_.join();
  if (error_ == 0) return;
  const int error = error_;
  error_ = 0;
  throw DosError(WriteErrorNumber(error), folder_, error);
}

}  // namespace bootdeck
