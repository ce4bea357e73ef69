#include "core/dos/Machine.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <utility>

#include "core/dos/DosError.h"
#include "core/dos/Environment.h"
#include "core/dos/HostNames.h"
#include "core/dos/image/DosDrives.h"

namespace bootdeck {

namespace {

// A dosdevices entry is a drive when it is a symlink (even a dangling one: a drive that is
// not ready), a directory or a regular file (a disk image).
bool IsDeviceEntry(const QString& hostPath) {
  struct stat st {};
  if (::lstat(QFile::encodeName(hostPath).constData(), &st) != 0) return false;
  return S_ISLNK(st.st_mode) || S_ISDIR(st.st_mode) || S_ISREG(st.st_mode);
}

// The image a message names: the file itself, not the dosdevices link to it.
QString ImageName(const QString& entry) {
  const QString canonical = QFileInfo(entry).canonicalFilePath();
  return canonical.isEmpty() ? entry : canonical;
}

// The number of the index-th FAT partition of the table (primaries in table order, then the
// logical drives), 0 when there is none.
int FatPartitionNumber(const PartitionTable& table, int index) {
  int seen = 0;
  for (const QList<Partition>* partitions : {&table.primaries, &table.logicals}) {
    for (const Partition& partition : *partitions) {
      if (IsFatPartitionType(partition.type) && seen++ == index) return partition.number;
    }
  }
  return 0;
}

// Compared before any case mapping: some non-ASCII letters upper-case to ASCII ones.
bool IsAsciiLetter(QChar c) {
  return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
         (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
}

}  // namespace

Machine::Machine(QString directory, Setup setup, QString driveC)
    : directory_(QDir::cleanPath(QFileInfo(directory).absoluteFilePath())),
      setup_(setup),
      driveC_(std::move(driveC)),
      views_(std::make_shared<ImageViews>(directory_ + QStringLiteral("/views"))) {
  if (setup == Setup::kNone) return;
  QDir().mkpath(directory_ + QStringLiteral("/dosdevices"));
  EnsureDriveC();
}

QString Machine::DefaultDirectory() {
  const QString prefix = environment::MachinePrefix();
  if (!prefix.isEmpty()) return prefix;
  return environment::DataHome() + QStringLiteral("/bootdeck");
}

bool Machine::HasDeviceFolder() const {
  struct stat st {};
  return ::stat(QFile::encodeName(directory_ + QStringLiteral("/dosdevices")).constData(), &st) ==
             0 &&
         S_ISDIR(st.st_mode);
}

QList<QChar> Machine::DriveLetters() const {
  QList<QChar> letters = EntryLetters();
  bool added = false;
  for (const auto& [letter, place] : ImageLetters(letters)) {
    if (letters.contains(letter)) continue;
    letters.append(letter);
    added = true;
  }
  if (added) std::sort(letters.begin(), letters.end());
  return letters;
}

QList<QChar> Machine::EntryLetters() const {
  QList<QChar> letters;
  const QString devices = directory_ + QStringLiteral("/dosdevices");
  DIR* dir = ::opendir(QFile::encodeName(devices).constData());
  if (dir == nullptr) return letters;
  while (const dirent* entry = ::readdir(dir)) {
    const QString name = DecodeHostName(entry->d_name);
    if (name.size() != 2 || name.at(1) != QLatin1Char(':') || !IsAsciiLetter(name.at(0))) {
      continue;  // Wine keeps other devices here too ("c::", "com1")
    }
    const QChar letter = name.at(0).toUpper();
    if (!letters.contains(letter) && IsDeviceEntry(devices + QLatin1Char('/') + name)) {
      letters.append(letter);
    }
  }
  ::closedir(dir);
  if (!driveC_.isEmpty() && !letters.contains(QLatin1Char('C'))) letters.append(QLatin1Char('C'));
  std::sort(letters.begin(), letters.end());
  return letters;
}

Machine::HeldEntries::HeldEntries(const Machine& machine) : machine_(machine) {
  ++machine_.holds_;
}

Machine::HeldEntries::~HeldEntries() {
  if (--machine_.holds_ == 0) machine_.held_.clear();
}

// One readlink both finds a symlinked entry and tells its drive where it points now.
QString Machine::DeviceEntry(QChar letter, QByteArray* linkText) const {
  if (!IsAsciiLetter(letter)) return {};
  if (holds_ > 0) {
    const QChar upper = letter.toUpper();
    const auto known = held_.find(upper);
    if (known != held_.end()) {
      if (linkText != nullptr) *linkText = known->second.linkText;
      return known->second.entry;
    }
    HeldEntry found;
    found.entry = LookUpEntry(upper, &found.linkText);
    if (linkText != nullptr) *linkText = found.linkText;
    held_[upper] = found;
    return found.entry;
  }
  return LookUpEntry(letter, linkText);
}

QString Machine::LookUpEntry(QChar letter, QByteArray* linkText) const {
  const QString devices = directory_ + QStringLiteral("/dosdevices/");
  for (const QChar spelling : {letter.toLower(), letter.toUpper()}) {
    const QString entry = devices + spelling + QLatin1Char(':');
    const QByteArray native = QFile::encodeName(entry);
    char target[4096];
    const ssize_t length = ::readlink(native.constData(), target, sizeof target);
    if (length >= 0) {
      if (linkText != nullptr) *linkText = QByteArray(target, static_cast<qsizetype>(length));
      return entry;
    }
    if (errno == EINVAL && IsDeviceEntry(entry)) {  // a directory or image that is the drive
      if (linkText != nullptr) linkText->clear();
      return entry;
    }
  }
  // Without an entry of its own, drive C is where the emulator's file mounts it.
  if (letter.toUpper() == QLatin1Char('C') && !driveC_.isEmpty()) {
    if (linkText != nullptr) linkText->clear();
    return driveC_;
  }
  return {};
}

bool Machine::IsImageEntry(const QString& entry, const QByteArray& linkText) const {
  if (!linkText.isEmpty()) {
    const auto known = folderLinks_.find(entry);
    if (known != folderLinks_.end() && known->second == linkText) return false;
  }
  struct stat st {};
  if (::stat(QFile::encodeName(entry).constData(), &st) != 0) return false;  // not ready
  if (S_ISREG(st.st_mode)) return true;
  if (!linkText.isEmpty()) folderLinks_[entry] = linkText;
  return false;
}

const DiskTable& Machine::TableOf(const QString& image) const {
  struct stat st {};
  QByteArray state;
  if (::stat(QFile::encodeName(image).constData(), &st) == 0) {
    for (const qint64 part : {qint64(st.st_dev), qint64(st.st_ino), qint64(st.st_size),
                              qint64(st.st_mtim.tv_sec), qint64(st.st_mtim.tv_nsec)}) {
      state += QByteArray::number(part) + ' ';
    }
  }
  KeptTable& kept = tables_[image];
  if (kept.state.isEmpty() || kept.state != state) {
    kept.state = state;
    kept.table = {};
    try {
      // An image of another format than raw is read through its raw view.
      kept.table = ReadDiskTableInFile(views_->RawFile(image));
    } catch (const DosError&) {
      // No disk: the drive of its entry says why it cannot be read.
    }
  }
  return kept.table;
}

void Machine::TellOnce(const QString& text) const {
  if (told_.contains(text)) return;
  told_.append(text);
  std::fprintf(stderr, "bootdeck: %s\n", qUtf8Printable(text));
}

std::map<QChar, Machine::ImageLetter> Machine::ImageLetters(
    const QList<QChar>& entryLetters) const {
  struct Named {
    QChar letter;
    QString entry;
    dev_t device;
    ino_t inode;
  };
  QList<Named> named;
  for (const QChar letter : entryLetters) {
    QByteArray linkText;
    const QString entry = DeviceEntry(letter, &linkText);
    struct stat st {};
    if (entry.isEmpty() || !IsImageEntry(entry, linkText) ||
        ::stat(QFile::encodeName(entry).constData(), &st) != 0) {
      continue;
    }
    named.append({letter, entry, st.st_dev, st.st_ino});
  }
  std::map<QChar, ImageLetter> letters;
  if (named.isEmpty()) return letters;

  // The hard disks: the images with a partition table from C: on, in letter order.
  QList<const Named*> disks;
  QList<PartitionTable> tables;
  const auto diskOf = [&disks](const Named& image) {
    for (int disk = 0; disk < disks.size(); ++disk) {
      if (disks[disk]->device == image.device && disks[disk]->inode == image.inode) return disk;
    }
    return -1;
  };
  for (const Named& image : named) {
    if (image.letter < QLatin1Char('C') || diskOf(image) >= 0) continue;
    const DiskTable& table = TableOf(image.entry);
    if (!table.isDisk) continue;
    disks.append(&image);
    tables.append(table.table);
    if (!table.table.problem.isEmpty())
      TellOnce(ImageName(image.entry) + QStringLiteral(": ") + table.table.problem);
  }
  std::map<QChar, DiskPartition> dosLetters;
  const QList<DiskPartition> order = DosDriveOrder(tables, dos_);
  for (int index = 0; index < order.size() && index < 24; ++index) {
    dosLetters[QChar(u'C' + index)] = order[index];
  }
  const auto dosLetterOf = [&dosLetters](const DiskPartition& partition) -> QChar {
    for (const auto& [letter, given] : dosLetters) {
      if (given == partition) return letter;
    }
    return {};
  };
  const auto partitionName = [&](const DiskPartition& partition) {
    return QCoreApplication::translate("Machine", "partition %1 of %2")
        .arg(partition.number)
        .arg(ImageName(disks[partition.disk]->entry));
  };

  QList<DiskPartition> lettered;  // the disks' partitions that an entry names
  for (qsizetype at = 0; at < named.size(); ++at) {
    const Named& image = named[at];
    int earlier = 0;
    for (qsizetype before = 0; before < at; ++before) {
      if (named[before].device == image.device && named[before].inode == image.inode) ++earlier;
    }
    const int disk = image.letter < QLatin1Char('C') ? -1 : diskOf(image);
    const int number = disk >= 0 ? FatPartitionNumber(tables[disk], earlier) : 0;
    if (number == 0) {  // a floppy, a bare volume, or no such partition: the drive says why
      letters[image.letter] = {image.entry, ImageVolume::Index(earlier)};
      continue;
    }
    letters[image.letter] = {image.entry, ImageVolume::Partition(number)};
    const DiskPartition mine{disk, number};
    lettered.append(mine);
    const auto given = dosLetters.find(image.letter);
    if (given != dosLetters.end() && given->second == mine) continue;
    const QChar dosLetter = dosLetterOf(mine);
    TellOnce(QCoreApplication::translate("Machine", "%1: is %2, as %3 says; %4 %5")
                 .arg(image.letter)
                 .arg(partitionName(mine),
                      QStringLiteral("dosdevices/") + QFileInfo(image.entry).fileName(),
                      dos_.Text(),
                      dosLetter.isNull()
                          ? QCoreApplication::translate("Machine", "gives that partition no letter")
                          : QCoreApplication::translate("Machine", "calls that partition %1:")
                                .arg(dosLetter)));
  }
  for (const auto& [letter, partition] : dosLetters) {
    if (!entryLetters.contains(letter)) {
      letters[letter] = {disks[partition.disk]->entry, ImageVolume::Partition(partition.number)};
    } else if (!lettered.contains(partition)) {
      TellOnce(QCoreApplication::translate(
                   "Machine", "%1, which %2 calls %3:, has no letter here: %4 names another drive")
                   .arg(partitionName(partition), dos_.Text(), QString(letter),
                        QStringLiteral("dosdevices/") + QString(letter.toLower()) + u':'));
    }
  }
  return letters;
}

Drive* Machine::DriveFor(QChar letter) const {
  QByteArray linkText;
  const QString entry = DeviceEntry(letter, &linkText);
  if (!entry.isEmpty() && !IsImageEntry(entry, linkText)) {
    auto& drive = drives_[entry];
    if (!drive) {
      drive = std::make_unique<HostDirectoryDrive>(letter.toUpper(), entry);
      drive->SetLinkFolders(linkFolders_);
    }
    drive->SetLinkText(linkText);
    return drive.get();
  }
  if (!IsAsciiLetter(letter)) return nullptr;
  const QChar upper = letter.toUpper();
  const std::map<QChar, ImageLetter> letters = ImageLetters(EntryLetters());
  const auto found = letters.find(upper);
  if (found == letters.end() && entry.isEmpty()) return nullptr;
  // An entry that changed meanwhile is still its own image's drive.
  const ImageLetter place = found != letters.end() ? found->second : ImageLetter{entry, {}};
  auto& drive = images_[QString(upper) + u'\n' + place.image + u'\n' +
                        QString::fromLatin1(place.volume.Key())];
  if (!drive) {
    drive = std::make_unique<ImageDrive>(upper, place.image, place.volume, mtools_, views_);
  }
  return drive.get();
}

UniqueFd Machine::OpenOwnFolder(const QStringList& names) const {
  const HostPlace place = OwnFile(names);
  if (place.outsideAt >= 0) {
    errno = ELOOP;
    return {};
  }
  if (!place.exists) {
    errno = ENOENT;
    return {};
  }
  return UniqueFd(::openat(place.folder.get(), QFile::encodeName(place.name).constData(),
                           O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

void Machine::SetLinkFolders(QStringList folders) const {
  linkFolders_ = std::move(folders);
  for (const auto& [entry, drive] : drives_) drive->SetLinkFolders(linkFolders_);
}

Drive& Machine::DriveOf(const DosPath& dosPath) const {
  Drive* drive = DriveFor(dosPath.drive);
  if (drive == nullptr) throw DosError{DosErrorNumber::DeviceUnavailable};
  return *drive;
}

QString Machine::HostPath(const QString& dosPath) const {
  return HostPath(DosPath::Parse(dosPath));
}

QString Machine::HostPath(const DosPath& dosPath) const {
  return DriveOf(dosPath).HostPath(dosPath.components);
}

void Machine::EnsureDriveC() const {
  const QString ownDrive = directory_ + QStringLiteral("/drive_c");
  if (DeviceEntry(QLatin1Char('C')).isEmpty()) {
    QDir().mkpath(ownDrive);
    const QString entry = directory_ + QStringLiteral("/dosdevices/c:");
    if (::symlink("../drive_c", QFile::encodeName(entry).constData()) != 0) return;
  }
  // The machine's own drive C gets the Windows folders, where the settings file lives; on a
  // drive the user mapped elsewhere only the settings file's first write makes C:\WINDOWS.
  const QString real = QFileInfo(DeviceEntry(QLatin1Char('C'))).canonicalFilePath();
  if (real.isEmpty() || real != QFileInfo(ownDrive).canonicalFilePath()) return;
  try {
    QDir().mkpath(HostPath(SystemDirectory()));
  } catch (const DosError&) {
    // The machine stays usable; the first file service on drive C reports the problem.
  }
}

}  // namespace bootdeck
