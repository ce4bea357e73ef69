#include "core/dos/AtomicReplace.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <ctime>

#include "core/dos/DosError.h"
#include "core/dos/ReadOnly.h"

namespace bootdeck {

namespace {

using enum DosErrorNumber;

// A crash leaves a temporary behind; one this young may still be on its way to its rename.
constexpr time_t kLeftoverAgeSeconds = 10 * 60;
constexpr int kNameAttempts = 100;

QByteArray Native(const QString& hostPath) {
  return QFile::encodeName(hostPath);
}

[[noreturn]] void ThrowForPath(int hostErrno, const QString& hostPath) {
  throw DosError(DosErrorForHostPath(hostErrno, hostPath), hostPath, hostErrno);
}

// Random bits for a temporary name from the kernel: one system call, where the first use of
// QRandomGenerator::global() probes the CPU's generator for about 0.1 ms, more than a whole
// write on a tmpfs. A name taken already is only tried again, so a weak fallback does.
quint64 RandomBits() {
  quint64 bits = 0;
  if (::getrandom(&bits, sizeof bits, GRND_NONBLOCK) == static_cast<ssize_t>(sizeof bits)) {
    return bits;
  }
  static std::atomic<quint64> counter{0};
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  return (static_cast<quint64>(now.tv_nsec) << 20) ^ static_cast<quint64>(now.tv_sec) ^
         (static_cast<quint64>(::getpid()) << 40) ^
         ((counter.fetch_add(1) + 1) * 0x9E3779B97F4A7C15ULL);
}

// "~BD", five letters or digits, ".TMP": eight plus three, so FAT takes it as it is.
QString TemporaryName() {
  static constexpr char kAlphabet[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  QString name = QStringLiteral("~BD");
  quint64 bits = RandomBits();
  for (int i = 0; i < 5; ++i) {
    name += QLatin1Char(kAlphabet[bits % 36]);
    bits /= 36;
  }
  return name + QStringLiteral(".TMP");
}

bool IsAsciiAlnum(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool AllOf(QByteArrayView text, bool (*test)(char)) {
  for (const char c : text) {
    if (!test(c)) return false;
  }
  return true;
}

// A name that only we make: a FAT disk may show it in lower case.
bool IsOurTemporaryName(QByteArrayView name) {
  return name.size() == 12 && name.first(3).compare("~BD", Qt::CaseInsensitive) == 0 &&
         AllOf(name.sliced(3, 5), IsAsciiAlnum) &&
         name.sliced(8).compare(".TMP", Qt::CaseInsensitive) == 0;
}

bool IsLower(char c) {
  return c >= 'a' && c <= 'z';
}
bool IsUpper(char c) {
  return c >= 'A' && c <= 'Z';
}

// A copy's random 32-bit number in base 36: six digits, or seven beginning with "1" (2^32 is
// "1z141z4"); shorter ones are too rare to matter. An editor's ".NAME.swp" is no such number.
bool IsBase36Random(QByteArrayView suffix) {
  const auto digit = [](char c) { return (c >= '0' && c <= '9') || IsLower(c); };
  return ((suffix.size() == 6 && suffix.front() != '0') ||
          (suffix.size() == 7 && suffix.front() == '1')) &&
         AllOf(suffix, digit);
}

// Six random letters of either case, as QSaveFile made them; a user's "NAME.backup",
// "NAME.BACKUP" or "NAME.Backup" is a word.
bool IsSixRandomLetters(QByteArrayView suffix) {
  if (suffix.size() != 6 || !AllOf(suffix, [](char c) { return IsLower(c) || IsUpper(c); })) {
    return false;
  }
  const QByteArrayView rest = suffix.sliced(1);
  return !AllOf(rest, IsLower) && !AllOf(rest, IsUpper);
}

// The temporaries that earlier versions made for target: a copy's ".NAME.<base 36>" and
// the settings file's "NAME.<six letters>".
bool IsEarlierTemporaryName(QByteArrayView name, QByteArrayView target) {
  const auto startsWithTarget = [&](qsizetype at) {
    return name.size() > at + target.size() + 1 &&
           name.sliced(at, target.size()).compare(target, Qt::CaseInsensitive) == 0 &&
           name.at(at + target.size()) == '.';
  };
  if (name.startsWith('.') && startsWithTarget(1)) {
    return IsBase36Random(name.sliced(target.size() + 2));
  }
  return startsWithTarget(0) && IsSixRandomLetters(name.sliced(target.size() + 1));
}

// Removes the leftovers of crashed writes in folder: plain files under our temporary names,
// or the earlier ones of targetName, last changed more than ten minutes ago.
void RemoveLeftovers(int folder, const QByteArray& targetName) {
  const int fd = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  DIR* dir = ::fdopendir(fd);
  if (dir == nullptr) {
    ::close(fd);
    return;
  }
  const time_t cutoff = std::time(nullptr) - kLeftoverAgeSeconds;
  while (const dirent* entry = ::readdir(dir)) {
    const QByteArrayView name(entry->d_name);
    if (!IsOurTemporaryName(name) && !IsEarlierTemporaryName(name, targetName)) continue;
    struct stat st {};
    if (::fstatat(::dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (!S_ISREG(st.st_mode) || st.st_mtime > cutoff) continue;
    ::unlinkat(::dirfd(dir), entry->d_name, 0);
  }
  ::closedir(dir);
}

// Hosts and file systems without unnamed files say so in one of these ways.
bool UnnamedFilesUnsupported(int hostErrno) {
  return hostErrno == EOPNOTSUPP || hostErrno == EISDIR || hostErrno == EINVAL;
}

// A file system that keeps no Unix modes (some FUSE and FAT mounts) refuses to set them;
// the content matters more than the mode it cannot keep anyway.
bool ModesUnsupported(int hostErrno) {
  return hostErrno == ENOSYS || hostErrno == EPERM || hostErrno == EOPNOTSUPP;
}

}  // namespace

AtomicReplace::AtomicReplace(HostPlace target, Sync sync) : sync_(sync) {
  Open(std::move(target));
}

AtomicReplace::AtomicReplace(const QString& hostTarget, Sync sync) : sync_(sync) {
  const qsizetype slash = hostTarget.lastIndexOf(QLatin1Char('/'));
  const QString folder = slash <= 0 ? QStringLiteral("/") : hostTarget.left(slash);
  Open(HostTree(folder).Walk({hostTarget.mid(slash + 1)}, HostTree::Names::kExact));
}

void AtomicReplace::Open(HostPlace target) {
  target_ = target.HostPath();
  if (target.rootMissing ||
      (target.missingAt >= 0 && target.missingAt < target.spelling.size() - 1)) {
    throw DosError(PathNotFound, target_, ENOENT);
  }
  if (target.outsideAt >= 0 || !target.folder.valid()) {
    throw DosError(PathFileAccessError, target_, ELOOP);
  }
  folder_ = std::move(target.folder);
  name_ = Native(target.name);

  // Looked at again in the folder now held: the walk's look may be a moment old.
  struct stat st {};
  if (::fstatat(folder_.get(), name_.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
      !(S_ISLNK(st.st_mode) && !target.exists)) {
    // Only a regular file has content to replace: renaming over a device, a pipe or a socket
    // would remove it, and a link here now is one swapped in since the walk.
    if (!S_ISREG(st.st_mode) || IsReadOnlyMode(st.st_mode)) {
      throw DosError(PathFileAccessError, target_, S_ISDIR(st.st_mode) ? EISDIR : EACCES);
    }
    // Beyond the read-only rule, the host's own permissions: a file we may not write in
    // place is not ours to replace either.
    if (::faccessat(folder_.get(), name_.constData(), W_OK, 0) != 0) ThrowForPath(errno, target_);
    targetExists_ = true;
    targetDevice_ = st.st_dev;
    targetInode_ = st.st_ino;
  } else if (errno != ENOENT && !S_ISLNK(st.st_mode)) {
    ThrowForPath(errno, target_);
  }

  struct stat folderStat {};
  if (::fstat(folder_.get(), &folderStat) != 0) ThrowForPath(errno, target_);
  if (!S_ISDIR(folderStat.st_mode)) ThrowForPath(ENOTDIR, target_);
  if (IsReadOnlyMode(folderStat.st_mode)) {
    throw DosError(PathFileAccessError, target.folderPath, EACCES);
  }

  RemoveLeftovers(folder_.get(), name_);

  // Unnamed until Complete: a crash while the content is written leaves nothing behind.
  fd_ = ::openat(folder_.get(), ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
  if (fd_ < 0 && UnnamedFilesUnsupported(errno)) {
    for (int attempt = 0; attempt < kNameAttempts && fd_ < 0; ++attempt) {
      const QByteArray candidate = Native(TemporaryName());
      fd_ = ::openat(folder_.get(), candidate.constData(),
                     O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
      if (fd_ >= 0) temporary_ = candidate;
      if (fd_ < 0 && errno != EEXIST) break;
    }
  }
  if (fd_ < 0) ThrowForPath(errno, target_);

  if (targetExists_) {
    if ((st.st_uid != ::geteuid() || st.st_gid != ::getegid()) &&
        ::fchown(fd_, st.st_uid, st.st_gid) != 0) {
      // Only a privileged user may give a file away; the new file is then simply ours.
    }
    if (::fchmod(fd_, st.st_mode & 07777) != 0 && !ModesUnsupported(errno)) Fail(errno);
  }
}

AtomicReplace::~AtomicReplace() {
  Abort();
}

void AtomicReplace::Fail(int hostErrno) {
  Abort();
  ThrowForPath(hostErrno, target_);
}

void AtomicReplace::Write(QByteArrayView bytes) {
  if (fd_ < 0 || completed_) throw DosError{BadFileNameOrNumber};
  const char* data = bytes.data();
  qsizetype left = bytes.size();
  while (left > 0) {
    const ssize_t written = ::write(fd_, data, static_cast<size_t>(left));
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      const int error = written < 0 ? errno : ENOSPC;
      Abort();
      throw DosError(WriteErrorNumber(error), target_, error);
    }
    data += written;
    left -= written;
  }
}

void AtomicReplace::SetLastModified(const QDateTime& when) {
  lastModified_ = when;
}

bool AtomicReplace::LinkUnnamedFileAs(const QByteArray& name) {
  const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd_);
  int result =
      ::linkat(AT_FDCWD, self.constData(), folder_.get(), name.constData(), AT_SYMLINK_FOLLOW);
  // Without /proc, a privileged process can still link the descriptor itself.
  if (result != 0 && errno == ENOENT) {
    result = ::linkat(fd_, "", folder_.get(), name.constData(), AT_EMPTY_PATH);
  }
  if (result == 0) return true;
  if (errno != EEXIST) Fail(errno);
  return false;
}

void AtomicReplace::LinkUnnamedFile() {
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    const QByteArray candidate = Native(TemporaryName());
    if (LinkUnnamedFileAs(candidate)) {
      temporary_ = candidate;
      return;
    }
  }
  Fail(EEXIST);
}

void AtomicReplace::SyncContent() {
  if (fd_ < 0) throw DosError{BadFileNameOrNumber};
  if (completed_) return;
  if (sync_ == Sync::kContentAndFolder && ::fsync(fd_) != 0 && errno != EINVAL) Fail(errno);
  completed_ = true;
}

void AtomicReplace::Complete() {
  SyncContent();
  // Named now, so that a writer that completes several files before it commits them has
  // each one's room in its folder before the first commit: a commit is then a rename alone.
  if (temporary_.isEmpty()) LinkUnnamedFile();
}

void AtomicReplace::Commit() {
  SyncContent();
  // A new file committed without a Complete before is linked under the target's name at once:
  // a step less than naming and then renaming it, and the name never shows a part-written
  // file either. Should the name have been taken meanwhile, the file there is replaced like
  // any other.
  if (!temporary_.isEmpty() || targetExists_ || !LinkUnnamedFileAs(name_)) {
    if (temporary_.isEmpty()) LinkUnnamedFile();
    if (::renameat(folder_.get(), temporary_.constData(), folder_.get(), name_.constData()) != 0) {
      Fail(errno);
    }
  }
  temporary_.clear();
  // The rename is on the disk only once the folder is.
  if (sync_ != Sync::kNeither) {
    const int folder = ::openat(folder_.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
      ::fsync(folder);
      ::close(folder);
    }
  }
  if (lastModified_.isValid()) {
    const qint64 ms = lastModified_.toMSecsSinceEpoch();
    const struct timespec times[2] = {{0, UTIME_OMIT},
                                      {static_cast<time_t>(ms / 1000), (ms % 1000) * 1000000}};
    ::futimens(fd_, times);
  }
  ::close(fd_);
  fd_ = -1;
}

void AtomicReplace::Abort() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!temporary_.isEmpty() && folder_.valid())
    ::unlinkat(folder_.get(), temporary_.constData(), 0);
  temporary_.clear();
}

bool AtomicReplace::IsTarget(const QString& hostPath) const {
  if (!targetExists_) return false;  // nothing can be read from a file that is not there yet
  struct stat st {};
  return ::stat(Native(hostPath).constData(), &st) == 0 && st.st_dev == targetDevice_ &&
         st.st_ino == targetInode_;
}

}  // namespace bootdeck
