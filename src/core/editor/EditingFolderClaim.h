#pragma once

#include <QString>

namespace bootdeck {

class Machine;

// A running window's claim on the folder of host copies made for editors (EditedCopies):
// a shared flock on the machine directory's editing.lock, held for the window's lifetime.
// Each window's start removes the copies of earlier runs, but only when it is the sole
// claimant, since a second window on the same machine may have an editor open on one.
class EditingFolderClaim {
 public:
  // Takes the claim and removes the folder when no other window holds one. A lock file that
  // cannot be opened leaves the copies alone: keeping them loses nothing.
  explicit EditingFolderClaim(const Machine& machine);
  ~EditingFolderClaim();
  EditingFolderClaim(const EditingFolderClaim&) = delete;
  EditingFolderClaim& operator=(const EditingFolderClaim&) = delete;

  static QString LockFile(const Machine& machine);

 private:
  int fd_ = -1;
};

}  // namespace bootdeck
