#pragma once

#include <QString>

#include "core/dos/image/ImageView.h"

namespace bootdeck {

// Whether a process other than Bootdeck's own has the file open: any descriptor of another
// process, as /proc/*/fd shows them (all of the user's processes; every process for root),
// that refers to the same file by device and inode. Bootdeck's own are this process, those
// that hold the image's drive lock (see DriveLock) and the helper processes of both.
// The daemon of the image's raw view (see ImageViews) is Bootdeck's own too.
bool OpenInAnotherProcess(const QString& path, const ImageViews::Server& view = {});

// Whether a process other than Bootdeck's own holds a lock of any kind (POSIX, open file
// description, flock) on the file, as /proc/locks lists them, or a fcntl lock as F_OFD_GETLK
// finds it. This also sees processes of other users, whose descriptors are hidden. While the
// image's view has it writable, the locks of open file descriptions are its daemon's: QEMU
// takes its image locks so, and while they are held no other QEMU can open the image.
bool LockedByAnotherProcess(const QString& path, const ImageViews::Server& view = {});

// Either of the two: an emulator is running on the image, so nothing may write into it.
inline bool ImageInUse(const QString& path, const ImageViews::Server& view = {}) {
  return OpenInAnotherProcess(path, view) || LockedByAnotherProcess(path, view);
}

}  // namespace bootdeck
