#pragma once

#include <QChar>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "core/dos/FileReplacement.h"
#include "core/dos/HostTree.h"

namespace bootdeck {

// A file open for reading, its bytes in order.
class FileSource {
 public:
  virtual ~FileSource() = default;
  // Up to size bytes into data; 0 at the end. Throws DosError 57 when the drive fails.
  virtual qint64 Read(char* data, qint64 size) = 0;
  virtual QDateTime LastModified() const = 0;
  // Tells the same file apart from any other, whatever path names it (see Drive::Identity).
  virtual QByteArray Identity() const = 0;
};

// One file or folder of a drive, examined once.
struct DriveEntry {
  QString name;  // as the drive spells it
  bool isDirectory = false;
  qint64 size = 0;
  QDateTime modified;
  // The DOS read-only attribute: on a folder drive, a file without any write permission.
  bool readOnly = false;
};

// What a folder holds, listed once: names as the drive spells them, sorted without regard to
// case (identical folded names in byte order), hidden entries (host dot-files, names DOS cannot
// spell) left out.
struct FolderListing {
  // The folder's own components as the drive spells them.
  QStringList spelling;
  QStringList folders;
  QStringList files;
  // The folder's state when it was listed, as FolderStamp gives it.
  QByteArray stamp;
};

// A DOS path resolved once on its drive: the components as the drive spells those that exist
// (the exact spelling first, else the first match in sorted order), the rest as written.
struct ResolvedPath {
  QStringList spelling;
  // Where the file is, or would be created, on the host.
  QString hostPath;
  bool exists = false;
  // The components up to a link that leads outside the drive, where the path passes one:
  // nothing there can be reached. Empty otherwise.
  QStringList leadsOutside;
};

// "C:\GAMES leads outside drive C": why a path through such a link cannot be reached.
QString LeadsOutsideText(QChar letter, const QStringList& components);

// The attribute bits of a FAT directory entry that DOS programs set.
enum FatAttribute : uint8_t {
  kFatReadOnly = 0x01,
  kFatHidden = 0x02,
  kFatSystem = 0x04,
  kFatArchive = 0x20,
};

// One drive of the machine: the seam through which every file access of the program passes.
// Components are the names below the drive's root; they pass the DOS path rules again, so no
// caller's ".." or "/" inside a name leaves the drive. Failures throw DosError: 64 for a NUL in
// a name, 68 when the drive's entry is gone, 71 when the drive is not ready, 53 or 76 for a
// missing file or folder, 75 for one that cannot be read.
//
// A drive is a boundary: on a host folder drive a link is followed only to a place inside the
// drive (or inside a folder the machine lets links lead into); one that leads anywhere else
// is a file that cannot be reached, and so is anything but a regular file or a folder (a
// pipe, a device, a socket). Reads, Examine and the lists take it as not there (53, 76 on
// the way), a write or Remove refuses it with 75; the error's reason says which link.
class Drive {
 public:
  virtual ~Drive() = default;
  virtual QChar Letter() const = 0;
  // False for a drive whose root cannot be reached (a dangling link, an empty drive).
  virtual bool IsReady() const = 0;
  virtual ResolvedPath Resolve(const QStringList& components) const = 0;
  // Throws 76 when the folder is missing (or is a file), 75 when it cannot be read.
  virtual FolderListing List(const QStringList& folder) const = 0;
  // Throws 53 (76 when a folder on the way is missing).
  virtual DriveEntry Examine(const QStringList& path) const = 0;
  // What changes whenever a name is added to, removed from or renamed in the folder: a listing
  // with the same stamp still holds. Empty when the drive cannot tell (then list again); never
  // throws.
  virtual QByteArray FolderStamp(const QStringList& folder) const = 0;

  // Opens a file for reading. Throws 53 (76 when a folder on the way is missing), 75 when it
  // cannot be read or is a folder.
  virtual std::unique_ptr<FileSource> OpenRead(const QStringList& path) const = 0;
  // The whole content of a file, as OpenRead reads it; 75 for one larger than kMaxWholeFile.
  QByteArray ReadFile(const QStringList& path) const;
  // Far beyond any DOS start-up or settings file: a file read whole stops here rather than
  // fill the memory.
  static constexpr qint64 kMaxWholeFile = qint64{16} * 1024 * 1024;
  // New content for a file, put in place at Commit (see FileReplacement). Throws 75 for a
  // folder or a read-only file, or a folder that cannot be written; 76 for a missing folder.
  virtual std::unique_ptr<FileReplacement> Replace(const QStringList& path) = 0;
  // Makes a folder and the folders on the way that are missing (as written); nothing when it
  // exists. Throws 75 when it cannot be made.
  virtual void MakeFolder(const QStringList& folder) = 0;
  // Deletes a file. Throws 53 (also for a folder), 75 for a read-only file.
  virtual void Remove(const QStringList& path) = 0;
  // What tells one existing file from every other on every drive (on a host folder its device
  // and inode); empty when there is no such file. Never throws.
  virtual QByteArray Identity(const QStringList& path) const = 0;

  // The host path of the components (see Resolve).
  QString HostPath(const QStringList& components) const { return Resolve(components).hostPath; }
  // Keeps the existing file at path as target (a name in an open host folder), the file
  // reached as every other access reaches it, with its content and date: whatever later
  // replaces or removes the file leaves the kept one as it was. A hard link where the drive
  // can make one (every write replaces a file by a new one), a copy elsewhere (inside an
  // image, across file systems). False when there is no such file; throws 75 for a folder
  // and what writing target throws.
  virtual bool KeepAt(const QStringList& path, HostPlace target) const;
  // The host file a host program (an editor) opens for path; nothing when the drive has
  // none (inside an image), and the caller hands out a copy of its own.
  virtual std::optional<QString> HostFileFor(const QStringList& path) const;

  // The FAT attributes of a file (the FatAttribute bits), or nothing where the drive keeps
  // none: a plain Linux folder. Throws 53 for a missing file.
  virtual std::optional<uint8_t> FatAttributes(const QStringList& path) const;
  // Gives a file whose FatAttributes are something these attributes. Throws 75 when they
  // cannot be set.
  virtual void SetFatAttributes(const QStringList& path, uint8_t attributes);
  // Whether this process may give a file here the system attribute: on a mounted FAT volume
  // that takes a privilege (CAP_LINUX_IMMUTABLE) that an ordinary user lacks.
  virtual bool MaySetSystemAttribute() const { return true; }

 protected:
  // The components as DosPath::Normalized gives them. A NUL in a name is 64 on a ready drive;
  // on a drive that is not ready that is the error (71), as for every other path.
  QStringList Names(const QStringList& components) const;
};

// A drive that is a directory of the host: a dosdevices entry that is, or links to, the root.
class HostDirectoryDrive : public Drive {
 public:
  // entry: the dosdevices entry (a symlink or a directory).
  HostDirectoryDrive(QChar letter, QString entry);
  QChar Letter() const override { return letter_; }
  bool IsReady() const override;
  ResolvedPath Resolve(const QStringList& components) const override;
  FolderListing List(const QStringList& folder) const override;
  DriveEntry Examine(const QStringList& path) const override;
  QByteArray FolderStamp(const QStringList& folder) const override;
  std::unique_ptr<FileSource> OpenRead(const QStringList& path) const override;
  std::unique_ptr<FileReplacement> Replace(const QStringList& path) override;
  void MakeFolder(const QStringList& folder) override;
  void Remove(const QStringList& path) override;
  QByteArray Identity(const QStringList& path) const override;
  // The FAT attribute ioctls, where the folder is on a mounted FAT volume.
  std::optional<uint8_t> FatAttributes(const QStringList& path) const override;
  void SetFatAttributes(const QStringList& path, uint8_t attributes) override;
  bool MaySetSystemAttribute() const override;
  bool KeepAt(const QStringList& path, HostPlace target) const override;
  std::optional<QString> HostFileFor(const QStringList& path) const override;

  // The entry's link text as last read by the machine, so the drive knows when the real root
  // it keeps must be looked up again; empty for an entry that is a directory itself.
  void SetLinkText(const QByteArray& linkText) const;
  // Host folders that links on the drive may lead into besides the drive itself.
  void SetLinkFolders(const QStringList& folders) const { linkFolders_ = folders; }

 private:
  HostTree Tree() const { return HostTree(Root(), linkFolders_); }
  // The walk to a path, with its DOS spelling; throws 71 when the drive is not ready.
  HostPlace Walk(const QStringList& names,
                 HostTree::LastLink last = HostTree::LastLink::kFollow) const;
  // Throws what reading the path's place gives: 76 or 53 for a name that is missing or
  // leads outside the drive, 53 for a file that is no regular file or folder.
  void RequireReadable(const HostPlace& place, qsizetype count) const;

  // The real directory of the root (symlinks resolved), or the entry itself while dangling.
  QString Root() const;

  QChar letter_;
  QString entry_;
  mutable QByteArray linkText_;
  mutable QString root_;          // empty until looked up for linkText_
  mutable bool chained_ = false;  // the link leads through further links
  mutable unsigned long long rootDevice_ = 0;
  mutable unsigned long long rootInode_ = 0;
  mutable QStringList linkFolders_;
};

}  // namespace bootdeck
