#include "core/dos/HistoryFolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArrayView>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSet>
#include <algorithm>
#include <cerrno>
#include <cstdio>  // renameat2
#include <utility>
#include <vector>

#include "core/dos/AtomicReplace.h"
#include "core/dos/DosError.h"
#include "core/dos/DosPath.h"
#include "core/dos/Drive.h"
#include "core/dos/FileBytes.h"

namespace bootdeck {

namespace {

const QString kStampFormat = QStringLiteral("yyyy-MM-ddTHH-mm-ss");
// An emptied entry folder, kept for the next entry: on some file systems making a folder and
// removing one at every Use cost more than all the rest of the history's work. Its name is
// no entry's, so it is never listed, offered or pruned.
const QString kSpareFolder = QStringLiteral(".spare");
constexpr qsizetype kStampLength = 19;

QByteArray Native(const QString& hostPath) {
  return QFile::encodeName(hostPath);
}

[[noreturn]] void Throw(int hostErrno, const QString& hostPath) {
  if (hostErrno == ELOOP) {
    throw DosError(
        DosErrorNumber::PathFileAccessError, hostPath, ELOOP,
        QCoreApplication::translate("HistoryFolder", "leads outside the machine directory"));
  }
  throw DosError(DosErrorForHostPath(hostErrno, hostPath), hostPath, hostErrno);
}

// Names are read as the directory's bytes, and only an entry's name becomes a string:
// every Use lists the whole history, twice.

// The number added to an entry's name when its second was taken; 1 for the first.
int EntryNumber(QByteArrayView entry) {
  return entry.size() > kStampLength ? entry.sliced(kStampLength + 1).toInt() : 1;
}

int Number(QByteArrayView text, qsizetype from, qsizetype length) {
  int value = 0;
  for (qsizetype i = from; i < from + length; ++i) value = value * 10 + text.at(i) - '0';
  return value;
}

// Read by hand rather than by QDateTime::fromString: parsing 50 names as local times cost
// more than the rest of the history's work.
bool IsStamp(QByteArrayView name) {
  static constexpr char kShape[] = "dddd-dd-ddTdd-dd-dd";  // kStampFormat, d a digit
  for (qsizetype i = 0; i < kStampLength; ++i) {
    const char c = name.at(i);
    if (kShape[i] == 'd' ? !(c >= '0' && c <= '9') : c != kShape[i]) return false;
  }
  return QDate::isValid(Number(name, 0, 4), Number(name, 5, 2), Number(name, 8, 2)) &&
         QTime::isValid(Number(name, 11, 2), Number(name, 14, 2), Number(name, 17, 2));
}

bool IsEntryName(QByteArrayView name) {
  if (name.size() < kStampLength || !IsStamp(name)) return false;
  return name.size() == kStampLength ||
         (name.at(kStampLength) == '-' && name.sliced(kStampLength + 1).toInt() > 1);
}

}  // namespace

HistoryFolder::HistoryFolder(const Machine& machine)
    : machine_(machine), directory_(machine.Directory() + QStringLiteral("/history")) {}

QString HistoryFolder::PathOf(const QString& entry, const QString& name) const {
  return directory_ + QLatin1Char('/') + entry + QLatin1Char('/') + name;
}

HostPlace HistoryFolder::Place(const QString& entry, const QString& name,
                               HostTree::LastLink last) const {
  return machine_.OwnFile({QStringLiteral("history"), entry, name}, last);
}

UniqueFd HistoryFolder::Folder(const QString& entry) const {
  QStringList names{QStringLiteral("history")};
  if (!entry.isEmpty()) names.append(entry);
  UniqueFd folder = machine_.OpenOwnFolder(names);
  if (!folder.valid()) {
    Throw(errno, directory_ + (entry.isEmpty() ? QString() : u'/' + entry));
  }
  return folder;
}

QStringList HistoryFolder::Entries() const {
  QStringList entries;
  UniqueFd folder = machine_.OpenOwnFolder({QStringLiteral("history")});
  if (!folder.valid()) {
    if (errno == ENOENT) return entries;
    Throw(errno, directory_);
  }
  DIR* dir = ::fdopendir(folder.get());
  if (dir == nullptr) Throw(errno, directory_);
  folder.Release();
  // Ordered by second, then by the number added for a second taken; each name's number is
  // read once, not at every comparison of the sort (every Use lists the whole history).
  std::vector<std::pair<QString, int>> named;
  while (const dirent* entry = ::readdir(dir)) {
    const QByteArrayView name(entry->d_name);
    if (IsEntryName(name)) named.emplace_back(QString::fromLatin1(name), EntryNumber(name));
  }
  ::closedir(dir);
  std::sort(named.begin(), named.end(), [](const auto& a, const auto& b) {
    const int order =
        QStringView(a.first).first(kStampLength).compare(QStringView(b.first).first(kStampLength));
    return order != 0 ? order > 0 : a.second > b.second;
  });
  entries.reserve(static_cast<qsizetype>(named.size()));
  for (auto& [name, number] : named) entries.append(std::move(name));
  return entries;
}

QString HistoryFolder::CreateEntry(const QDateTime& when) const {
  // Made beside the machine's other files; a link in its place is never followed.
  const UniqueFd machineFolder(machine_.OpenOwnFolder({}));
  if (!machineFolder.valid() ||
      (::mkdirat(machineFolder.get(), "history", 0755) != 0 && errno != EEXIST)) {
    Throw(errno, directory_);
  }
  const UniqueFd history = Folder({});
  QString stamp = when.toString(kStampFormat);
  int number = 1;
  // Entries are ordered by name: after the clock went back (a flat clock battery, the end of
  // summer time) the new entry takes the newest one's second, or it would sort behind older
  // entries, be the first pruned and never be offered for undo. Its use.ini keeps the time.
  const QStringList entries = Entries();
  if (!entries.isEmpty()) {
    const QString newest = entries.first().first(kStampLength);
    if (newest > stamp) stamp = newest;
    if (newest == stamp) number = EntryNumber(entries.first().toLatin1()) + 1;
  }
  const QByteArray spare = Native(kSpareFolder);
  for (;; ++number) {
    const QString name = number == 1 ? stamp : stamp + QLatin1Char('-') + QString::number(number);
    const QByteArray native = Native(name);
    // Never over a folder of that name: a rename would replace an empty one.
    if (::renameat2(history.get(), spare.constData(), history.get(), native.constData(),
                    RENAME_NOREPLACE) == 0) {
      return name;
    }
    if (errno == EEXIST) continue;
    if (::mkdirat(history.get(), native.constData(), 0755) == 0) return name;
    if (errno != EEXIST) Throw(errno, directory_ + u'/' + name);
  }
}

void HistoryFolder::RemoveEntry(const QString& entry) const {
  const QString path = directory_ + QLatin1Char('/') + entry;
  const UniqueFd history = Folder({});
  const QByteArray native = Native(entry);
  // An entry holds plain files: they go one by one, without the look at each name that QDir
  // takes. Whatever else is in it (a folder someone put there), or fails, is left to QDir.
  // A link in an entry's place is no entry: only the link goes, never what it leads to.
  bool removed = false;
  const int fd =
      ::openat(history.get(), native.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0 && (errno == ELOOP || errno == ENOTDIR)) {
    if (::unlinkat(history.get(), native.constData(), 0) != 0) Throw(errno, path);
    return;
  }
  if (DIR* dir = fd < 0 ? nullptr : ::fdopendir(fd)) {
    removed = true;
    while (const dirent* file = ::readdir(dir)) {
      if (qstrcmp(file->d_name, ".") == 0 || qstrcmp(file->d_name, "..") == 0) continue;
      if (::unlinkat(::dirfd(dir), file->d_name, 0) != 0) removed = false;
    }
    ::closedir(dir);
    removed = removed && (::renameat2(history.get(), native.constData(), history.get(),
                                      Native(kSpareFolder).constData(), RENAME_NOREPLACE) == 0 ||
                          ::unlinkat(history.get(), native.constData(), AT_REMOVEDIR) == 0);
  } else if (fd >= 0) {
    ::close(fd);
  }
  if (!removed && !QDir(path).removeRecursively()) Throw(EACCES, path);
}

bool HistoryFolder::Keep(const QString& entry, const QString& name, const QString& livePath) const {
  const DosPath path = DosPath::Parse(livePath);
  Folder(entry);  // a missing or unreadable entry is told as such, before the drive is asked
  return machine_.DriveOf(path).KeepAt(path.components, Place(entry, name));
}

void HistoryFolder::RemoveFile(const QString& entry, const QString& name) const {
  const QString path = PathOf(entry, name);
  const UniqueFd folder = Folder(entry);
  if (::unlinkat(folder.get(), Native(name).constData(), 0) != 0 && errno != ENOENT) {
    Throw(errno, path);
  }
}

void HistoryFolder::PutBack(const QString& entry, const QString& name,
                            const QString& livePath) const {
  const HostPlace kept = Place(entry, name);
  if (!kept.exists) Throw(ENOENT, PathOf(entry, name));
  const DosPath path = DosPath::Parse(livePath);
  const std::unique_ptr<FileReplacement> out = machine_.DriveOf(path).Replace(path.components);
  out->Write(ReadHostFile(kept));
  out->SetLastModified(QDateTime::fromSecsSinceEpoch(kept.status.st_mtim.tv_sec));
  out->Commit();
}

QByteArray HistoryFolder::Read(const QString& entry, const QString& name) const {
  return ReadHostFile(Place(entry, name));
}

bool HistoryFolder::Holds(const QString& entry, const QString& name) const {
  const HostPlace place = Place(entry, name, HostTree::LastLink::kKeep);
  if (place.outsideAt >= 0) Throw(ELOOP, PathOf(entry, name));
  return place.exists && place.status.st_size > 0;
}

namespace {

// The names in folder that are folders themselves, not links, as its listing tells them.
QSet<QByteArray> PlainFolders(int folder) {
  QSet<QByteArray> names;
  const int fd = folder >= 0 ? ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1;
  if (fd < 0) return names;
  DIR* dir = ::fdopendir(fd);
  if (dir == nullptr) {
    ::close(fd);
    return names;
  }
  while (const dirent* entry = ::readdir(dir)) {
    if (entry->d_type == DT_DIR) names.insert(QByteArray(entry->d_name));
  }
  ::closedir(dir);
  return names;
}

}  // namespace

QList<bool> HistoryFolder::HoldEach(const QStringList& entries, const QString& name) const {
  QList<bool> holds;
  holds.reserve(entries.size());
  const UniqueFd history = machine_.OpenOwnFolder({QStringLiteral("history")});
  const QByteArray file = Native(name);
  // Every Use asks this of all 50 entries: an entry its listing shows as a folder is looked
  // into by one call through "entry/name", the name itself not followed; any other (a link,
  // a file, a file system that gives no type) is opened without following a link, as the
  // walk opens a folder on its way, and a failure to look is left to the walk.
  const QSet<QByteArray> folders = PlainFolders(history.valid() ? history.get() : -1);
  for (const QString& entry : entries) {
    const QByteArray native = Native(entry);
    struct stat st {};
    if (folders.contains(native)) {
      if (::fstatat(history.get(), (native + '/' + file).constData(), &st, AT_SYMLINK_NOFOLLOW) ==
          0) {
        holds.append(st.st_size > 0);
        continue;
      }
      if (errno == ENOENT) {
        holds.append(false);
        continue;
      }
    }
    const UniqueFd folder(history.valid() ? ::openat(history.get(), native.constData(),
                                                     O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)
                                          : -1);
    if (folder.valid() &&
        ::fstatat(folder.get(), file.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
      holds.append(st.st_size > 0);
    } else if (folder.valid() && errno == ENOENT) {
      holds.append(false);
    } else {
      holds.append(Holds(entry, name));
    }
  }
  return holds;
}

void HistoryFolder::Write(const QString& entry, const QString& name,
                          const QByteArray& bytes) const {
  // One sync, the entry folder's, puts the kept files' links and this file's name on the disk.
  // A crash may still empty the file, and an entry whose use.ini holds nothing is one a crash
  // cut short: it is never offered, just as when the crash came before the write.
  AtomicReplace out(Place(entry, name), AtomicReplace::Sync::kFolderOnly);
  out.Write(bytes);
  out.Commit();
}

std::unique_ptr<FolderSync> HistoryFolder::WriteSyncingOn(const QString& entry, const QString& name,
                                                          const QByteArray& bytes) const {
  // The sync Write makes at its commit, begun here and left to run.
  AtomicReplace out(Place(entry, name), AtomicReplace::Sync::kNeither);
  out.Write(bytes);
  out.Commit();
  return std::make_unique<FolderSync>(directory_ + QLatin1Char('/') + entry);
}

}  // namespace bootdeck
