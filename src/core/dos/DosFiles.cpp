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
#include "core/dos/DosPath.h"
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

}  // namespace

qint64 DosFiles::FileLen(const QString& path) const {
  const DriveEntry entry = Examine(path);
  if (entry.isDirectory) throw DosError{kFileNotFound};
  return entry.size;
}

QDateTime DosFiles::FileDateTime(const QString& path) const {
  return Examine(path).modified;
}

DriveEntry DosFiles::Examine(const QString& path) const {
  const DosPath parsed = DosPath::Parse(path);
  return machine_.DriveOf(parsed).Examine(parsed.components);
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

DosFiles::ListedFolder DosFiles::ListFolder(const QString& dosDirectory) const {
  QString text = dosDirectory.trimmed();
  if (text.size() == 2 && text[1] == u':') text += u'\\';  // a bare drive is its root
  const DosPath parsed = DosPath::Parse(text);
  FolderListing listing = machine_.DriveOf(parsed).List(parsed.components);
  const QString path = DosPath{parsed.drive, listing.spelling}.ToString();
  return {path, std::move(listing)};
}

bool DosFiles::StillHolds(const ListedFolder& folder) const {
  if (folder.listing.stamp.isEmpty()) return false;
  try {
    const DosPath parsed = DosPath::Parse(folder.path);
    return machine_.DriveOf(parsed).FolderStamp(parsed.components) == folder.listing.stamp;
  } catch (const DosError&) {
    return false;
  }
}

void DosFiles::CheckDirectory(const QString& dosDirectory) const {
  ListFolder(dosDirectory);
}

QStringList DosFiles::SubDirectories(const QString& dosDirectory) const {
  return ListFolder(dosDirectory).listing.folders;
}

QStringList DosFiles::Files(const QString& dosDirectory) const {
  return ListFolder(dosDirectory).listing.files;
}

}  // namespace bootdeck
