#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QString>
#include <QTimer>
#include <map>
#include <memory>
#include <vector>

namespace bootdeck {

class BesideProcess;
struct ImageFormat;

// Whether the host can give raw views of images through QEMU: qemu-storage-daemon on the
// search path, /dev/fuse usable, and fusermount3 for a user who is not root (root mounts
// without it). Empty when it can, else the message that says what is missing and what to do.
QString ImageViewToolsProblem(const QString& fuseDevice, const QString& searchPath, bool root);

// The raw views of a machine's disk images. A raw image, or a fixed-size VHD, is read and
// written by mtools as it is; any other format (qcow2, dynamic VHD, VMDK, VDI) is exported by
// qemu-storage-daemon as a raw view on a FUSE file in the views folder, so that the drive code
// of raw images works on it unchanged while QEMU keeps the format's own metadata in order.
//
// A view starts at the first access to its image, one per image whatever the number of its
// drives, and stays for the rest of the command; where an event loop runs (the window) it is
// closed once its image has not been used for a few seconds, so that an emulator started next
// finds the image free. Closing flushes QEMU's caches into the image and ends the daemon,
// which happens at every way out: the destructor, a request to end (BesideProcess::EndAllNow),
// and the death of Bootdeck itself, also by kill -9, after which the daemon's go-between ends
// it. A view that a run killed in an unusual way leaves behind (its go-between killed too) is
// found by its lock file nobody holds and removed at the next start, never written through.
//
// The image is given to QEMU by its resolved path, so that a relative backing file name is
// found beside it; QEMU opens backing files read-only. An image that a running QEMU holds by
// QEMU's lock is viewed read-only (reading goes on; a write finds the lock, see ImageInUse).
class ImageViews {
 public:
  // folder: where the views' files go (made at the first view).
  explicit ImageViews(QString folder);
  ~ImageViews();
  ImageViews(const ImageViews&) = delete;
  ImageViews& operator=(const ImageViews&) = delete;

  // The file that holds the disk of the image at imagePath as raw bytes: the image itself
  // when it is raw or a fixed-size VHD, else its view, started now when none runs. Throws
  // DosError 71 when there can be none, saying why on standard error once per image and
  // reason: a format QEMU cannot open, an encrypted image, a missing backing file, missing
  // tools.
  QString RawFile(const QString& imagePath);

  // The daemon of the image's view while one runs: its descriptors are Bootdeck's own, and so
  // are QEMU's locks on the image while it has the image writable.
  struct Server {
    qint64 pid = 0;
    bool holdsLocks = false;
  };
  Server ServerOf(const QString& imagePath) const;

  // Views unused for this long close when the event loop runs; 0 keeps them.
  void SetIdleClose(int milliseconds) { idleMs_ = milliseconds; }
  static constexpr int kIdleCloseMs = 3000;
  // Ends every view, flushed.
  void CloseAll();
  // The process ids of the running views' daemons.
  QList<qint64> ServerPids() const;
  QString Folder() const { return folder_; }

  // The keep-alive descriptors of every view of the program: mtools keeps them while it
  // runs, so that no view ends under a tool still writing into it, even when Bootdeck dies.
  static std::vector<int> KeepAliveDescriptors();

 private:
  struct View;
  [[noreturn]] void Fail(const QString& imagePath, const QString& problem);
  View* Running(const QString& canonical);
  std::unique_ptr<View> Start(const QString& canonical, const ImageFormat& format);
  bool TryStart(View& view, const QString& driver, bool writable, QString* failure);
  void Close(View& view);
  void RemoveStaleViews();
  void Touch(View& view);
  void CloseIdle();

  QString folder_;
  std::map<QString, std::unique_ptr<View>> views_;
  std::map<QString, QString> told_;  // the last problem said, by image
  int idleMs_ = kIdleCloseMs;
  bool staleChecked_ = false;
  QTimer idle_;
};

}  // namespace bootdeck
