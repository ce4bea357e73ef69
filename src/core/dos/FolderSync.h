#pragma once

#include <QString>
#include <thread>

namespace bootdeck {

// The sync of a host folder, which puts the names in it on the disk. It begins at once on a
// thread of its own, so that the wait for the disk overlaps the caller's next steps (a Use
// writes and syncs its first copy meanwhile); Wait ends it. Destroying a sync that was not
// waited for waits for it, and forgets its failure.
class FolderSync {
 public:
  // Throws DosError when the folder cannot be opened.
  explicit FolderSync(const QString& hostFolder);
  ~FolderSync();
  FolderSync(const FolderSync&) = delete;
  FolderSync& operator=(const FolderSync&) = delete;

  // Returns once the folder is on the disk. Throws DosError when the sync failed (57, or 61
  // for a full disk).
  void Wait();

 private:
  QString folder_;
  int fd_ = -1;
  int error_ = 0;  // the sync's errno, written by its thread before it ends
  std::thread thread_;
};

}  // namespace bootdeck
