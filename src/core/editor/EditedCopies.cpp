#include "core/editor/EditedCopies.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <unistd.h>

#include <cerrno>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/dos/AtomicReplace.h"
#include "core/dos/Drive.h"
#include "core/dos/DriveLock.h"
#include "core/dos/FileBytes.h"
#include "core/dos/Machine.h"
#include "core/dos/Process.h"

namespace bootdeck {

namespace {

// Long enough for an editor to finish a save made of several steps, short enough to feel
// immediate.
constexpr int kSettleMs = 300;

bool SamePath(const DosPath& a, const DosPath& b) {
  if (a.drive != b.drive || a.components.size() != b.components.size()) return false;
  for (qsizetype i = 0; i < a.components.size(); ++i) {
    if (a.components.at(i).compare(b.components.at(i), Qt::CaseInsensitive) != 0) return false;
  }
  return true;
}

// The copies live beneath the machine directory and are walked there as its other files
// are: a link in editing/ that leads out is neither written through nor read.
QStringList OwnNames(const Machine& machine, const QString& hostPath) {
  return hostPath.mid(machine.Directory().size() + 1).split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

bool MakeOwnFolders(const Machine& machine, const QStringList& names) {
  UniqueFd folder = machine.OpenOwnFolder({});
  for (const QString& name : names) {
    if (!folder.valid()) return false;
    const QByteArray native = QFile::encodeName(name);
    if (::mkdirat(folder.get(), native.constData(), 0755) != 0 && errno != EEXIST) return false;
    folder = UniqueFd(
        ::openat(folder.get(), native.constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  }
  return folder.valid();
}

void WriteHostCopy(const Machine& machine, const QString& hostPath, const QByteArray& bytes) {
  AtomicReplace replacement(machine.OwnFile(OwnNames(machine, hostPath)));
  replacement.Write(bytes);
  replacement.Commit();
}

}  // namespace

EditedCopies::EditedCopies(const Machine& machine) : machine_(machine) {
  settle_.setSingleShot(true);
  settle_.setInterval(kSettleMs);
  connect(&settle_, &QTimer::timeout, this, [this] {
    // A wait for an image's tools runs the event loop in the middle of a drive's work: the
    // write-back waits for its end.
    if (Process::Waiting()) {
      settle_.start();
      return;
    }
    Look();
  });
  const auto changed = [this] { settle_.start(); };
  connect(&watcher_, &QFileSystemWatcher::fileChanged, this, changed);
  connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, changed);
}

QString EditedCopies::FolderOf(const Machine& machine) {
  return machine.Directory() + QStringLiteral("/editing");
}

void EditedCopies::Clean(const Machine& machine) {
  // A link in the folder's place goes as a link: removing "its" files would empty the
  // folder it leads to.
  const QByteArray folder = QFile::encodeName(FolderOf(machine));
  struct stat st {};
  if (::lstat(folder.constData(), &st) == 0 && !S_ISDIR(st.st_mode)) {
    ::unlink(folder.constData());
    return;
  }
  QDir(FolderOf(machine)).removeRecursively();
}

QByteArray EditedCopies::StampOf(const QString& hostPath) {
  struct stat st {};
  if (::stat(QFile::encodeName(hostPath).constData(), &st) != 0) return {};
  QByteArray stamp;
  for (const qint64 part :
       {qint64(st.st_dev), qint64(st.st_ino), qint64(st.st_size), qint64(st.st_mtim.tv_sec),
        qint64(st.st_mtim.tv_nsec), qint64(st.st_ctim.tv_sec), qint64(st.st_ctim.tv_nsec)}) {
    stamp += QByteArray::number(part) + ' ';
  }
  return stamp;
}

QString EditedCopies::BringOut(const QString& dosPath) {
  const DosPath path = DosPath::Parse(dosPath);
  const Drive& drive = machine_.DriveOf(path);
  const ResolvedPath resolved = drive.Resolve(path.components);
  const DosPath spelled{path.drive, resolved.spelling};

  qsizetype index = 0;
  while (index < copies_.size() && !SamePath(copies_.at(index).dosPath, spelled)) ++index;
  if (index == copies_.size()) {
    Copy copy;
    copy.dosPath = spelled;
    copy.hostPath = FolderOf(machine_) + QLatin1Char('/') + QChar(path.drive).toLower();
    for (const QString& name : resolved.spelling) copy.hostPath += QLatin1Char('/') + name;
    const QStringList names = OwnNames(machine_, copy.hostPath);
    if (!MakeOwnFolders(machine_, names.mid(0, names.size() - 1))) {
      throw DosError{DosErrorNumber::PathFileAccessError, copy.hostPath};
    }
    copies_.append(copy);
  } else {
    // What an open editor saved meanwhile goes into the image before the copy is renewed; a
    // change that could not go in before is tried again, as the user asks for the file anew.
    if (copies_.at(index).pending) copies_[index].stamp.clear();
    WriteBack(copies_[index]);
  }
  Copy& copy = copies_[index];
  if (!copy.pending) {
    if (resolved.exists) {
      const QByteArray bytes = drive.ReadFile(resolved.spelling);
      WriteHostCopy(machine_, copy.hostPath, bytes);
      copy.known = bytes;
    } else {
      QFile::remove(copy.hostPath);
      copy.known.reset();
    }
    copy.stamp = StampOf(copy.hostPath);
  }
  Watch(copy);
  return copy.hostPath;
}

void EditedCopies::Watch(const Copy& copy) {
  const QString folder = QFileInfo(copy.hostPath).absolutePath();
  if (!watcher_.directories().contains(folder)) watcher_.addPath(folder);
  // An editor that saves by renaming puts a new file in place, which the watch must follow.
  if (!copy.stamp.isEmpty() && !watcher_.files().contains(copy.hostPath)) {
    watcher_.addPath(copy.hostPath);
  }
}

void EditedCopies::Look(Failed failed) {
  // A failure's message runs an event loop of its own, in which the watch may call again.
  if (looking_) {
    lookAgain_ = true;
    return;
  }
  looking_ = true;
  do {
    lookAgain_ = false;
    for (qsizetype i = 0; i < copies_.size(); ++i) {
      if (failed == Failed::kTryAgain && copies_.at(i).pending) copies_[i].stamp.clear();
      WriteBack(copies_[i]);
      Watch(copies_.at(i));
    }
    failed = Failed::kLeave;  // once: the looks asked for meanwhile come from its messages
  } while (lookAgain_);
  looking_ = false;
}

bool EditedCopies::WriteBack(Copy& copy) {
  const QByteArray stamp = StampOf(copy.hostPath);
  if (stamp == copy.stamp) return true;
  copy.stamp = stamp;
  // Gone for a moment while an editor renames its new file into place: the next change
  // brings it back.
  if (stamp.isEmpty()) return true;
  QByteArray bytes;
  try {
    bytes = ReadHostFile(machine_.OwnFile(OwnNames(machine_, copy.hostPath)));
  } catch (const DosError&) {
    return true;
  }
  if (copy.known && *copy.known == bytes) {
    copy.pending = false;
    return true;
  }
  try {
    const DriveLocks drives(machine_, {copy.dosPath.drive});
    const std::unique_ptr<FileReplacement> replacement =
        machine_.DriveOf(copy.dosPath).Replace(copy.dosPath.components);
    replacement->Write(bytes);
    replacement->Commit();
  } catch (const DosError& error) {
    copy.pending = true;
    if (onFailure_) onFailure_(copy.dosPath.ToString(), error);
    return false;
  }
  copy.known = bytes;
  copy.pending = false;
  return true;
}

}  // namespace bootdeck
