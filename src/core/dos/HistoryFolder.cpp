#include "core/dos/HistoryFolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "core/dos/AtomicReplace.h"
#include "core/dos/DosError.h"
#include "core/dos/FileBytes.h"

namespace bootdeck {

namespace {

const QString kStampFormat = QStringLiteral("yyyy-MM-ddTHH-mm-ss");
constexpr qsizetype kStampLength = 19;

QByteArray Native(const QString& hostPath) {
  return QFile::encodeName(hostPath);
}

[[noreturn]] void Throw(int hostErrno, const QString& hostPath) {
  throw DosError(DosErrorForHostPath(hostErrno, hostPath), hostPath, hostErrno);
}

// The file a path names, symbolic links resolved; the path itself when it does not exist.
QString RealPath(const QString& hostPath) {
  char* real = ::realpath(Native(hostPath).constData(), nullptr);
  if (real == nullptr) return hostPath;
  const QString path = QFile::decodeName(real);
  std::free(real);
  return path;
}

// An entry name's order: its second, then the number added when that second was taken.
std::pair<QString, int> SortKey(const QString& entry) {
  const int number = entry.size() > kStampLength ? entry.mid(kStampLength + 1).toInt() : 1;
  return {entry.left(kStampLength), number};
}

bool IsEntryName(const QString& name) {
  if (name.size() < kStampLength) return false;
  if (!QDateTime::fromString(name.left(kStampLength), kStampFormat).isValid()) return false;
  return name.size() == kStampLength ||
         (name.at(kStampLength) == QLatin1Char('-') && name.mid(kStampLength + 1).toInt() > 1);
}

// The one atomic replace writes every file of the history, and puts kept files back.
void ReplaceHostFile(const QString& hostTarget, const QByteArray& bytes,
                     const struct timespec* modified) {
  AtomicReplace out(hostTarget);
  out.Write(bytes);
  if (modified != nullptr) {
    out.SetLastModified(QDateTime::fromMSecsSinceEpoch(
        static_cast<qint64>(modified->tv_sec) * 1000 + modified->tv_nsec / 1000000));
  }
  out.Commit();
}

}  // namespace

HistoryFolder::HistoryFolder(const Machine& machine)
    : machine_(machine), directory_(machine.Directory() + QStringLiteral("/history")) {}

QString HistoryFolder::PathOf(const QString& entry, const QString& name) const {
  return directory_ + QLatin1Char('/') + entry + QLatin1Char('/') + name;
}

QStringList HistoryFolder::Entries() const {
  QStringList entries;
  DIR* dir = ::opendir(Native(directory_).constData());
  if (dir == nullptr) {
    if (errno == ENOENT) return entries;
    Throw(errno, directory_);
  }
  while (const dirent* entry = ::readdir(dir)) {
    const QString name = QFile::decodeName(entry->d_name);
    if (IsEntryName(name)) entries.append(name);
  }
  ::closedir(dir);
  std::sort(entries.begin(), entries.end(),
            [](const QString& a, const QString& b) { return SortKey(a) > SortKey(b); });
  return entries;
}

QString HistoryFolder::CreateEntry(const QDateTime& when) const {
  if (::mkdir(Native(directory_).constData(), 0755) != 0 && errno != EEXIST) {
    Throw(errno, directory_);
  }
  const QString stamp = when.toString(kStampFormat);
  for (int number = 1;; ++number) {
    const QString name = number == 1 ? stamp : stamp + QLatin1Char('-') + QString::number(number);
    const QString path = directory_ + QLatin1Char('/') + name;
    if (::mkdir(Native(path).constData(), 0755) == 0) return name;
    if (errno != EEXIST) Throw(errno, path);
  }
}

void HistoryFolder::RemoveEntry(const QString& entry) const {
  const QString path = directory_ + QLatin1Char('/') + entry;
  if (!QDir(path).removeRecursively()) Throw(EACCES, path);
}

bool HistoryFolder::Keep(const QString& entry, const QString& name, const QString& livePath) const {
  const QString live = RealPath(machine_.HostPath(livePath));
  struct stat st {};
  if (::stat(Native(live).constData(), &st) != 0) {
    if (errno == ENOENT) return false;
    Throw(errno, live);
  }
  if (!S_ISREG(st.st_mode)) throw DosError(DosErrorNumber::kPathFileAccessError, live, EISDIR);
  const QString kept = PathOf(entry, name);
  if (::link(Native(live).constData(), Native(kept).constData()) == 0) return true;
  const int error = errno;
  // Another file system, or one without hard links: the bytes are copied.
  if (error != EXDEV && error != EPERM && error != EMLINK && error != ENOTSUP &&
      error != EOPNOTSUPP) {
    Throw(error, kept);
  }
  ReplaceHostFile(kept, ReadHostFile(live), &st.st_mtim);
  return true;
}

void HistoryFolder::RemoveFile(const QString& entry, const QString& name) const {
  const QString path = PathOf(entry, name);
  if (::unlink(Native(path).constData()) != 0 && errno != ENOENT) Throw(errno, path);
}

void HistoryFolder::PutBack(const QString& entry, const QString& name,
                            const QString& livePath) const {
  const QString kept = PathOf(entry, name);
  struct stat st {};
  if (::stat(Native(kept).constData(), &st) != 0) Throw(errno, kept);
  ReplaceHostFile(machine_.HostPath(livePath), ReadHostFile(kept), &st.st_mtim);
}

QByteArray HistoryFolder::Read(const QString& entry, const QString& name) const {
  return ReadHostFile(PathOf(entry, name));
}

void HistoryFolder::Write(const QString& entry, const QString& name,
                          const QByteArray& bytes) const {
  ReplaceHostFile(PathOf(entry, name), bytes, nullptr);
}

}  // namespace bootdeck
