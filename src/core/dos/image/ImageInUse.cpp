#include "core/dos/image/ImageInUse.h"

#include <dirent.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QList>

namespace bootdeck {

namespace {

bool IsNumber(const char* text) {
  if (*text == '\0') return false;
  for (; *text != '\0'; ++text) {
    if (*text < '0' || *text > '9') return false;
  }
  return true;
}

// The names in a /proc folder that are numbers (process ids, descriptor numbers).
QList<QByteArray> NumberedEntries(const QByteArray& folder) {
  QList<QByteArray> names;
  DIR* dir = ::opendir(folder.constData());
  if (dir == nullptr) return names;
  while (const dirent* entry = ::readdir(dir)) {
    if (IsNumber(entry->d_name)) names.append(QByteArray(entry->d_name));
  }
  ::closedir(dir);
  return names;
}

}  // namespace

bool OpenInAnotherProcess(const QString& path) {
  struct stat target {};
  if (::stat(QFile::encodeName(path).constData(), &target) != 0) return false;
  const QByteArray self = QByteArray::number(::getpid());
  for (const QByteArray& pid : NumberedEntries("/proc")) {
    if (pid == self) continue;
    const QByteArray fdFolder = "/proc/" + pid + "/fd";
    for (const QByteArray& fd : NumberedEntries(fdFolder)) {
      const QByteArray link = fdFolder + '/' + fd;
      // The link text first: sockets, pipes and other objects without a path are skipped
      // without following them.
      char text[16] = {};
      if (::readlink(link.constData(), text, sizeof text - 1) <= 0 || text[0] != '/') continue;
      struct stat open {};
      if (::stat(link.constData(), &open) == 0 && open.st_ino == target.st_ino &&
          open.st_dev == target.st_dev) {
        return true;
      }
    }
  }
  return false;
}

bool LockedByAnotherProcess(const QString& path) {
  struct stat target {};
  if (::stat(QFile::encodeName(path).constData(), &target) != 0) return false;
  QFile locks(QStringLiteral("/proc/locks"));
  if (!locks.open(QIODevice::ReadOnly)) return false;
  // "1: POSIX  ADVISORY  WRITE 1234 08:02:131090 0 EOF": the holder's pid (-1 for a lock of an
  // open file description) and the file as major:minor:inode, the device numbers in hex.
  const QByteArray file = QByteArray::number(major(target.st_dev), 16).rightJustified(2, '0') +
                          ':' +
                          QByteArray::number(minor(target.st_dev), 16).rightJustified(2, '0') +
                          ':' + QByteArray::number(quint64(target.st_ino));
  const QByteArray self = QByteArray::number(::getpid());
  for (const QByteArray& line : locks.readAll().split('\n')) {
    const QList<QByteArray> fields = line.simplified().split(' ');
    if (fields.size() < 6 || fields.at(1) == "->") continue;  // "->" marks a waiting request
    if (fields.at(5) == file && fields.at(4) != self) return true;
  }
  return false;
}

}  // namespace bootdeck
