#include "core/dos/image/ImageInUse.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QSet>

#include "core/dos/DriveLock.h"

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

// A file as /proc/locks names it: major:minor:inode, the device numbers in hex.
QByteArray LocksName(const struct stat& st) {
  return QByteArray::number(major(st.st_dev), 16).rightJustified(2, '0') + ':' +
         QByteArray::number(minor(st.st_dev), 16).rightJustified(2, '0') + ':' +
         QByteArray::number(quint64(st.st_ino));
}

// The holders of the locks on a file in /proc/locks: "1: FLOCK  ADVISORY  WRITE 1234
// 08:02:131090 0 EOF", the pid -1 for a lock of an open file description (whose holder the
// kernel does not name). Requests still waiting ("->") hold nothing.
QList<QByteArray> LockHolders(const struct stat& target) {
  QList<QByteArray> holders;
  QFile locks(QStringLiteral("/proc/locks"));
  if (!locks.open(QIODevice::ReadOnly)) return holders;
  const QByteArray file = LocksName(target);
  for (const QByteArray& line : locks.readAll().split('\n')) {
    const QList<QByteArray> fields = line.simplified().split(' ');
    if (fields.size() < 6 || fields.at(1) == "->") continue;
    if (fields.at(5) == file) holders.append(fields.at(4));
  }
  return holders;
}

// The parent of a process and the name it runs under, from /proc/PID/stat: "pid (name)
// state ppid ...", where the name may hold blanks and parentheses and the last ")" ends it.
struct ProcessStat {
  QByteArray name;
  QByteArray parent;
};
ProcessStat StatOf(const QByteArray& pid) {
  QFile stat(QStringLiteral("/proc/") + QString::fromLatin1(pid) + QStringLiteral("/stat"));
  if (!stat.open(QIODevice::ReadOnly)) return {};
  const QByteArray text = stat.read(4096);
  const qsizetype open = text.indexOf('(');
  const qsizetype close = text.lastIndexOf(')');
  if (open < 0 || close < open) return {};
  const QList<QByteArray> fields = text.mid(close + 1).simplified().split(' ');
  return {text.mid(open + 1, close - open - 1), fields.size() > 1 ? fields.at(1) : QByteArray()};
}

// The mtools commands that DiskImage runs.
bool IsMtoolsHelper(const QByteArray& name) {
  static const QSet<QByteArray> names{"mdir", "mattrib", "mcopy", "mmove",
                                      "mren", "mdel",    "mtype", "mmd"};
  return names.contains(name);
}

// Bootdeck's own processes for this image: this one, those that hold the image's drive lock
// (another Bootdeck reading or writing it in turn with this one), and the mtools commands
// they run. None of them is an emulator running on the image; any other child process is
// taken for one.
class OwnProcesses {
 public:
  OwnProcesses(const QString& image, const ImageViews::Server& view) {
    own_.insert(QByteArray::number(::getpid()));
    if (view.pid > 0) own_.insert(QByteArray::number(view.pid));
    struct stat lock {};
    const QString lockFile = DriveLock::LockFileFor(image);
    if (!lockFile.isEmpty() && ::stat(QFile::encodeName(lockFile).constData(), &lock) == 0) {
      for (const QByteArray& holder : LockHolders(lock)) {
        if (holder != "-1") own_.insert(holder);
      }
    }
  }
  bool Contains(const QByteArray& pid) const {
    if (own_.contains(pid)) return true;
    const ProcessStat stat = StatOf(pid);
    return own_.contains(stat.parent) && IsMtoolsHelper(stat.name);
  }

 private:
  QSet<QByteArray> own_;
};

}  // namespace

bool OpenInAnotherProcess(const QString& path, const ImageViews::Server& view) {
  struct stat target {};
  if (::stat(QFile::encodeName(path).constData(), &target) != 0) return false;
  const OwnProcesses own(path, view);
  for (const QByteArray& pid : NumberedEntries("/proc")) {
    const QByteArray fdFolder = "/proc/" + pid + "/fd";
    for (const QByteArray& fd : NumberedEntries(fdFolder)) {
      const QByteArray link = fdFolder + '/' + fd;
      // The link text first: sockets, pipes and other objects without a path are skipped
      // without following them.
      char text[16] = {};
      if (::readlink(link.constData(), text, sizeof text - 1) <= 0 || text[0] != '/') continue;
      struct stat open {};
      if (::stat(link.constData(), &open) == 0 && open.st_ino == target.st_ino &&
          open.st_dev == target.st_dev && !own.Contains(pid)) {
        return true;
      }
    }
  }
  return false;
}

bool LockedByAnotherProcess(const QString& path, const ImageViews::Server& view) {
  const QByteArray native = QFile::encodeName(path);
  struct stat target {};
  if (::stat(native.constData(), &target) != 0) return false;
  const OwnProcesses own(path, view);
  for (const QByteArray& holder : LockHolders(target)) {
    if (holder == "-1" ? !view.holdsLocks : !own.Contains(holder)) return true;
  }
  if (view.holdsLocks) return false;
  // QEMU locks bytes of its images with locks of open file descriptions, which flock never
  // meets; asked directly, they show where /proc/locks is hidden (a container, say). A lock
  // that any other holder has on any byte keeps a write lock over the whole file from us.
  const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  struct flock probe {};
  probe.l_type = F_WRLCK;
  probe.l_whence = SEEK_SET;
  const bool asked = ::fcntl(fd, F_OFD_GETLK, &probe) == 0;
  ::close(fd);
  return asked && probe.l_type != F_UNLCK &&
         (probe.l_pid <= 0 || !own.Contains(QByteArray::number(probe.l_pid)));
}

}  // namespace bootdeck
