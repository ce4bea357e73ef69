#pragma once

#include <QString>

namespace bootdeck {

// Whether a process other than Bootdeck's own has the file open: any descriptor of another
// process, as /proc/*/fd shows them (all of the user's processes; every process for root),
// that refers to the same file by device and inode. Bootdeck's own are this process, those
// that hold the image's drive lock (see DriveLock) and the helper processes of both.
bool OpenInAnotherProcess(const QString& path);

// Whether a process other than Bootdeck's own holds a lock of any kind (POSIX, open file
// description, flock) on the file, as /proc/locks lists them, or a fcntl lock as F_OFD_GETLK
// finds it. This also sees processes of other users, whose descriptors are hidden.
bool LockedByAnotherProcess(const QString& path);

// Either of the two: an emulator is running on the image, so nothing may write into it.
inline bool ImageInUse(const QString& path) {
  return OpenInAnotherProcess(path) || LockedByAnotherProcess(path);
}

}  // namespace bootdeck
