#include "core/editor/EditingFolderClaim.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QFile>

#include "core/dos/Machine.h"
#include "core/editor/EditedCopies.h"

namespace bootdeck {

QString EditingFolderClaim::LockFile(const Machine& machine) {
  return machine.Directory() + QStringLiteral("/editing.lock");
}

EditingFolderClaim::EditingFolderClaim(const Machine& machine) {
  // Close on exec: an editor started later must not keep the claim after the window ends.
  fd_ =
      ::open(QFile::encodeName(LockFile(machine)).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd_ < 0) return;
  // The exclusive lock is granted only while no other window holds its shared one; holding
  // it while removing keeps a window that starts meanwhile from making copies in the folder.
  if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) EditedCopies::Clean(machine);
  ::flock(fd_, LOCK_SH);
}

EditingFolderClaim::~EditingFolderClaim() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace bootdeck
