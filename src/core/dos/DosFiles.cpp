#include "core/dos/DosFiles.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <vector>

#include "core/dos/DosError.h"
#include "core/dos/HostNames.h"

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

// DOS sees a file without any write permission as carrying the read-only attribute; it may
// be neither overwritten nor deleted, also when the host would allow it (as root).
bool IsReadOnlyFile(const struct stat& st) {
  return S_ISREG(st.st_mode) && (st.st_mode & 0222) == 0;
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
  // Closes now and returns close's own result (a late write error shows up here).
  int Close() {
    const int result = ::close(fd_);
    fd_ = -1;
    return result;
  }

 private:
  int fd_;
};

// A file beside target, opened exclusively, hidden from the lists while it exists.
int CreateTemporaryBeside(const QString& target, mode_t mode, QString& temporaryPath) {
  const int slash = target.lastIndexOf(QLatin1Char('/'));
  const QString folder = target.left(slash + 1);
  const QString name = target.mid(slash + 1);
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporaryPath = folder + QLatin1Char('.') + name + QLatin1Char('.') +
                    QString::number(QRandomGenerator::global()->generate(), 36);
    const int fd =
        ::open(Native(temporaryPath).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

bool WriteAll(int fd, const char* data, ssize_t size) {
  while (size > 0) {
    const ssize_t written = ::write(fd, data, static_cast<size_t>(size));
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += written;
    size -= written;
  }
  return true;
}

// Copies the bytes of source into a new file beside target and renames it over target, so
// that the old target stays whole until the new one is complete on disk.
// An existing target keeps its permissions and, where we may set it, its owner.
void ReplaceAtomically(int source, const struct stat& sourceStat, const QString& target,
                       const struct stat* oldTarget) {
  QString temporaryPath;
  Descriptor out(CreateTemporaryBeside(target, 0666, temporaryPath));
  if (out.get() < 0) ThrowForPath(errno, target);
  const auto fail = [&](int hostErrno) {
    ::unlink(Native(temporaryPath).constData());
    ThrowForPath(hostErrno, target);
  };
  if (oldTarget != nullptr) {
    if (::fchown(out.get(), oldTarget->st_uid, oldTarget->st_gid) != 0) {
      // Only a privileged user may give a file away; the copy is then simply ours.
    }
    if (::fchmod(out.get(), oldTarget->st_mode & 07777) != 0) fail(errno);
  }

  QByteArray buffer(256 * 1024, Qt::Uninitialized);
  for (;;) {
    const ssize_t got = ::read(source, buffer.data(), static_cast<size_t>(buffer.size()));
    if (got < 0) {
      if (errno == EINTR) continue;
      fail(errno);
    }
    if (got == 0) break;
    if (!WriteAll(out.get(), buffer.constData(), got)) fail(errno);
  }
  // Like COPY, the copy carries the source's date and time.
  const struct timespec times[2] = {sourceStat.st_atim, sourceStat.st_mtim};
  ::futimens(out.get(), times);
  if (::fsync(out.get()) != 0 && errno != EINVAL) fail(errno);
  if (out.Close() != 0) fail(errno);
  if (::rename(Native(temporaryPath).constData(), Native(target).constData()) != 0) fail(errno);
}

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

void DosFiles::FileCopy(const QString& source, const QString& target) const {
  const QString sourceHost = machine_.HostPath(source);
  const QString targetPath = machine_.HostPath(target);

  Descriptor in(::open(Native(sourceHost).constData(), O_RDONLY | O_CLOEXEC));
  if (in.get() < 0) ThrowForPath(errno, sourceHost);
  struct stat sourceStat {};
  if (::fstat(in.get(), &sourceStat) != 0) ThrowForPath(errno, sourceHost);
  if (S_ISDIR(sourceStat.st_mode)) throw DosError{kPathFileAccessError};

  // Write where the target really is: through a symlink, not over the link itself.
  QString targetHost = targetPath;
  if (char* real = ::realpath(Native(targetPath).constData(), nullptr)) {
    targetHost = QFile::decodeName(real);
    std::free(real);
  }
  struct stat targetStat {};
  if (::stat(Native(targetHost).constData(), &targetStat) != 0) {
    if (errno != ENOENT) ThrowForPath(errno, targetHost);
    ReplaceAtomically(in.get(), sourceStat, targetHost, nullptr);
    return;
  }
  if (targetStat.st_dev == sourceStat.st_dev && targetStat.st_ino == sourceStat.st_ino) {
    return;  // the same file, whatever the path said: nothing to do
  }
  if (S_ISDIR(targetStat.st_mode) || IsReadOnlyFile(targetStat) ||
      ::access(Native(targetHost).constData(), W_OK) != 0) {
    throw DosError{kPathFileAccessError};
  }
  ReplaceAtomically(in.get(), sourceStat, targetHost, &targetStat);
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
