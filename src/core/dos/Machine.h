#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <map>
#include <memory>

#include "core/dos/DosKind.h"
#include "core/dos/DosPath.h"
#include "core/dos/Drive.h"
#include "core/dos/image/ImageDrive.h"

namespace bootdeck {

// The PC that boots DOS, as a directory laid out like a Wine prefix: dosdevices/<letter>:
// entries are the drives. Opened for the window, a machine without drive C gets
// dosdevices/c: -> ../drive_c, and its own drive_c the folders WINDOWS\SYSTEM. A drive C
// linked elsewhere is not changed here, but the first start writes the settings file there,
// which creates C:\WINDOWS on it as well.
//
// An entry that is, or links to, a regular file is a drive inside that disk image. The images
// with a partition table that the entries from C: on name are the machine's hard disks, in
// letter order, and their partitions get the letters that the machine's DOS gives them (see
// DosDriveOrder), without entries of their own. An entry at such a letter wins: a link to the
// image of another disk or partition, a folder, an image without a partition table. A link
// names, as it always has, the image's first FAT volume, or its next one for each earlier letter
// that names the same image; where that is not the partition DOS gives its letter, and where a
// partition DOS gives a letter has none here, one line on standard error says so, once.
class Machine {
 public:
  enum class Setup {
    kFirstStart,  // create what the program needs: dosdevices/, drive C, C:\WINDOWS\SYSTEM
    kNone,        // take the directory as it is (the command line changes nothing unasked)
  };

  // driveC: where drive C is when dosdevices/ has no entry for it (the folder or image an
  // emulator's own file mounts as C:); empty for the machine's own drive_c.
  explicit Machine(QString directory, Setup setup = Setup::kFirstStart, QString driveC = {});

  // $BOOTDECK_PREFIX, else $XDG_DATA_HOME/bootdeck, else ~/.local/share/bootdeck.
  static QString DefaultDirectory();

  QString Directory() const { return directory_; }
  // Host path of the machine's own settings file, beside dosdevices/ (it may not exist).
  QString ConfigFile() const { return directory_ + QStringLiteral("/bootdeck.conf"); }
  // Whether the directory has its dosdevices/ folder: a machine the command line may work on
  // (a command sets none up).
  bool HasDeviceFolder() const;
  // Whether the program may create what the machine lacks (opened for the window); the
  // settings file's write then makes C:\WINDOWS on a drive C that has none.
  bool MakesWhatItLacks() const { return setup_ == Setup::kFirstStart; }
  // Mapped drive letters in upper case, in order.
  QList<QChar> DriveLetters() const;
  // The drive of a letter (any case), or nullptr when it has no entry. The machine is its
  // directory and the drives it has: a const machine still hands out drives that write, as
  // a const path still names a file that can be written.
  Drive* DriveFor(QChar letter) const;

  // While one lives, each letter's dosdevices entry is looked at once, on its first use: a
  // command works on the drives it found, without a readlink per path, and the next command
  // sees the entries as they are then. Holds nest; one thread only.
  class HeldEntries {
   public:
    explicit HeldEntries(const Machine& machine);
    ~HeldEntries();
    HeldEntries(const HeldEntries&) = delete;
    HeldEntries& operator=(const HeldEntries&) = delete;

   private:
    const Machine& machine_;
  };

  // The drive of a DOS path; throws DosError 68 when its letter has no entry.
  Drive& DriveOf(const DosPath& dosPath) const;

  // Host path of a DOS path (see Drive::HostPath). Throws DosError 68 for an unmapped drive
  // and 71 for a drive whose directory cannot be reached.
  QString HostPath(const QString& dosPath) const;
  QString HostPath(const DosPath& dosPath) const;

  // The machine directory as a tree of its own: its files (history/, editing/,
  // confirmed-editors) are walked beneath it, and a link in there that leads out of it is
  // neither followed nor written through.
  HostTree OwnFiles() const { return HostTree(directory_); }
  HostPlace OwnFile(const QStringList& names,
                    HostTree::LastLink last = HostTree::LastLink::kFollow) const {
    return OwnFiles().Walk(names, HostTree::Names::kExact, last);
  }
  // The folder at names, open for reading; invalid with errno set (ENOENT when missing, ELOOP
  // when it leads out of the machine directory) otherwise.
  UniqueFd OpenOwnFolder(const QStringList& names) const;

  // Host folders that links on the machine's folder drives may lead into besides their own
  // drive (bootdeck.conf's AllowLinksTo=): a games folder on another disk.
  void SetLinkFolders(QStringList folders) const;

  // The DOS the machine boots, which decides the letters of its disks' partitions.
  void SetDos(const DosSystem& dos) const { dos_ = dos; }
  DosSystem Dos() const { return dos_; }

  // The text that says mtools is missing, once for the machine: empty until one of its image
  // drives needed mtools and found it missing, and empty again after it has been taken.
  QString TakeMtoolsMissingNotice() const { return mtools_->TakeMissingNotice(); }
  // The raw views of the machine's images (see ImageViews): they end with the machine.
  ImageViews& Views() const { return *views_; }

  QString WindowsDirectory() const { return QStringLiteral("C:\\WINDOWS"); }
  QString SystemDirectory() const { return QStringLiteral("C:\\WINDOWS\\SYSTEM"); }

 private:
  void EnsureDriveC() const;
  // The dosdevices entry of a letter, empty when there is none; linkText gets its link text.
  QString DeviceEntry(QChar letter, QByteArray* linkText = nullptr) const;
  // The same, looked at now.
  QString LookUpEntry(QChar letter, QByteArray* linkText) const;
  // Whether the entry is, or links to, a regular file (a disk image).
  bool IsImageEntry(const QString& entry, const QByteArray& linkText) const;
  // The letters of the entries in dosdevices/, in upper case, in order.
  QList<QChar> EntryLetters() const;
  // Where each letter of an image drive is: its entry's image, or a disk's partition that DOS
  // gives the letter; says on standard error, once each, where links and DOS disagree.
  struct ImageLetter {
    QString image;
    ImageVolume volume;
  };
  std::map<QChar, ImageLetter> ImageLetters(const QList<QChar>& entryLetters) const;
  // An image's partition table, read again only when the file changed.
  const DiskTable& TableOf(const QString& image) const;
  void TellOnce(const QString& text) const;
  QString directory_;
  Setup setup_;
  QString driveC_;
  // Drives by their dosdevices entry; kept for the machine's life so that the pointers
  // DriveFor hands out stay valid when entries come and go.
  mutable std::map<QString, std::unique_ptr<HostDirectoryDrive>> drives_;
  // Image drives by letter, image and volume, kept for the same reason.
  mutable std::map<QString, std::unique_ptr<ImageDrive>> images_;
  // The mtools of all its image drives: whether it is missing is the machine's to tell once.
  std::shared_ptr<MtoolsRunner> mtools_ = std::make_shared<MtoolsRunner>();
  // The raw views of its images of other formats than raw, in its folder views/.
  std::shared_ptr<ImageViews> views_;
  // Entries last seen linking to a folder, with their link text: while it stays the same,
  // the entry is not looked at again.
  mutable std::map<QString, QByteArray> folderLinks_;
  mutable QStringList linkFolders_;
  mutable DosSystem dos_;
  struct KeptTable {
    QByteArray state;  // device, inode, size and time of the image when it was read
    DiskTable table;
  };
  mutable std::map<QString, KeptTable> tables_;
  mutable QStringList told_;
  // The entries as first looked at while held (see HeldEntries), by letter in upper case.
  struct HeldEntry {
    QString entry;
    QByteArray linkText;
  };
  mutable int holds_ = 0;
  mutable std::map<QChar, HeldEntry> held_;
};

}  // namespace bootdeck
