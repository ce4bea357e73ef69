#include "core/dos/DosFiles.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <vector>

#include "core/dos/DosError.h"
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

struct stat StatOrThrow(const QString& hostPath) {
  struct stat st {};
  if (::stat(Native(hostPath).constData(), &st) != 0) ThrowForPath(errno, hostPath);
  return st;
}

bool IsReadOnlyFile(const struct stat& st) {
  return S_ISREG(st.st_mode) && IsReadOnlyMode(st.st_mode);
}

// Closes a descriptor when it goes out of scope.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

QStringList ListDirectory(const QString& hostDirectory, bool wantDirectories) {
  DIR* dir = ::opendir(Native(hostDirectory).constData());
  if (dir == nullptr) ThrowForPath(errno, hostDirectory);
  // Each name with its case-folded form, folded once: sorting thousands of names with a
  // case-insensitive comparison would fold every name again at each comparison.
  struct Entry {
    QString folded;
    QString name;
  };
  std::vector<Entry> entries;
  while (const dirent* entry = ::readdir(dir)) {
    const QString name = DecodeHostName(entry->d_name);
    // Dot-files are the host's own business; a name with "\" cannot be named in a DOS path.
    if (name.startsWith(QLatin1Char('.')) || name.contains(QLatin1Char('\\'))) continue;
    // The directory tells the kind of most entries; a link or an unknown kind needs a look.
    bool isDirectory = entry->d_type == DT_DIR;
    bool isFile = entry->d_type == DT_REG;
    if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
      struct stat st {};
      if (::fstatat(::dirfd(dir), entry->d_name, &st, 0) != 0) continue;
      isDirectory = S_ISDIR(st.st_mode);
      isFile = S_ISREG(st.st_mode);
    }
    if (wantDirectories ? isDirectory : isFile) entries.push_back({FoldedName(name), name});
  }
  ::closedir(dir);
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    const int order = a.folded.compare(b.folded);
    return order != 0 ? order < 0 : a.name < b.name;
  });
  QStringList names;
  names.reserve(static_cast<qsizetype>(entries.size()));
  for (Entry& entry : entries) names.append(std::move(entry.name));
  return names;
}

}  // namespace

qint64 DosFiles::FileLen(const QString& path) const {
  const QString host = machine_.HostPath(path);
  const struct stat st = StatOrThrow(host);
  if (S_ISDIR(st.st_mode)) throw DosError{kFileNotFound};
  return st.st_size;
}

QDateTime DosFiles::FileDateTime(const QString& path) const {
  const struct stat st = StatOrThrow(machine_.HostPath(path));
  return QDateTime::fromSecsSinceEpoch(st.st_mtim.tv_sec);
}

std::unique_ptr<AtomicReplace> DosFiles::Replace(const QString& path) const {
  return std::make_unique<AtomicReplace>(machine_.HostPath(path));
}

std::unique_ptr<FileReplacement> DosFiles::PrepareCopy(const QString& source,
                                                       const QString& target) const {
  const QString sourceHost = machine_.HostPath(source);
  const QString targetHost = machine_.HostPath(target);

  Descriptor in(::open(Native(sourceHost).constData(), O_RDONLY | O_CLOEXEC));
  if (in.get() < 0) ThrowForPath(errno, sourceHost);
  struct stat sourceStat {};
  if (::fstat(in.get(), &sourceStat) != 0) ThrowForPath(errno, sourceHost);
  if (S_ISDIR(sourceStat.st_mode)) throw DosError{kPathFileAccessError};

  struct stat targetStat {};
  if (::stat(Native(targetHost).constData(), &targetStat) == 0 &&
      targetStat.st_dev == sourceStat.st_dev && targetStat.st_ino == sourceStat.st_ino) {
    return nullptr;  // the same file, whatever the path said: nothing to do
  }

  auto out = std::make_unique<AtomicReplace>(targetHost);
  QByteArray buffer(256 * 1024, Qt::Uninitialized);
  for (;;) {
    const ssize_t got = ::read(in.get(), buffer.data(), static_cast<size_t>(buffer.size()));
    if (got < 0) {
      if (errno == EINTR) continue;
      ThrowForPath(errno, sourceHost);
    }
    if (got == 0) break;
    out->Write(QByteArrayView(buffer.constData(), got));
  }
  // Like COPY, the copy carries the source's date and time.
  out->SetLastModified(
      QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(sourceStat.st_mtim.tv_sec) * 1000 +
                                     sourceStat.st_mtim.tv_nsec / 1000000));
  out->Complete();
  return out;
}

void DosFiles::FileCopy(const QString& source, const QString& target) const {
  if (const std::unique_ptr<FileReplacement> copy = PrepareCopy(source, target)) copy->Commit();
}

void DosFiles::Kill(const QString& path) const {
  const QString host = machine_.HostPath(path);
  struct stat st {};
  if (::lstat(Native(host).constData(), &st) != 0) ThrowForPath(errno, host);
  if (S_ISDIR(st.st_mode)) throw DosError{kFileNotFound};
  if (IsReadOnlyFile(st)) throw DosError{kPathFileAccessError};
  if (::unlink(Native(host).constData()) != 0) ThrowForPath(errno, host);
}

void DosFiles::CheckDirectory(const QString& dosDirectory) const {
  const QString host = machine_.HostPath(dosDirectory);
  struct stat st {};
  if (::stat(Native(host).constData(), &st) != 0) {
    const int error = errno;
    throw DosError{error == ENOENT ? kPathNotFound : DosErrorFromErrno(error)};
  }
  if (!S_ISDIR(st.st_mode)) throw DosError{kPathNotFound};
  DIR* dir = ::opendir(Native(host).constData());
  if (dir == nullptr) throw DosError{DosErrorFromErrno(errno)};
  ::closedir(dir);
}

QStringList DosFiles::SubDirectories(const QString& dosDirectory) const {
  CheckDirectory(dosDirectory);
  return ListDirectory(machine_.HostPath(dosDirectory), true);
}

QStringList DosFiles::Files(const QString& dosDirectory) const {
  CheckDirectory(dosDirectory);
  return ListDirectory(machine_.HostPath(dosDirectory), false);
}

}  // namespace bootdeck
