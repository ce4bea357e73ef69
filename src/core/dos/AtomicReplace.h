#pragma once

#include <QByteArrayView>
#include <QDateTime>
#include <QString>

#include "core/dos/FileReplacement.h"
#include "core/dos/HostTree.h"

namespace bootdeck {

// The one way the program writes a host file. The new content goes into a temporary file in
// the target's folder, held open from the look at the target to the rename, named ~BDxxxxx.TMP (a
// valid 8.3 name, so that it can be made on a FAT disk without long names, and recognisably ours);
// where the host allows it the file stays unnamed until Complete (a new file that is committed
// without a Complete before is linked under the target's name at once). Complete syncs it, Commit
// renames it over the target. The replaced file keeps its permissions and, where we may set
// it, its owner.
//
// A crash can still leave a temporary behind. Each replacement therefore first removes our
// leftovers in its folder that are older than ten minutes (a younger one may belong to a
// second Bootdeck writing at this moment), and those of the target that earlier versions
// left under other names.
class AtomicReplace : public FileReplacement {
 public:
  // Opens the replacement of the name that a walk beneath a tree found (HostTree::Walk): a
  // link that leads inside was followed there, so the file it points to is replaced and the
  // link stays. Only a regular file is replaced. Throws DosError: 75 when the target is a
  // folder, read-only, no regular file, a link that leads outside, or its folder is read-only
  // or not ours to write; 76 or 53 as the path says.
  //
  // With kFolderOnly the content gets no sync of its own, only the folder does at Commit (so
  // the new name is on the disk): a crash soon after may leave the file empty, though never
  // part old and part new. That saves a sync for a file whose reader takes an empty one as
  // never written. With kNeither the folder is not synced either: its caller syncs it (see
  // FolderSync) before anything relies on the new name.
  enum class Sync { kContentAndFolder, kFolderOnly, kNeither };
  explicit AtomicReplace(HostPlace target, Sync sync = Sync::kContentAndFolder);
  // The host file hostTarget, its own folder the tree: a link there is followed only to a
  // file in that folder.
  explicit AtomicReplace(const QString& hostTarget, Sync sync = Sync::kContentAndFolder);
  ~AtomicReplace() override;
  AtomicReplace(const AtomicReplace&) = delete;
  AtomicReplace& operator=(const AtomicReplace&) = delete;

  void Write(QByteArrayView bytes) override;
  void SetLastModified(const QDateTime& when) override;
  void Complete() override;
  void Commit() override;
  void Abort() override;

  // The file that Commit replaces, links resolved.
  const QString& target() const { return target_; }
  // True when hostPath names the existing target, whatever path leads to it (by device and
  // inode). A target that does not exist yet is no file anyone could read.
  bool IsTarget(const QString& hostPath) const;

 private:
  void Open(HostPlace target);
  void Fail(int hostErrno);
  // Syncs the content as sync_ says, once; after it nothing more can be written.
  void SyncContent();
  // Links the unnamed file as name in the folder; false when that name is taken. Other failures
  // throw.
  bool LinkUnnamedFileAs(const QByteArray& name);
  void LinkUnnamedFile();

  QString target_;
  UniqueFd folder_;       // the target's folder, held from the first look to the rename
  QByteArray name_;       // the target's name in it
  QByteArray temporary_;  // the temporary's name in it once it has one
  int fd_ = -1;
  Sync sync_;
  bool completed_ = false;
  bool targetExists_ = false;
  unsigned long long targetDevice_ = 0;
  unsigned long long targetInode_ = 0;
  QDateTime lastModified_;
};

}  // namespace bootdeck
