#include "core/machines/OwnFiles.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>

namespace bootdeck {

namespace {

// Removes the entry name of the folder parent; device is the file system it may enter.
bool RemoveAt(int parent, const char* name, dev_t device) {
  struct stat st {};
  if (::fstatat(parent, name, &st, AT_SYMLINK_NOFOLLOW) != 0) return errno == ENOENT;
  if (!S_ISDIR(st.st_mode)) return ::unlinkat(parent, name, 0) == 0 || errno == ENOENT;
  if (st.st_dev != device) return false;
  const int fd = ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  DIR* folder = ::fdopendir(fd);
  if (folder == nullptr) {
    ::close(fd);
    return false;
  }
  bool whole = true;
  while (const dirent* entry = ::readdir(folder)) {
    const char* child = entry->d_name;
    if (child[0] == '.' && (child[1] == '\0' || (child[1] == '.' && child[2] == '\0'))) continue;
    whole = RemoveAt(fd, child, device) && whole;
  }
  ::closedir(folder);
  return whole && ::unlinkat(parent, name, AT_REMOVEDIR) == 0;
}

}  // namespace

bool RemoveOwnTree(const QString& path) {
  const QByteArray native = QFile::encodeName(path);
  struct stat st {};
  if (::lstat(native.constData(), &st) != 0) return errno == ENOENT;
  return RemoveAt(AT_FDCWD, native.constData(), st.st_dev);
}

}  // namespace bootdeck
