#include "core/dos/image/ImageView.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <time.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <set>

#include "core/dos/DosError.h"
#include "core/dos/Environment.h"
#include "core/dos/Process.h"
#include "core/dos/image/ImageFormat.h"

namespace bootdeck {

namespace {

constexpr long kFuseMagic = 0x65735546;
constexpr int kStartLimitMs = 15000;
constexpr int kEndLimitMs = 10000;
const char kDaemon[] = "qemu-storage-daemon";

// The keep-alive descriptors of the program's views (see KeepAliveDescriptors).
std::set<int>& KeepAlives() {
  static std::set<int> descriptors;
  return descriptors;
}

bool IsProgramIn(const QString& searchPath, const QString& name) {
  for (const QString& folder : searchPath.split(QLatin1Char(':'))) {
    const QByteArray path = QFile::encodeName((folder.isEmpty() ? QStringLiteral(".") : folder) +
                                              QLatin1Char('/') + name);
    struct stat st {};
    if (::stat(path.constData(), &st) == 0 && S_ISREG(st.st_mode) &&
        ::access(path.constData(), X_OK) == 0) {
      return true;
    }
  }
  return false;
}

// A value inside QEMU's comma-separated options: a comma is written twice.
QString OptionValue(const QString& value) {
  QString escaped = value;
  return escaped.replace(QLatin1Char(','), QStringLiteral(",,"));
}

bool IsMounted(const QString& path) {
  struct statfs fs {};
  if (::statfs(QFile::encodeName(path).constData(), &fs) != 0) {
    // A FUSE mount whose daemon is gone answers nothing but this.
    return errno == ENOTCONN;
  }
  return fs.f_type == kFuseMagic;
}

void Pause(long nanoseconds) {
  const struct timespec pause { 0, nanoseconds };
  ::nanosleep(&pause, nullptr);
}

// Unmounts a FUSE file without touching what is behind it: root detaches it directly, a
// user through fusermount3.
void Unmount(const QString& path) {
  if (!IsMounted(path)) return;
  if (::geteuid() == 0) {
    ::umount2(QFile::encodeName(path).constData(), MNT_DETACH);
    return;
  }
  Process unmount(QStringLiteral("fusermount3"),
                  {QStringLiteral("-u"), QStringLiteral("-z"), path});
  unmount.SetCaptureOutput(true);
  unmount.SetTimeLimit(kEndLimitMs);
  unmount.Run();
}

QByteArray ReadAll(int fd) {
  QByteArray text;
  char buffer[4096];
  ::lseek(fd, 0, SEEK_SET);
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    text.append(buffer, got);
  }
  return text;
}

// The daemons of this user that export onto mount, as their command lines name it.
QList<pid_t> DaemonsOn(const QString& mount) {
  QList<pid_t> found;
  const QByteArray wanted = "mountpoint=" + QFile::encodeName(OptionValue(mount)) + ',';
  const QDir proc(QStringLiteral("/proc"));
  for (const QString& entry : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    bool number = false;
    const pid_t pid = static_cast<pid_t>(entry.toInt(&number));
    if (!number || pid == ::getpid()) continue;
    QFile cmdline(QStringLiteral("/proc/") + entry + QStringLiteral("/cmdline"));
    if (!cmdline.open(QIODevice::ReadOnly)) continue;
    const QList<QByteArray> words = cmdline.readAll().split('\0');
    if (words.isEmpty() || !words.first().endsWith(kDaemon)) continue;
    for (const QByteArray& word : words) {
      if (word.contains(wanted)) found.append(pid);
    }
  }
  return found;
}

// Whether the process still runs (a zombie has ended; its parent has yet to reap it).
bool Alive(pid_t pid) {
  QFile stat(QStringLiteral("/proc/") + QString::number(pid) + QStringLiteral("/stat"));
  if (!stat.open(QIODevice::ReadOnly)) return false;
  const QByteArray text = stat.read(512);
  const qsizetype close = text.lastIndexOf(')');
  return close < 0 || text.mid(close + 2, 1) != "Z";
}

void EndDaemon(pid_t pid) {
  ::kill(pid, SIGTERM);
  for (int waited = 0; waited < 5000 && Alive(pid); ++waited) Pause(1000000);
  if (Alive(pid)) ::kill(pid, SIGKILL);
}

}  // namespace

QString ImageViewToolsProblem(const QString& fuseDevice, const QString& searchPath, bool root) {
  const QString install = QCoreApplication::translate(
      "ImageView",
      "Install the packages qemu-system-common and fuse3 (on Debian or Ubuntu: sudo "
      "apt install qemu-system-common fuse3), then start Bootdeck again.");
  if (!IsProgramIn(searchPath, QLatin1String(kDaemon))) {
    return QCoreApplication::translate("ImageView",
                                       "Bootdeck reads this image through QEMU's "
                                       "qemu-storage-daemon, which is not installed. %1")
        .arg(install);
  }
  const QByteArray device = QFile::encodeName(fuseDevice);
  const int fd = ::open(device.constData(), O_RDWR | O_CLOEXEC);
  if (fd < 0) {
    const int error = errno;
    if (error == ENOENT) {
      return QCoreApplication::translate("ImageView",
                                         "Bootdeck reads this image through a FUSE file, but "
                                         "this system has no %1 (load the module with sudo "
                                         "modprobe fuse; a container must be given the device).")
          .arg(fuseDevice);
    }
    return QCoreApplication::translate("ImageView",
                                       "Bootdeck reads this image through a FUSE file, but %1 "
                                       "cannot be opened: %2 (Debian makes it usable by every "
                                       "user, mode 0666: sudo chmod 0666 %1).")
        .arg(fuseDevice, QString::fromLocal8Bit(std::strerror(error)));
  }
  ::close(fd);
  if (!root && !IsProgramIn(searchPath, QStringLiteral("fusermount3"))) {
    return QCoreApplication::translate("ImageView",
                                       "Bootdeck reads this image through a FUSE file, which "
                                       "needs fusermount3; it is not installed. %1")
        .arg(install);
  }
  return {};
}

struct ImageViews::View {
  QString image;  // the resolved path
  QString mount;
  QString lockPath;
  int lockFd = -1;
  std::unique_ptr<BesideProcess> server;
  bool writable = false;
  QElapsedTimer lastUse;
};

ImageViews::ImageViews(QString folder) : folder_(std::move(folder)) {
  idle_.setSingleShot(true);
  QObject::connect(&idle_, &QTimer::timeout, [this] { CloseIdle(); });
}

ImageViews::~ImageViews() {
  CloseAll();
}

std::vector<int> ImageViews::KeepAliveDescriptors() {
  return {KeepAlives().begin(), KeepAlives().end()};
}

void ImageViews::Fail(const QString& imagePath, const QString& problem) {
  QString& told = told_[imagePath];
  if (told != problem) {
    told = problem;
    std::fprintf(stderr, "bootdeck: %s: %s\n", qUtf8Printable(imagePath), qUtf8Printable(problem));
  }
  throw DosError{DosErrorNumber::DiskNotReady};
}

ImageViews::View* ImageViews::Running(const QString& canonical) {
  const auto found = views_.find(canonical);
  if (found == views_.end()) return nullptr;
  View& view = *found->second;
  if (!view.server->Ended()) return &view;
  // The daemon ended by itself: its mount goes, and the next access starts a new one.
  Close(view);
  views_.erase(found);
  return nullptr;
}

QString ImageViews::RawFile(const QString& imagePath) {
  const QString canonical = QFileInfo(imagePath).canonicalFilePath();
  if (canonical.isEmpty()) return imagePath;  // missing: the reader says so
  if (View* view = Running(canonical)) {
    Touch(*view);
    return view->mount;
  }
  const ImageFormat format = RecogniseImageFormatOfFile(canonical);
  if (format.Direct()) return imagePath;
  if (format.encrypted) {
    Fail(canonical, QCoreApplication::translate("ImageView",
                                                "the image is an encrypted %1 image, which "
                                                "Bootdeck does not open; make a copy without "
                                                "encryption (qemu-img convert) and link that one "
                                                "instead")
                        .arg(format.Name()));
  }
  if (format.kind == ImageFormat::Kind::kDifferencingVhd) {
    Fail(canonical, QCoreApplication::translate(
                        "ImageView",
                        "the image is a differencing VHD (a snapshot on top of a parent "
                        "image), which QEMU reads without its parent; merge the snapshot into "
                        "its parent in the emulator that made it, and link that image instead"));
  }
  static const QString toolsProblem = ImageViewToolsProblem(
      QStringLiteral("/dev/fuse"), environment::ProgramSearchPath(), ::geteuid() == 0);
  if (!toolsProblem.isEmpty()) Fail(canonical, toolsProblem);
  std::unique_ptr<View> started = Start(canonical, format);
  View& view = *started;
  views_[canonical] = std::move(started);
  told_.erase(canonical);
  Touch(view);
  return view.mount;
}

void ImageViews::Touch(View& view) {
  view.lastUse.start();
  const QCoreApplication* app = QCoreApplication::instance();
  if (idleMs_ > 0 && app != nullptr && QThread::currentThread() == app->thread() &&
      !idle_.isActive()) {
    idle_.start(idleMs_);
  }
}

void ImageViews::CloseIdle() {
  qint64 next = -1;
  for (auto it = views_.begin(); it != views_.end();) {
    View& view = *it->second;
    const qint64 left = idleMs_ - view.lastUse.elapsed();
    // Never in the middle of a wait: the waiting code may be using the view.
    if (left > 0 || Process::Waiting()) {
      const qint64 again = left > 0 ? left : idleMs_;
      next = next < 0 ? again : std::min(next, again);
      ++it;
      continue;
    }
    Close(view);
    it = views_.erase(it);
  }
  if (next >= 0) idle_.start(static_cast<int>(next));
}

std::unique_ptr<ImageViews::View> ImageViews::Start(const QString& canonical,
                                                    const ImageFormat& format) {
  const QString& imagePath = canonical;
  if (!QDir().mkpath(folder_)) {
    Fail(imagePath,
         QCoreApplication::translate("ImageView", "the folder for its raw view cannot be made: %1")
             .arg(folder_));
  }
  if (!staleChecked_) {
    staleChecked_ = true;
    RemoveStaleViews();
  }
  auto view = std::make_unique<View>();
  view->image = canonical;
  // The image's name (cut, so that the view's names stay within a file name's length), the
  // hash of its path and this run's process id.
  const QString base =
      QFileInfo(canonical).fileName().left(100) + QLatin1Char('-') +
      QString::fromLatin1(
          QCryptographicHash::hash(canonical.toUtf8(), QCryptographicHash::Sha1).toHex().left(8)) +
      QLatin1Char('-') + QString::number(::getpid());
  view->mount = folder_ + QLatin1Char('/') + base + QStringLiteral(".raw");
  view->lockPath = folder_ + QLatin1Char('/') + base + QStringLiteral(".lock");
  view->lockFd =
      ::open(QFile::encodeName(view->lockPath).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (view->lockFd < 0 || ::flock(view->lockFd, LOCK_EX | LOCK_NB) != 0) {
    const QString reason = QString::fromLocal8Bit(std::strerror(errno));
    if (view->lockFd >= 0) ::close(view->lockFd);
    Fail(imagePath,
         QCoreApplication::translate("ImageView", "the lock of its raw view cannot be taken: %1")
             .arg(reason));
  }
  QString failure;
  const QString driver = format.QemuDriver();
  if (!TryStart(*view, driver, true, &failure)) {
    // A running QEMU holds the image (or it may not be written): read it without a lock.
    const bool held = failure.contains(QLatin1String("lock")) ||
                      failure.contains(QLatin1String("Permission denied")) ||
                      failure.contains(QLatin1String("Read-only file system"));
    if (!held || !TryStart(*view, driver, false, &failure)) {
      Close(*view);
      static const QRegularExpression backing(
          QStringLiteral("Could not open backing file: Could not open '(.*)': (.*)$"));
      const QRegularExpressionMatch missing = backing.match(failure);
      if (missing.hasMatch()) {
        Fail(imagePath, QCoreApplication::translate("ImageView",
                                                    "its backing file %1 cannot be opened (%2); "
                                                    "put it back where the image names it, as "
                                                    "qemu-img info shows")
                            .arg(missing.captured(1), missing.captured(2)));
      }
      Fail(imagePath, QCoreApplication::translate("ImageView", "QEMU cannot open the %1 image: %2")
                          .arg(format.Name(), failure));
    }
  }
  return view;
}

bool ImageViews::TryStart(View& view, const QString& driver, bool writable, QString* failure) {
  QFile mount(view.mount);
  if (!mount.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    *failure = QCoreApplication::translate("ImageView", "its raw view %1 cannot be made: %2")
                   .arg(view.mount, mount.errorString());
    return false;
  }
  mount.close();
  // Each tool's close of the view makes QEMU write what it holds into the image file (a kill
  // then finds it there); the sync to the disk waits for the view's end (see Close).
  const QString file = QStringLiteral("driver=file,node-name=file,cache.no-flush=on,filename=") +
                       OptionValue(view.image) +
                       (writable ? QString() : QStringLiteral(",read-only=on,locking=off"));
  const QString disk = QStringLiteral("driver=") + driver +
                       QStringLiteral(",node-name=disk,file=file") +
                       (writable ? QString() : QStringLiteral(",read-only=on"));
  const QString exported = QStringLiteral("type=fuse,id=view,node-name=disk,mountpoint=") +
                           OptionValue(view.mount) + QStringLiteral(",writable=") +
                           (writable ? QStringLiteral("on") : QStringLiteral("off"));
  const QStringList arguments{QStringLiteral("--blockdev"), file,
                              QStringLiteral("--blockdev"), disk,
                              QStringLiteral("--export"),   exported};
  Process daemon(QLatin1String(kDaemon), arguments);
  // Its errors go into a file nobody else sees, read when the start fails.
  int errors = ::open(QFile::encodeName(folder_).constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (errors < 0) {
    const QByteArray named = QFile::encodeName(view.mount + QStringLiteral(".errors"));
    errors = ::open(named.constData(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    ::unlink(named.constData());
  }
  int startErrno = 0;
  view.server = BesideProcess::Start(daemon, errors, &startErrno);
  if (!view.server) {
    if (errors >= 0) ::close(errors);
    *failure = QCoreApplication::translate("ImageView", "%1 cannot start: %2")
                   .arg(QLatin1String(kDaemon), QString::fromLocal8Bit(std::strerror(startErrno)));
    return false;
  }
  QElapsedTimer clock;
  clock.start();
  bool up = false;
  while (!(up = IsMounted(view.mount)) && !view.server->Ended() &&
         clock.elapsed() < kStartLimitMs) {
    Pause(500000);
  }
  if (!up) {
    view.server->End(kEndLimitMs);
    QString text = QString::fromLocal8Bit(errors >= 0 ? ReadAll(errors) : QByteArray()).trimmed();
    if (errors >= 0) ::close(errors);
    // "qemu-storage-daemon: --blockdev ...: reason": the reason, on one line.
    for (const QString& argument : arguments) {
      text.replace(QLatin1String(kDaemon) + QStringLiteral(": --blockdev ") + argument +
                       QStringLiteral(": "),
                   QString());
      text.replace(
          QLatin1String(kDaemon) + QStringLiteral(": --export ") + argument + QStringLiteral(": "),
          QString());
    }
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    *failure = text.isEmpty() ? QCoreApplication::translate("ImageView", "the view did not come up")
                              : text;
    view.server.reset();
    return false;
  }
  if (errors >= 0) ::close(errors);
  view.writable = writable;
  KeepAlives().insert(view.server->KeepAlive());
  // An emulator started after Bootdeck's end waits for the daemon too: it lets go of the
  // image just after Bootdeck when a way out skipped the close.
  Process::AwaitAtEnd(static_cast<pid_t>(view.server->Pid()));
  return true;
}

void ImageViews::Close(View& view) {
  if (view.server) {
    KeepAlives().erase(view.server->KeepAlive());
    view.server->End(kEndLimitMs);
    Process::ForgetAtEnd(static_cast<pid_t>(view.server->Pid()));
    view.server.reset();
    // QEMU puts its metadata into the file at each close of the view by a tool, without a
    // sync each time (cache.no-flush): the one sync is here, at the end.
    if (view.writable) {
      const int image = ::open(QFile::encodeName(view.image).constData(), O_RDONLY | O_CLOEXEC);
      if (image >= 0) {
        ::fdatasync(image);
        ::close(image);
      }
    }
  }
  Unmount(view.mount);
  QFile::remove(view.mount);
  QFile::remove(view.lockPath);
  if (view.lockFd >= 0) ::close(view.lockFd);
  view.lockFd = -1;
}

void ImageViews::CloseAll() {
  idle_.stop();
  for (auto& [image, view] : views_) Close(*view);
  views_.clear();
}

// A view's lock that nobody holds belongs to a run that ended without closing it: its
// daemon, if one still runs, is ended (QEMU flushes what it holds), its mount detached and
// its files removed. Nothing is read from or written through it.
void ImageViews::RemoveStaleViews() {
  const QFileInfoList locks =
      QDir(folder_).entryInfoList({QStringLiteral("*.lock")}, QDir::Files | QDir::Hidden);
  for (const QFileInfo& lock : locks) {
    const int fd =
        ::open(QFile::encodeName(lock.filePath()).constData(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) continue;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      const QString mount =
          lock.path() + QLatin1Char('/') + lock.completeBaseName() + QStringLiteral(".raw");
      for (const pid_t pid : DaemonsOn(mount)) EndDaemon(pid);
      Unmount(mount);
      QFile::remove(mount);
      QFile::remove(lock.filePath());
    }
    ::close(fd);
  }
}

ImageViews::Server ImageViews::ServerOf(const QString& imagePath) const {
  const auto found = views_.find(QFileInfo(imagePath).canonicalFilePath());
  if (found == views_.end() || !found->second->server) return {};
  return {found->second->server->Pid(), found->second->writable};
}

QList<qint64> ImageViews::ServerPids() const {
  QList<qint64> pids;
  for (const auto& [image, view] : views_) {
    if (view->server) pids.append(view->server->Pid());
  }
  return pids;
}

}  // namespace bootdeck
