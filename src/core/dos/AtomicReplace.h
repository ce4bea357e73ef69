#pragma once

#include <QByteArrayView>
#include <QDateTime>
#include <QString>

#include "core/dos/FileReplacement.h"

namespace bootdeck {

// The one way the program writes a file on a host folder drive. The new content goes into a
// temporary file in the target's folder, named ~BDxxxxx.TMP (a valid 8.3 name, so that it
// can be made on a FAT disk without long names, and recognisably ours); where the host
// allows it the file stays unnamed until Complete (a new file that is committed without a
// Complete before is linked under the target's name at once). Complete syncs it, Commit
// renames it over the target. The replaced file keeps its permissions and, where we may set
// it, its owner.
//
// A crash can still leave a temporary behind. Each replacement therefore first removes our
// leftovers in its folder that are older than ten minutes (a younger one may belong to a
// second Bootdeck writing at this moment), and those of the target that earlier versions
// left under other names.
class AtomicReplace : public FileReplacement {
 public:
  // Opens the replacement of the host file hostTarget. A symbolic link is followed: the file
  // it points to is replaced, the link stays. A character device (such as /dev/null) cannot
  // be replaced and is written in place. Throws DosError: 75 when the target is a folder or
  // read-only, or its folder is read-only or not ours to write; 76 or 53 as the path says.
  //
  // With kFolderOnly the content gets no sync of its own, only the folder does at Commit (so
  // the new name is on the disk): a crash soon after may leave the file empty, though never
  // part old and part new. That saves a sync for a file whose reader takes an empty one as
  // never written. With kNeither the folder is not synced either: its caller syncs it (see
  // FolderSync) before anything relies on the new name.
  enum class Sync { kContentAndFolder, kFolderOnly, kNeither };
  explicit AtomicReplace(const QString& hostTarget, Sync sync = Sync::kContentAndFolder);
  ~AtomicReplace() override;
  AtomicReplace(const AtomicReplace&) = delete;
  AtomicReplace& operator=(const AtomicReplace&) = delete;

  void Write(QByteArrayView bytes) override;
  void SetLastModified(const QDateTime& when) override;
  void Complete() override;
  void Commit() override;
  void Abort() override;

  // The file that Commit replaces, symbolic links resolved.
  const QString& target() const { return target_; }
  // True when hostPath names the existing target, whatever path leads to it (by device and
  // inode). A target that does not exist yet is no file anyone could read.
  bool IsTarget(const QString& hostPath) const;

 private:
  void Fail(int hostErrno);
  // Syncs the content as sync_ says, once; after it nothing more can be written.
  void SyncContent();
  // Links the unnamed file as path; false when that name is taken. Other failures throw.
  bool LinkUnnamedFileAs(const QString& path);
  void LinkUnnamedFile();

  QString target_;
  QString folder_;     // the target's folder, ending with "/"
  QString temporary_;  // the temporary's path once it has a name
  int fd_ = -1;
  Sync sync_;
  bool inPlace_ = false;  // a device, written directly
  bool completed_ = false;
  bool targetExists_ = false;
  unsigned long long targetDevice_ = 0;
  unsigned long long targetInode_ = 0;
  QDateTime lastModified_;
};

}  // namespace bootdeck
