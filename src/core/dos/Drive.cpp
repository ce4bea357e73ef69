#include "core/dos/Drive.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/capability.h>
#include <linux/msdos_fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <vector>

#include "core/dos/AtomicReplace.h"
#include "core/dos/DosError.h"
#include "core/dos/DosPath.h"
#include "core/dos/HostNames.h"
#include "core/dos/ReadOnly.h"

namespace bootdeck {

namespace {

using enum DosErrorNumber;

QByteArray Native(const QString& hostPath) {
  return QFile::encodeName(hostPath);
}

[[noreturn]] void ThrowForPath(int hostErrno, const QString& hostPath) {
  throw DosError(DosErrorForHostPath(hostErrno, hostPath), hostPath, hostErrno);
}

QString Join(const QString& root, const QStringList& names) {
  QString path = root;
  for (const QString& name : names) {
    if (!path.endsWith(QLatin1Char('/'))) path += QLatin1Char('/');
    path += name;
  }
  return path;
}

// Names in the order FolderListing gives: by case-folded name, then by name, both compared
// code unit by code unit as QString compares them. A folder of thousands of names is sorted
// on the first twelve code units of each folded name (all of an 8.3 name), packed four to a
// word with the first in the top bits and a shorter name padded with zero units, which no
// name holds: integer comparisons order nearly every pair, and a plain ASCII name, folded
// while it is packed, needs no folded copy. Names whose keys tie are equal when folded, or
// longer than twelve units; only those keep a folded copy to be compared whole.
QStringList SortedNames(const std::vector<QString>& names) {
  constexpr qsizetype kKeyUnits = 12;
  struct Entry {
    const QString* name;
    QString folded;     // kept only when longer than the key
    bool whole = true;  // the key holds the whole folded name
  };
  struct Key {
    std::array<quint64, 3> words;
    quint32 entry;
  };
  std::vector<Entry> entries(names.size());
  std::vector<Key> keys(names.size());
  for (size_t e = 0; e < names.size(); ++e) {
    const QString& name = names[e];
    bool ascii = true;
    for (const QChar c : name) ascii = ascii && c.unicode() < 0x80;
    const QString folded = ascii ? QString() : FoldedName(name);
    const QString& units = ascii ? name : folded;
    Key& key = keys[e];
    key.words = {};
    key.entry = quint32(e);
    for (qsizetype i = 0; i < kKeyUnits && i < units.size(); ++i) {
      const char16_t c = ascii ? FoldedAscii(units.at(i).unicode()) : units.at(i).unicode();
      key.words[size_t(i / 4)] |= quint64(c) << (16 * (3 - i % 4));
    }
    entries[e].name = &name;
    if (units.size() > kKeyUnits) {
      entries[e].whole = false;
      entries[e].folded = ascii ? FoldedName(name) : folded;
    }
  }
  std::sort(keys.begin(), keys.end(), [&entries](const Key& a, const Key& b) {
    for (size_t i = 0; i < a.words.size(); ++i) {
      if (a.words[i] != b.words[i]) return a.words[i] < b.words[i];
    }
    const Entry& x = entries[a.entry];
    const Entry& y = entries[b.entry];
    if (x.whole && y.whole) return *x.name < *y.name;  // the same folded name
    if (x.whole != y.whole) return x.whole;            // the shorter one first
    const int order = x.folded.compare(y.folded);
    return order != 0 ? order < 0 : *x.name < *y.name;
  });
  QStringList sorted;
  sorted.reserve(qsizetype(names.size()));
  for (const Key& key : keys) sorted.append(*entries[key.entry].name);
  return sorted;
}

// Reads an open folder into its folders and files, sorted as FolderListing says. A link is
// what it leads to inside the tree; one that leads outside, like anything but a file or a
// folder, is left out.
void ReadFolder(DIR* dir, const HostTree& tree, const QString& folderPath, FolderListing& listing) {
  std::vector<QString> folders;
  std::vector<QString> files;
  while (const dirent* entry = ::readdir(dir)) {
    const QString name = DecodeHostName(entry->d_name);
    // Dot-files are the host's own business; a name with "\" cannot be named in a DOS path,
    // nor one ending in a blank (DOS drops it, so the path names another file), nor one that
    // the settings file cannot hold: stored there, it would name nothing.
    if (name.startsWith(QLatin1Char('.')) || name.contains(QLatin1Char('\\')) ||
        name.back().isSpace() || !FitsSettingsFile(name)) {
      continue;
    }
    // The directory tells the kind of most entries; a link or an unknown kind needs a look.
    bool isDirectory = entry->d_type == DT_DIR;
    bool isFile = entry->d_type == DT_REG;
    if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
      struct stat st {};
      if (::fstatat(::dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
      if (S_ISLNK(st.st_mode)) {
        HostPlace target;
        if (tree.FollowLink(::dirfd(dir), folderPath, entry->d_name, target) !=
            HostTree::Reach::kReached) {
          continue;
        }
        st = target.status;
      }
      isDirectory = S_ISDIR(st.st_mode);
      isFile = S_ISREG(st.st_mode);
    }
    if (isDirectory) folders.push_back(name);
    if (isFile) files.push_back(name);
  }
  listing.folders = SortedNames(folders);
  listing.files = SortedNames(files);
}

// A folder's identity and change times. A folder changed less than two seconds ago may change
// again within the same time stamp (FAT keeps two-second times), so it gets none.
QByteArray StampOf(const struct stat& st) {
  struct timespec now {};
  ::clock_gettime(CLOCK_REALTIME, &now);
  if (now.tv_sec - st.st_mtim.tv_sec < 2 || now.tv_sec - st.st_ctim.tv_sec < 2) return {};
  QByteArray stamp;
  for (const qint64 part :
       {qint64(st.st_dev), qint64(st.st_ino), qint64(st.st_mtim.tv_sec), qint64(st.st_mtim.tv_nsec),
        qint64(st.st_ctim.tv_sec), qint64(st.st_ctim.tv_nsec)}) {
    stamp += QByteArray::number(part) + ' ';
  }
  return stamp;
}

bool MissingOnTheWay(int hostErrno) {
  return hostErrno == ENOENT || hostErrno == ENOTDIR;
}

QByteArray IdentityOf(const struct stat& st) {
  return "host:" + QByteArray::number(qulonglong(st.st_dev)) + ':' +
         QByteArray::number(qulonglong(st.st_ino));
}

// A host file open for reading, with its status as it was looked at when opened.
class HostFileSource : public FileSource {
 public:
  HostFileSource(int fd, QString hostPath, const struct stat& status)
      : fd_(fd), hostPath_(std::move(hostPath)), stat_(status), statusRead_(true) {}
  ~HostFileSource() override { ::close(fd_); }
  HostFileSource(const HostFileSource&) = delete;
  HostFileSource& operator=(const HostFileSource&) = delete;

  qint64 Read(char* data, qint64 size) override {
    for (;;) {
      const ssize_t got = ::read(fd_, data, static_cast<size_t>(size));
      if (got >= 0) return got;
      // A folder opens like a file and fails only here.
      if (errno == EISDIR) throw DosError(PathFileAccessError, hostPath_, EISDIR);
      if (errno != EINTR) ThrowForPath(errno, hostPath_);
    }
  }
  QDateTime LastModified() const override {
    const struct stat& st = Status();
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(st.st_mtim.tv_sec) * 1000 +
                                          st.st_mtim.tv_nsec / 1000000);
  }
  QByteArray Identity() const override { return IdentityOf(Status()); }

 private:
  const struct stat& Status() const {
    if (!statusRead_) {
      if (::fstat(fd_, &stat_) != 0) ThrowForPath(errno, hostPath_);
      statusRead_ = true;
    }
    return stat_;
  }

  int fd_;
  QString hostPath_;
  mutable struct stat stat_ {};
  mutable bool statusRead_ = false;
};

}  // namespace

HostDirectoryDrive::HostDirectoryDrive(QChar letter, QString entry)
    : letter_(letter), entry_(std::move(entry)) {}

void HostDirectoryDrive::SetLinkText(const QByteArray& linkText) const {
  if (linkText == linkText_) return;
  linkText_ = linkText;
  root_.clear();
}

QString HostDirectoryDrive::Root() const {
  // Host paths read better from the drive's real directory than through dosdevices; it is
  // looked up again whenever the entry's link changes, and not kept while it dangles. A link
  // that leads through further links ("c:" -> "../current/c", "current" -> "dosbox1") may
  // change further on: then the directory it reaches is compared at each look.
  if (!root_.isEmpty() && chained_) {
    struct stat now {};
    if (::stat(Native(entry_).constData(), &now) != 0 || now.st_dev != rootDevice_ ||
        now.st_ino != rootInode_) {
      root_.clear();
    }
  }
  if (root_.isEmpty()) {
    char* real = ::realpath(Native(entry_).constData(), nullptr);
    if (real == nullptr) return entry_;
    root_ = QFile::decodeName(real);
    std::free(real);
    const QString entryFolder = entry_.left(entry_.lastIndexOf(QLatin1Char('/')) + 1);
    const QString linkTarget = QFile::decodeName(linkText_);
    chained_ = !linkText_.isEmpty() && QDir::cleanPath(linkTarget.startsWith(QLatin1Char('/'))
                                                           ? linkTarget
                                                           : entryFolder + linkTarget) != root_;
    struct stat st {};
    if (chained_ && ::stat(Native(root_).constData(), &st) == 0) {
      rootDevice_ = st.st_dev;
      rootInode_ = st.st_ino;
    }
  }
  return root_;
}

bool HostDirectoryDrive::IsReady() const {
  struct stat st {};
  return ::stat(Native(Root()).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

QString LeadsOutsideText(QChar letter, const QStringList& components) {
  return QCoreApplication::translate("Drive", "%1 leads outside drive %2")
      .arg(DosPath{letter, components}.ToString(), QString(letter));
}

// Every name is looked at in the folder held open before it, the exact spelling first: on a
// drive where names are spelled as DOS spells them, that is one call for each name.
HostPlace HostDirectoryDrive::Walk(const QStringList& names, HostTree::LastLink last) const {
  HostPlace place = Tree().Walk(names, HostTree::Names::kAnyCase, last);
  if (place.rootMissing) throw DosError(DiskNotReady, Root(), ENOENT);
  return place;
}

void HostDirectoryDrive::RequireReadable(const HostPlace& place, qsizetype count) const {
  const QString host = Join(Root(), place.spelling);
  if (place.outsideAt >= 0) {
    throw DosError(place.outsideAt < count - 1 ? PathNotFound : FileNotFound, host, ENOENT,
                   LeadsOutsideText(letter_, place.spelling.mid(0, place.outsideAt + 1)));
  }
  if (place.missingAt >= 0) {
    throw DosError(place.missingAt < count - 1 ? PathNotFound : FileNotFound, host, ENOENT);
  }
  if (!S_ISREG(place.status.st_mode) && !S_ISDIR(place.status.st_mode)) {
    throw DosError(
        FileNotFound, host, ENOENT,
        QCoreApplication::translate("Drive", "%1 is a pipe, a device or a socket, not a file")
            .arg(DosPath{letter_, place.spelling}.ToString()));
  }
}

ResolvedPath HostDirectoryDrive::Resolve(const QStringList& components) const {
  const QStringList names = Names(components);
  const QString root = Root();
  ResolvedPath resolved;
  resolved.hostPath = Join(root, names);
  if (names.isEmpty()) {
    if (!IsReady()) throw DosError(DiskNotReady, root, ENOENT);
    resolved.exists = true;
    return resolved;
  }
  const HostPlace place = Walk(names);
  resolved.spelling = place.spelling;
  resolved.hostPath = Join(root, place.spelling);
  resolved.exists = place.exists && place.missingAt < 0 && place.outsideAt < 0 &&
                    (S_ISREG(place.status.st_mode) || S_ISDIR(place.status.st_mode));
  if (place.outsideAt >= 0) resolved.leadsOutside = place.spelling.mid(0, place.outsideAt + 1);
  return resolved;
}

FolderListing HostDirectoryDrive::List(const QStringList& folder) const {
  const QStringList names = Names(folder);
  const HostPlace place = Walk(names);
  try {
    RequireReadable(place, names.size() + 1);
  } catch (DosError& error) {
    error.number = PathNotFound;
    throw;
  }
  const QString host = Join(Root(), place.spelling);
  if (!S_ISDIR(place.status.st_mode)) throw DosError(PathNotFound, host, ENOTDIR);
  const int fd = ::openat(place.folder.get(), Native(place.name).constData(),
                          O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  DIR* dir = fd < 0 ? nullptr : ::fdopendir(fd);
  if (dir == nullptr) {
    const int error = errno;
    if (fd >= 0) ::close(fd);
    throw DosError(MissingOnTheWay(error) ? PathNotFound : DosErrorFromErrno(error), host, error);
  }
  FolderListing listing;
  listing.spelling = place.spelling;
  // Stamped before reading, so that a change made meanwhile is seen at the next look.
  struct stat st {};
  if (::fstat(::dirfd(dir), &st) == 0) listing.stamp = StampOf(st);
  ReadFolder(dir, Tree(), place.HostPath(), listing);
  ::closedir(dir);
  return listing;
}

QByteArray HostDirectoryDrive::FolderStamp(const QStringList& folder) const {
  try {
    const HostPlace place = Walk(Names(folder));
    if (!place.exists || place.outsideAt >= 0 || !S_ISDIR(place.status.st_mode)) return {};
    return StampOf(place.status);
  } catch (const DosError&) {
    return {};
  }
}

DriveEntry HostDirectoryDrive::Examine(const QStringList& path) const {
  const QStringList names = Names(path);
  const HostPlace place = Walk(names);
  RequireReadable(place, names.size());
  const struct stat& st = place.status;
  DriveEntry entry;
  entry.name = names.isEmpty() ? QString() : place.spelling.last();
  entry.isDirectory = S_ISDIR(st.st_mode);
  entry.size = st.st_size;
  entry.modified = QDateTime::fromSecsSinceEpoch(st.st_mtim.tv_sec);
  entry.readOnly = S_ISREG(st.st_mode) && (st.st_mode & 0222) == 0;
  return entry;
}

QStringList Drive::Names(const QStringList& components) const {
  try {
    return DosPath::Normalized(Letter(), components);
  } catch (const DosError&) {
    if (!IsReady()) throw DosError{DosErrorNumber::DiskNotReady};
    throw;
  }
}

QByteArray Drive::ReadFile(const QStringList& path) const {
  const std::unique_ptr<FileSource> source = OpenRead(path);
  QByteArray content;
  constexpr qint64 kChunk = 64 * 1024;
  for (;;) {
    const qsizetype used = content.size();
    if (used > kMaxWholeFile) {
      throw DosError(PathFileAccessError, {}, EFBIG,
                     QCoreApplication::translate("Drive",
                                                 "%1 is larger than 16 MiB, far more than any DOS "
                                                 "start-up or settings file")
                         .arg(DosPath{Letter(), path}.ToString()));
    }
    content.resize(used + kChunk);
    const qint64 got = source->Read(content.data() + used, kChunk);
    content.resize(used + got);
    if (got == 0) return content;
  }
}

// Opened without following a link and without waiting: a pipe swapped in after the walk's
// look is told apart by its status before anything is read.
std::unique_ptr<FileSource> HostDirectoryDrive::OpenRead(const QStringList& path) const {
  const QStringList names = Names(path);
  const HostPlace place = Walk(names);
  RequireReadable(place, names.size());
  const QString host = Join(Root(), place.spelling);
  if (S_ISDIR(place.status.st_mode)) throw DosError(PathFileAccessError, host, EISDIR);
  const int fd = ::openat(place.folder.get(), Native(place.name).constData(),
                          O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) ThrowForPath(errno, host);
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    throw DosError(FileNotFound, host, ENOENT);
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return std::make_unique<HostFileSource>(fd, host, st);
}

std::unique_ptr<FileReplacement> HostDirectoryDrive::Replace(const QStringList& path) {
  const QStringList names = Names(path);
  HostPlace place = Walk(names);
  if (place.outsideAt >= 0) {
    throw DosError(PathFileAccessError, Join(Root(), place.spelling), ELOOP,
                   LeadsOutsideText(letter_, place.spelling.mid(0, place.outsideAt + 1)));
  }
  return std::make_unique<AtomicReplace>(std::move(place));
}

void HostDirectoryDrive::MakeFolder(const QStringList& folder) {
  const QStringList names = Names(folder);
  HostPlace place = Walk(names);
  const QString host = Join(Root(), place.spelling);
  if (place.outsideAt >= 0) {
    throw DosError(PathFileAccessError, host, ELOOP,
                   LeadsOutsideText(letter_, place.spelling.mid(0, place.outsideAt + 1)));
  }
  if (place.missingAt < 0) {
    if (!S_ISDIR(place.status.st_mode)) throw DosError(PathFileAccessError, host, EEXIST);
    return;
  }
  // The new folders go into the nearest one that exists: a read-only one keeps them out,
  // whoever runs the program, as it keeps out a replace.
  struct stat st {};
  if (::fstat(place.folder.get(), &st) != 0 || IsReadOnlyMode(st.st_mode)) {
    throw DosError(PathFileAccessError, host, EACCES);
  }
  UniqueFd current = std::move(place.folder);
  for (qsizetype i = place.missingAt; i < names.size(); ++i) {
    const QByteArray name = Native(place.spelling.at(i));
    if (::mkdirat(current.get(), name.constData(), 0777) != 0 && errno != EEXIST) {
      throw DosError(PathFileAccessError, host, errno);
    }
    UniqueFd next(
        ::openat(current.get(), name.constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!next.valid()) throw DosError(PathFileAccessError, host, errno);
    current = std::move(next);
  }
}

void HostDirectoryDrive::Remove(const QStringList& path) {
  const QStringList names = Names(path);
  const HostPlace place = Walk(names, HostTree::LastLink::kKeep);
  const QString host = Join(Root(), place.spelling);
  const auto outside = [&](qsizetype at) {
    return DosError(PathFileAccessError, host, ELOOP,
                    LeadsOutsideText(letter_, place.spelling.mid(0, at + 1)));
  };
  if (place.outsideAt >= 0) throw outside(place.outsideAt);
  if (names.isEmpty() || place.missingAt >= 0) {
    throw DosError(
        place.missingAt >= 0 && place.missingAt < names.size() - 1 ? PathNotFound : FileNotFound,
        host, ENOENT);
  }
  // A link is the folder or file it points to, as the listing and Examine show it: the rules
  // are that one's, though only the link goes. One that leads outside is none of the drive's.
  struct stat st = place.status;
  if (S_ISLNK(st.st_mode)) {
    HostPlace target;
    const HostTree::Reach reach =
        Tree().FollowLink(place.folder.get(), place.folderPath, Native(place.name), target);
    if (reach == HostTree::Reach::kOutside) throw outside(names.size() - 1);
    if (reach == HostTree::Reach::kReached) st = target.status;
  }
  if (S_ISDIR(st.st_mode)) throw DosError(FileNotFound, host, EISDIR);
  if (!S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) throw DosError(FileNotFound, host, ENOENT);
  if (S_ISREG(st.st_mode) && IsReadOnlyMode(st.st_mode)) {
    throw DosError(PathFileAccessError, host, EACCES);
  }
  // Removing a name writes its folder: a read-only folder keeps it, as it refuses a replace,
  // whoever runs the program.
  struct stat folder {};
  if (::fstat(place.folder.get(), &folder) == 0 && IsReadOnlyMode(folder.st_mode)) {
    throw DosError(PathFileAccessError, host, EACCES);
  }
  if (::unlinkat(place.folder.get(), Native(place.name).constData(), 0) != 0) {
    ThrowForPath(errno, host);
  }
}

bool Drive::KeepAt(const QStringList& path, HostPlace target) const {
  DriveEntry live;
  try {
    live = Examine(path);
  } catch (const DosError& error) {
    if (error.number == FileNotFound || error.number == PathNotFound) return false;
    throw;
  }
  if (live.isDirectory) throw DosError(PathFileAccessError);
  AtomicReplace out(std::move(target));
  out.Write(ReadFile(path));
  out.SetLastModified(live.modified);
  out.Commit();
  return true;
}

std::optional<QString> Drive::HostFileFor(const QStringList&) const {
  return std::nullopt;
}

std::optional<uint8_t> Drive::FatAttributes(const QStringList& path) const {
  Examine(path);  // a missing file is an error on every drive
  return std::nullopt;
}

void Drive::SetFatAttributes(const QStringList&, uint8_t) {}

namespace {

// The file of path, opened for the attribute ioctls (which need no write access) in the
// folder the walk checked; nothing when it is no regular file there.
UniqueFd OpenForAttributes(const HostPlace& place) {
  if (!place.exists || place.missingAt >= 0 || place.outsideAt >= 0 ||
      !S_ISREG(place.status.st_mode)) {
    throw DosError(FileNotFound);
  }
  UniqueFd file(::openat(place.folder.get(), Native(place.name).constData(),
                         O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
  if (!file.valid()) throw DosError(DosErrorFromErrno(errno));
  return file;
}

}  // namespace

std::optional<uint8_t> HostDirectoryDrive::FatAttributes(const QStringList& path) const {
  const UniqueFd file = OpenForAttributes(Walk(Names(path)));
  uint32_t attributes = 0;
  // Any other file system has no such ioctl: a plain Linux folder keeps no DOS attributes.
  if (::ioctl(file.get(), FAT_IOCTL_GET_ATTRIBUTES, &attributes) != 0) return std::nullopt;
  return static_cast<uint8_t>(attributes);
}

void HostDirectoryDrive::SetFatAttributes(const QStringList& path, uint8_t attributes) {
  const UniqueFd file = OpenForAttributes(Walk(Names(path)));
  uint32_t value = attributes;
  if (::ioctl(file.get(), FAT_IOCTL_SET_ATTRIBUTES, &value) != 0) {
    if (errno == ENOTTY || errno == EINVAL || errno == EOPNOTSUPP) return;  // none kept here
    const int failure = errno;
    throw DosError(DosErrorFromErrno(failure), QString(), failure);
  }
}

// The kernel asks for CAP_LINUX_IMMUTABLE to change a file's system attribute.
bool HostDirectoryDrive::MaySetSystemAttribute() const {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> data{};
  if (::syscall(SYS_capget, &header, data.data()) != 0) return false;
  return (data[CAP_LINUX_IMMUTABLE / 32].effective & (1U << (CAP_LINUX_IMMUTABLE % 32))) != 0;
}

// A live file that is a link inside the drive is kept as the file it points to.
bool HostDirectoryDrive::KeepAt(const QStringList& path, HostPlace target) const {
  bool linked = false;
  try {
    const HostPlace place = Walk(Names(path));
    linked = place.exists && place.missingAt < 0 && place.outsideAt < 0 &&
             S_ISREG(place.status.st_mode) && target.folder.valid() &&
             ::linkat(place.folder.get(), Native(place.name).constData(), target.folder.get(),
                      Native(target.name).constData(), 0) == 0;
  } catch (const DosError&) {
    // The copy below tells what is wrong with the path.
  }
  return linked || Drive::KeepAt(path, std::move(target));
}

std::optional<QString> HostDirectoryDrive::HostFileFor(const QStringList& path) const {
  return HostPath(path);
}

QByteArray HostDirectoryDrive::Identity(const QStringList& path) const {
  try {
    const HostPlace place = Walk(Names(path));
    if (!place.exists || place.missingAt >= 0 || place.outsideAt >= 0) return {};
    return IdentityOf(place.status);
  } catch (const DosError&) {
    return {};
  }
}

}  // namespace bootdeck
