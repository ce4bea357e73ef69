#include "core/dos/HostTree.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "core/dos/HostNames.h"

namespace bootdeck {

namespace {

// More links than this in one path is a loop: the kernel gives up at 40 as well.
constexpr int kMaxLinks = 40;

QByteArray Native(const QString& hostPath) {
  return QFile::encodeName(hostPath);
}

QString JoinName(const QString& folder, const QString& name) {
  if (name == QLatin1String(".")) return folder;
  return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

QString RealPath(const QString& path) {
  char* real = ::realpath(Native(path).constData(), nullptr);
  if (real == nullptr) return {};
  QString result = QFile::decodeName(real);
  std::free(real);
  return result;
}

bool IsBeneath(const QString& path, const QString& root) {
  if (root == QLatin1String("/")) return path.startsWith(QLatin1Char('/'));
  return path == root || (path.startsWith(root) && path.at(root.size()) == QLatin1Char('/'));
}

// The name in folder that a DOS name stands for when its exact spelling is not there: the
// first case-insensitive match in sorted order; empty when there is none.
QString MatchIn(int folder, const QString& name) {
  const int fd = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return {};
  DIR* dir = ::fdopendir(fd);
  if (dir == nullptr) {
    ::close(fd);
    return {};
  }
  QString best;
  while (const dirent* entry = ::readdir(dir)) {
    const QString candidate = DecodeHostName(entry->d_name);
    if (candidate.compare(name, Qt::CaseInsensitive) != 0) continue;
    if (best.isEmpty() || candidate < best) best = candidate;
  }
  ::closedir(dir);
  return best;
}

bool IsAscii(const QString& name) {
  return std::all_of(name.begin(), name.end(), [](QChar c) { return c.unicode() < 0x80; });
}

// MatchIn, with one look first at the name as DOS spells it, in capitals: of an ASCII name's
// matches it comes first in sorted order (a capital sorts before its small letter, and
// anything beyond ASCII after both), and on a drive that DOS wrote it is the name there, found
// without reading the folder.
QString DosSpellingIn(int folder, const QString& name) {
  if (IsAscii(name)) {
    QString upper = name.toUpper();
    struct stat st {};
    if (upper != name &&
        ::fstatat(folder, Native(upper).constData(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
      return upper;
    }
  }
  return MatchIn(folder, name);
}

}  // namespace

void UniqueFd::Reset(int fd) {
  if (fd_ >= 0) ::close(fd_);
  fd_ = fd;
}

QString HostPlace::HostPath() const {
  return name.isEmpty() ? folderPath : JoinName(folderPath, name);
}

HostTree::HostTree(QString root, QStringList linkFolders)
    : root_(std::move(root)), linkFolders_(std::move(linkFolders)) {}

HostPlace HostTree::Walk(const QStringList& names, Names matching, LastLink last) const {
  HostPlace place;
  UniqueFd root(::open(Native(root_).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  if (!root.valid()) {
    place.rootMissing = true;
    place.folderPath = root_;
    place.spelling = names;
    return place;
  }
  WalkFrom(std::move(root), root_, names, matching, last == LastLink::kFollow, 0, place);
  return place;
}

HostTree::Reach HostTree::FollowLink(int folder, const QString& folderPath, const QByteArray& name,
                                     HostPlace& target) const {
  return Follow(folder, folderPath, name, 1, target);
}

HostTree::Reach HostTree::WalkFrom(UniqueFd folder, QString folderPath, const QStringList& names,
                                   Names matching, bool followLast, int depth,
                                   HostPlace& place) const {
  const auto stop = [&](qsizetype at, const QString& name) {
    place.folder = std::move(folder);
    place.folderPath = folderPath;
    place.name = name;
    place.spelling += names.mid(at + 1);
  };
  if (names.isEmpty()) {
    place.exists = ::fstat(folder.get(), &place.status) == 0;
    stop(0, QStringLiteral("."));
    return Reach::kReached;
  }
  for (qsizetype i = 0; i < names.size(); ++i) {
    const bool last = i == names.size() - 1;
    QString name = names.at(i);
    QByteArray native = Native(name);
    // A folder on the way that is no link opens at once, and needs no look of its own.
    if (!last) {
      UniqueFd next(::openat(folder.get(), native.constData(),
                             O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
      if (next.valid()) {
        place.spelling.append(name);
        folderPath = JoinName(folderPath, name);
        folder = std::move(next);
        continue;
      }
    }
    struct stat st {};
    bool found = ::fstatat(folder.get(), native.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0;
    if (!found && errno == ENOENT && matching == Names::kAnyCase) {
      const QString match = DosSpellingIn(folder.get(), name);
      if (!match.isEmpty()) {
        name = match;
        native = Native(name);
        found = ::fstatat(folder.get(), native.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0;
      }
    }
    place.spelling.append(name);
    if (!found) {
      place.missingAt = i;
      stop(i, name);
      return Reach::kMissing;
    }
    if (S_ISLNK(st.st_mode) && (!last || followLast)) {
      HostPlace target;
      const Reach reach = Follow(folder.get(), folderPath, native, depth + 1, target);
      if (reach == Reach::kOutside) {
        place.outsideAt = i;
        stop(i, name);
        place.folder.Reset();
        return Reach::kOutside;
      }
      if (reach == Reach::kMissing || (!last && !S_ISDIR(target.status.st_mode))) {
        // A dangling link is a name that is not there (a write replaces the link itself).
        place.missingAt = i;
        stop(i, name);
        return Reach::kMissing;
      }
      if (last) {
        place.folder = std::move(target.folder);
        place.folderPath = target.folderPath;
        place.name = target.name;
        place.exists = true;
        place.status = target.status;
        place.isLink = true;
        return Reach::kReached;
      }
      UniqueFd next(::openat(target.folder.get(), Native(target.name).constData(),
                             O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
      if (!next.valid()) {
        place.missingAt = i;
        stop(i, name);
        return Reach::kMissing;
      }
      folderPath = target.HostPath();
      folder = std::move(next);
      continue;
    }
    if (last) {
      place.exists = true;
      place.status = st;
      place.isLink = S_ISLNK(st.st_mode);
      stop(i, name);
      return Reach::kReached;
    }
    // A file where a folder should be, or a folder swapped for a link since the first look.
    UniqueFd next(
        ::openat(folder.get(), native.constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!next.valid()) {
      place.missingAt = i;
      stop(i, name);
      return Reach::kMissing;
    }
    folderPath = JoinName(folderPath, name);
    folder = std::move(next);
  }
  return Reach::kReached;  // not reached: the last name returns above
}

HostTree::Reach HostTree::Follow(int folder, const QString& folderPath, const QByteArray& name,
                                 int depth, HostPlace& target) const {
  if (depth > kMaxLinks) return Reach::kMissing;  // a loop leads nowhere
  char text[PATH_MAX];
  const ssize_t length = ::readlinkat(folder, name.constData(), text, sizeof text);
  if (length <= 0 || length >= ssize_t(sizeof text)) return Reach::kMissing;
  const QString written = QFile::decodeName(QByteArray(text, qsizetype(length)));
  const QString full = QDir::cleanPath(
      written.startsWith(QLatin1Char('/')) ? written : folderPath + QLatin1Char('/') + written);
  if (realRoots_.isEmpty()) {
    for (const QString& tree : QStringList{root_} + linkFolders_) {
      const QString real = RealPath(tree);
      if (!real.isEmpty()) realRoots_.append(real);
    }
  }
  // Which tree the target is in is what the host makes of it; the walk from that tree's
  // root then checks every name again, so a link changed meanwhile leads nowhere else.
  QString real = RealPath(full);
  if (real.isEmpty()) {
    const qsizetype slash = full.lastIndexOf(QLatin1Char('/'));
    const QString folderReal = RealPath(slash <= 0 ? QStringLiteral("/") : full.left(slash));
    if (folderReal.isEmpty()) {
      for (const QString& root : realRoots_) {
        if (IsBeneath(full, root)) return Reach::kMissing;
      }
      return Reach::kOutside;
    }
    real = JoinName(folderReal, full.mid(slash + 1));
  }
  for (const QString& root : realRoots_) {
    if (!IsBeneath(real, root)) continue;
    UniqueFd rootFd(::open(Native(root).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!rootFd.valid()) return Reach::kMissing;
    const QStringList names = real.mid(root.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    return WalkFrom(std::move(rootFd), root, names, Names::kExact, true, depth, target);
  }
  return Reach::kOutside;
}

}  // namespace bootdeck
