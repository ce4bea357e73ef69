#pragma once

#include <QString>

namespace bootdeck {

// Whether a process other than this one has the file open: any descriptor of another
// process, as /proc/*/fd shows them (all of the user's processes; every process for root),
// that refers to the same file by device and inode.
bool OpenInAnotherProcess(const QString& path);

// Whether another process holds a lock of any kind (POSIX, open file description, flock) on
// the file, as /proc/locks lists them. This also sees processes whose descriptors are hidden
// from the user.
bool LockedByAnotherProcess(const QString& path);

// Either of the two: an emulator is running on the image, so nothing may write into it.
inline bool ImageInUse(const QString& path) {
  return OpenInAnotherProcess(path) || LockedByAnotherProcess(path);
}

}  // namespace bootdeck
