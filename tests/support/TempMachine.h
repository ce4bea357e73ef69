#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <ostream>

#include "core/dos/DosFiles.h"
#include "core/dos/Machine.h"
#include "core/interfaces/Platform.h"
#include "core/profile/PrivateProfile.h"
#include "support/ScriptedSystem.h"
#include "support/ScriptedUserInterface.h"

namespace bootdeck::testing {

// What drive C of a temporary machine is: a folder, or a disk image of one of the kinds that
// emulators use (made with mformat and sfdisk, see DiskImages.h).
enum class DriveCKind {
  kFolder,
  kFloppyImage,      // FAT12, a bare volume
  kHardDiskImage,    // FAT16, the first FAT partition of an MBR
  kFat32Image,       // FAT32, a bare volume
  kQcow2Image,       // the FAT16 hard disk as a qcow2 on a backing file, through QEMU's view
  kDynamicVhdImage,  // the FAT16 hard disk as a dynamic VHD, through QEMU's view
};

// The kind's name, as the tests of each kind are named and printed.
const char* DriveCKindName(DriveCKind kind);
void PrintTo(DriveCKind kind, std::ostream* out);

// Preset 2 of the small machine that the end-to-end tests run the real program on.
inline constexpr char kNetworkPresetSection[] =
    "[Button 2]\r\nLabel=&2 Net\r\nAutoexec=C:\\CFG\\NET.BAT\r\nConfig=C:\\CFG\\NET.SYS\r\n"
    "Description=Network\r\n";

// A temporary machine directory with drive C, and the platform around it with the scripted
// user and system. Write files with Put("C:\\CFG\\NET.BAT", "...") and read them with Get;
// both reach an image through its drive.
class TempMachine {
 public:
  explicit TempMachine(DriveCKind driveC = DriveCKind::kFolder);

  QString Root() const { return dir_.path(); }
  // Host path of drive C's root.
  QString DriveC() const;
  // Writes a file on drive C (or another mapped drive) by DOS path, creating folders.
  void Put(const QString& dosPath, const QByteArray& content) const;
  QByteArray Get(const QString& dosPath) const;
  bool Exists(const QString& dosPath) const;
  // Maps a drive letter to a new folder inside the machine directory; returns its host path.
  QString MapDrive(QChar letter);
  // The image file of drive C (empty for a folder), and what fsck.fat -n finds wrong in its
  // volume: empty when nothing is, and for a folder.
  QString ImagePath() const { return imagePath_; }
  QString FsckProblems() const;
  // The settings file's bytes ("" when it does not exist) and writing it.
  QByteArray Ini() const { return Get(QStringLiteral("C:\\WINDOWS\\BOOTDECK.INI")); }
  void PutIni(const QByteArray& text) const {
    Put(QStringLiteral("C:\\WINDOWS\\Bootdeck.Ini"), text);
  }

  // The small machine: a plain DOS's live pair (@ECHO OFF, FILES=30) and preset 2 "Net" with
  // its two files in C:\CFG (NET START, FILES=60); moreSettings follow its section.
  void PutNetworkMachine(const QByteArray& moreSettings = {}) const;

  Machine& machine() { return *machine_; }
  DosFiles& files() { return *files_; }
  PrivateProfile& profile() { return *profile_; }
  ScriptedUserInterface ui;
  ScriptedSystem system;
  const Platform& platform() const { return *platform_; }

 private:
  QTemporaryDir dir_;
  QString imagePath_;
  qint64 imageOffset_ = 0;
  bool qemu_ = false;  // an image of a format QEMU reads
  std::unique_ptr<Machine> machine_;
  std::unique_ptr<DosFiles> files_;
  std::unique_ptr<PrivateProfile> profile_;
  std::unique_ptr<Platform> platform_;
};

}  // namespace bootdeck::testing
