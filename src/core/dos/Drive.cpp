#include "core/dos/Drive.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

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

using namespace DosErrorNumber;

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

bool Exists(const QString& hostPath) {
  struct stat st {};
  return ::lstat(Native(hostPath).constData(), &st) == 0;
}

// The name in folder that a DOS name stands for: the exact spelling when it exists, else the
// first case-insensitive match in sorted order; empty when there is none.
QString MatchName(const QString& folder, const QString& name) {
  if (Exists(folder + QLatin1Char('/') + name)) return name;
  DIR* dir = ::opendir(Native(folder).constData());
  if (dir == nullptr) return {};
  QString best;
  while (const dirent* entry = ::readdir(dir)) {
    const QString candidate = DecodeHostName(entry->d_name);
    if (candidate.compare(name, Qt::CaseInsensitive) != 0) continue;
    if (best.isEmpty() || candidate < best) best = candidate;
  }
  ::closedir(dir);
  return best;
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

// Reads an open folder into its folders and files, sorted as FolderListing says.
void ReadFolder(DIR* dir, FolderListing& listing) {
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
      if (::fstatat(::dirfd(dir), entry->d_name, &st, 0) != 0) continue;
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

// A host file open for reading. Its status is read only when asked for: a settings read,
// the most frequent of all, needs none.
class HostFileSource : public FileSource {
 public:
  HostFileSource(int fd, QString hostPath) : fd_(fd), hostPath_(std::move(hostPath)) {}
  ~HostFileSource() override { ::close(fd_); }
  HostFileSource(const HostFileSource&) = delete;
  HostFileSource& operator=(const HostFileSource&) = delete;

  qint64 Read(char* data, qint64 size) override {
    for (;;) {
      const ssize_t got = ::read(fd_, data, static_cast<size_t>(size));
      if (got >= 0) return got;
      // A folder opens like a file and fails only here.
      if (errno == EISDIR) throw DosError(kPathFileAccessError, hostPath_, EISDIR);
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

// The path as written is tried first: on a drive where names are spelled as DOS spells them,
// one look at the whole path replaces a look at every folder on the way.
ResolvedPath HostDirectoryDrive::Resolve(const QStringList& components) const {
  const QStringList names = Names(components);
  const QString root = Root();
  ResolvedPath resolved;
  resolved.hostPath = Join(root, names);
  if (names.isEmpty()) {
    if (!IsReady()) throw DosError(kDiskNotReady, root, ENOENT);
    resolved.exists = true;
    return resolved;
  }
  if (Exists(resolved.hostPath)) {
    resolved.spelling = names;
    resolved.exists = true;
    return resolved;
  }
  if (!IsReady()) throw DosError(kDiskNotReady, root, ENOENT);
  QString current = root;
  bool existing = true;
  for (const QString& component : names) {
    QString name = existing ? MatchName(current, component) : QString();
    if (name.isEmpty()) {
      existing = false;  // a new name, and everything below it, is kept as written
      name = component;
    }
    current = Join(current, {name});
    resolved.spelling.append(name);
  }
  resolved.hostPath = current;
  resolved.exists = existing;
  return resolved;
}

FolderListing HostDirectoryDrive::List(const QStringList& folder) const {
  const QStringList names = Names(folder);
  FolderListing listing;
  QString host = Join(Root(), names);
  listing.spelling = names;
  DIR* dir = ::opendir(Native(host).constData());
  if (dir == nullptr && MissingOnTheWay(errno)) {
    const ResolvedPath resolved = Resolve(names);
    host = resolved.hostPath;
    listing.spelling = resolved.spelling;
    if (!resolved.exists) throw DosError(kPathNotFound, host, ENOENT);
    dir = ::opendir(Native(host).constData());
  }
  if (dir == nullptr) {
    const int error = errno;
    throw DosError(MissingOnTheWay(error) ? kPathNotFound : DosErrorFromErrno(error), host, error);
  }
  // Stamped before reading, so that a change made meanwhile is seen at the next look.
  struct stat st {};
  if (::fstat(::dirfd(dir), &st) == 0) listing.stamp = StampOf(st);
  ReadFolder(dir, listing);
  ::closedir(dir);
  return listing;
}

QByteArray HostDirectoryDrive::FolderStamp(const QStringList& folder) const {
  try {
    struct stat st {};
    const QString host = Resolve(folder).hostPath;
    if (::stat(Native(host).constData(), &st) != 0 || !S_ISDIR(st.st_mode)) return {};
    return StampOf(st);
  } catch (const DosError&) {
    return {};
  }
}

DriveEntry HostDirectoryDrive::Examine(const QStringList& path) const {
  const QStringList names = Names(path);
  QString host = Join(Root(), names);
  struct stat st {};
  if (::stat(Native(host).constData(), &st) != 0) {
    if (!MissingOnTheWay(errno)) ThrowForPath(errno, host);
    host = Resolve(names).hostPath;
    if (::stat(Native(host).constData(), &st) != 0) ThrowForPath(errno, host);
  }
  DriveEntry entry;
  entry.name = names.isEmpty() ? QString() : host.mid(host.lastIndexOf(QLatin1Char('/')) + 1);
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
    if (!IsReady()) throw DosError{DosErrorNumber::kDiskNotReady};
    throw;
  }
}

QByteArray Drive::ReadFile(const QStringList& path) const {
  const std::unique_ptr<FileSource> source = OpenRead(path);
  QByteArray content;
  constexpr qint64 kChunk = 64 * 1024;
  for (;;) {
    const qsizetype used = content.size();
    content.resize(used + kChunk);
    const qint64 got = source->Read(content.data() + used, kChunk);
    content.resize(used + got);
    if (got == 0) return content;
  }
}

// Opened as written first; only a missing path is resolved name by name.
std::unique_ptr<FileSource> HostDirectoryDrive::OpenRead(const QStringList& path) const {
  const QStringList names = Names(path);
  QString host = Join(Root(), names);
  int fd = ::open(Native(host).constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0 && MissingOnTheWay(errno)) {
    host = Resolve(names).hostPath;
    fd = ::open(Native(host).constData(), O_RDONLY | O_CLOEXEC);
  }
  if (fd < 0) ThrowForPath(errno, host);
  return std::make_unique<HostFileSource>(fd, host);
}

std::unique_ptr<FileReplacement> HostDirectoryDrive::Replace(const QStringList& path) const {
  return std::make_unique<AtomicReplace>(Resolve(path).hostPath);
}

void HostDirectoryDrive::MakeFolder(const QStringList& folder) const {
  const QString host = Resolve(folder).hostPath;
  // The new folders go into the nearest one that exists: a read-only one keeps them out,
  // whoever runs the program, as it keeps out a replace.
  struct stat st {};
  if (::stat(Native(host).constData(), &st) != 0) {
    QString existing = host;
    do {
      existing.truncate(existing.lastIndexOf(QLatin1Char('/')));
    } while (!existing.isEmpty() && ::stat(Native(existing).constData(), &st) != 0);
    if (!existing.isEmpty() && S_ISDIR(st.st_mode) && IsReadOnlyMode(st.st_mode)) {
      throw DosError(kPathFileAccessError, host, EACCES);
    }
  }
  if (!QDir().mkpath(host)) throw DosError(kPathFileAccessError, host, EACCES);
}

void HostDirectoryDrive::Remove(const QStringList& path) const {
  const QString host = Resolve(path).hostPath;
  struct stat st {};
  if (::lstat(Native(host).constData(), &st) != 0) ThrowForPath(errno, host);
  // A link is the folder or file it points to, as the listing and Examine show it: the rules
  // are that one's, though only the link goes.
  struct stat pointed {};
  if (S_ISLNK(st.st_mode) && ::stat(Native(host).constData(), &pointed) == 0) st = pointed;
  if (S_ISDIR(st.st_mode)) throw DosError(kFileNotFound, host, EISDIR);
  if (S_ISREG(st.st_mode) && IsReadOnlyMode(st.st_mode)) {
    throw DosError(kPathFileAccessError, host, EACCES);
  }
  // Removing a name writes its folder: a read-only folder keeps it, as it refuses a replace,
  // whoever runs the program.
  struct stat folder {};
  if (::stat(Native(host.left(host.lastIndexOf(QLatin1Char('/')) + 1)).constData(), &folder) == 0 &&
      IsReadOnlyMode(folder.st_mode)) {
    throw DosError(kPathFileAccessError, host, EACCES);
  }
  if (::unlink(Native(host).constData()) != 0) ThrowForPath(errno, host);
}

QByteArray HostDirectoryDrive::Identity(const QStringList& path) const {
  try {
    struct stat st {};
    if (::stat(Native(Resolve(path).hostPath).constData(), &st) != 0) return {};
    return IdentityOf(st);
  } catch (const DosError&) {
    return {};
  }
}

}  // namespace bootdeck
