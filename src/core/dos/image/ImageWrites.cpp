#include "core/dos/image/ImageWrites.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <map>

#include "core/dos/DosError.h"
#include "core/dos/DriveLock.h"
#include "core/dos/SafeSequence.h"
#include "core/dos/image/ImageCache.h"
#include "core/dos/image/ImageInUse.h"
#include "core/dos/image/MtoolsRunner.h"
#include "core/dos/image/ShortName.h"

namespace bootdeck {

namespace {

using enum DosErrorNumber;

// What a write leaves while it runs: ~BD and five hex digits, with .TMP (the new content),
// and from earlier versions' commits .OLD (the old file) or .NAM (the target's name).
const QRegularExpression& LeftoverName() {
  static const QRegularExpression pattern(QStringLiteral("^~BD([0-9A-F]{5})\\.(TMP|OLD|NAM)$"));
  return pattern;
}

// The piece of a write that key and extension ("TMP", "OLD", "NAM") name.
QString LeftoverFile(const QString& key, const char* extension) {
  return QStringLiteral("~BD") + key + QLatin1Char('.') + QLatin1String(extension);
}

// Five hex digits of the target's name, moved on past any that the folder already uses.
QString FreeKey(const QList<MdirEntry>& entries, const QString& target) {
  quint32 hash = 2166136261u;
  for (QChar c : target) hash = (hash ^ c.unicode()) * 16777619u;
  for (quint32 step = 0;; ++step) {
    QString key =
        QStringLiteral("%1").arg((hash + step) & 0xFFFFF, 5, 16, QLatin1Char('0')).toUpper();
    const QString prefix = QStringLiteral("~BD") + key + QLatin1Char('.');
    bool used = false;
    for (const MdirEntry& line : entries) used = used || line.entry.name.startsWith(prefix);
    if (!used) return key;
  }
}

}  // namespace

ImageWrites::ImageWrites(QString imagePath, ImageCache& cache, MtoolsRunner& mtools)
    : path_(std::move(imagePath)), cache_(cache), mtools_(mtools) {}

ImageWrites::~ImageWrites() = default;

QString ImageWrites::Image() const {
  return mtools_.ImageArgument(cache_.RawFile(), cache_.VolumeOffset());
}

QString ImageWrites::StagedKey(const QStringList& folder, const QString& key) const {
  return ImageCache::Key(folder) + QLatin1Char('/') + key;
}

void ImageWrites::Hold() {
  if (!writeLock_) writeLock_ = std::make_unique<DriveLock>(path_, DriveLock::Mode::kExclusive);
}

void ImageWrites::ReleaseWhenIdle() {
  if (staged_.isEmpty()) writeLock_.reset();
}

void ImageWrites::RequireWritable() const {
  if (ImageInUse(path_, cache_.ViewServer())) throw DosError{FileAlreadyOpen, path_};
}

bool ImageWrites::NeedsRecovery(const QList<MdirEntry>& entries) {
  for (const auto& [entry, longName] : entries) {
    const QRegularExpressionMatch match = LeftoverName().match(entry.name);
    if (!entry.isDirectory && match.hasMatch() && match.captured(2) != QLatin1String("OLD")) {
      return true;
    }
  }
  return false;
}

// Copies content into folder of the volume as a new file of that name, in one mcopy; -D s
// makes a clash a failure instead of a question, -m gives the file the modified time.
MtoolsOutcome ImageWrites::CopyIn(const QStringList& folder, const QString& name,
                                  const QByteArray& content, const QDateTime& modified) const {
  // The file gets its name in the image from its name here.
  const QString staging = mtools_.ScratchPath();
  QDir().mkdir(staging);
  const struct Cleanup {
    QString folder;
    ~Cleanup() { QDir(folder).removeRecursively(); }
  } cleanup{staging};
  QFile file(staging + QLatin1Char('/') + name);
  if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.flush()) {
    throw DosError{DeviceIoError};
  }
  if (modified.isValid()) file.setFileTime(modified, QFileDevice::FileModificationTime);
  file.close();
  QStringList arguments{QStringLiteral("-Q"), QStringLiteral("-D"), QStringLiteral("s")};
  if (modified.isValid()) arguments.append(QStringLiteral("-m"));
  arguments << QStringLiteral("-i") << Image() << file.fileName()
            << MtoolsRunner::FolderArgument(folder);
  return mtools_.Run(MtoolsCall{QStringLiteral("mcopy"), arguments});
}

// mren takes the new name bare, and a DOS name may begin with "-": "--" ends the options
// before it. -D s makes a clash a failure instead of a question.
MtoolsOutcome ImageWrites::Rename(const QStringList& folder, const QString& from,
                                  const QString& to) const {
  return mtools_.Run(
      MtoolsCall{QStringLiteral("mren"),
                 {QStringLiteral("-D"), QStringLiteral("s"), QStringLiteral("-i"), Image(),
                  QStringLiteral("--"), MtoolsRunner::EntryArgument(folder, from), to}});
}

// The staged file takes the target's place in one run: -D o makes mmove overwrite an existing
// target (its short name, o and O alike), whose clusters it frees in the same run, so that
// between runs the target is the old file or the new one and never missing.
MtoolsOutcome ImageWrites::Replace(const QStringList& folder, const QString& from,
                                   const QString& to) const {
  return mtools_.Run(
      MtoolsCall{QStringLiteral("mmove"),
                 {QStringLiteral("-D"), QStringLiteral("oO"), QStringLiteral("-i"), Image(),
                  QStringLiteral("--"), MtoolsRunner::EntryArgument(folder, from),
                  MtoolsRunner::EntryArgument(folder, to)}});
}

bool ImageWrites::RemoveQuietly(const QStringList& folder, const QStringList& names) const {
  QStringList arguments{QStringLiteral("-i"), Image()};
  for (const QString& name : names) arguments.append(MtoolsRunner::EntryArgument(folder, name));
  return mtools_.Run(MtoolsCall{QStringLiteral("mdel"), arguments}).Succeeded();
}

// The folder as our own write left it, kept under the image's state after that write, so
// that the next step does not list it again. The drive's lock is ours alone meanwhile and
// the image is not in use (checked before writing), so the change of state is the write's;
// any later change shows as another state. The entries' order may differ from mdir's, which
// puts a new entry in the first free slot: nothing reads an order into a listing.
void ImageWrites::KeepAfterWrite(const QStringList& folder, const QString& target,
                                 QList<MdirEntry> entries, ImageCache::Kept kept) const {
  try {
    const ImageCache::FileState state = cache_.Sync();
    cache_.KeepAfterOwnWrite(std::move(kept), ImageCache::Key(folder),
                             ImageCache::Folder{std::move(entries), true},
                             ImageCache::Key(QStringList(folder) << target), state);
  } catch (const DosError&) {
    // Nothing kept: the next step lists the folder.
  }
}

ImageWrites::StagedWrite ImageWrites::Stage(const std::function<Place()>& place,
                                            const QByteArray& content, const QDateTime& modified) {
  // Held from here until the staged write is committed or dropped: another Bootdeck neither
  // writes the image nor puts right our temporaries meanwhile.
  Hold();
  const struct Release {
    ImageWrites& writes;
    ~Release() { writes.ReleaseWhenIdle(); }
  } release{*this};
  const Place found = place();
  StagedWrite staged{found.folder, found.target, FreeKey(found.entries, found.target), {}};
  const QString temporary = LeftoverFile(staged.key, "TMP");
  // Whatever happens below, the image is no longer what was kept.
  ImageCache::Kept kept = cache_.TakeKept();

  const MtoolsOutcome copied = CopyIn(staged.folder, temporary, content, modified);
  if (!copied.Succeeded()) {
    RemoveQuietly(staged.folder, {temporary});
    mtools_.ThrowFailed(copied, PathNotFound);
  }
  staged_.insert(StagedKey(staged.folder, staged.key));
  // mcopy -m stores the host file's time, which mdir shows to the minute; without a time
  // given, the entry's time is the copy's own, which is not known here.
  if (modified.isValid() && modified.date().year() >= 1980 && modified.date().year() < 2108) {
    ImageEntry entry;
    entry.name = temporary;
    entry.size = content.size();
    const QDateTime local = modified.toLocalTime();
    entry.modified = QDateTime(local.date(), QTime(local.time().hour(), local.time().minute()));
    staged.temporary = entry;
    QList<MdirEntry> entries = found.entries;
    entries.append(MdirEntry{entry, QString()});
    KeepAfterWrite(staged.folder, staged.target, std::move(entries), std::move(kept));
  }
  return staged;
}

void ImageWrites::Commit(const StagedWrite& staged,
                         const std::function<QList<MdirEntry>()>& relist) {
  // One run puts the new file in place; nothing ends the program while it runs.
  const SafeSequence sequence;
  const QString temporary = LeftoverFile(staged.key, "TMP");
  QList<MdirEntry> listed;
  ImageCache::Kept kept;
  try {
    Hold();
    RequireWritable();
    // Looked at again: the target may have come or gone since the content was staged.
    listed = relist();
    const ImageEntry* entry = FindEntry(listed, staged.target);
    // mmove moves a file into a folder of the target's name, and overwrites a read-only file.
    if (entry != nullptr && (entry->isDirectory || entry->readOnly)) {
      throw DosError{PathFileAccessError};
    }
    // Another Bootdeck on this image may have taken the temporary for an interrupted write's
    // and removed it.
    if (FindEntry(listed, temporary) == nullptr) throw DosError{DeviceIoError};
    kept = cache_.TakeKept();
    staged_.remove(StagedKey(staged.folder, staged.key));
    const MtoolsOutcome placed = Replace(staged.folder, temporary, staged.target);
    // A failed run leaves the temporary beside the old file, which the next listing removes.
    if (!placed.Succeeded()) mtools_.ThrowFailed(placed, DeviceIoError);
  } catch (const DosError&) {
    if (staged_.contains(StagedKey(staged.folder, staged.key))) Drop(staged);
    ReleaseWhenIdle();
    throw;
  }
  if (staged.temporary) {
    QList<MdirEntry> entries;
    for (const MdirEntry& line : listed) {
      const QString& name = line.entry.name;
      if (name.compare(staged.target, Qt::CaseInsensitive) != 0 &&
          name.compare(temporary, Qt::CaseInsensitive) != 0) {
        entries.append(line);
      }
    }
    MdirEntry placedEntry{*staged.temporary, QString()};
    placedEntry.entry.name = staged.target;
    entries.append(placedEntry);
    KeepAfterWrite(staged.folder, staged.target, std::move(entries), std::move(kept));
  }
  ReleaseWhenIdle();
}

void ImageWrites::Drop(const StagedWrite& staged) {
  staged_.remove(StagedKey(staged.folder, staged.key));
  // Not while another process holds the image: a later listing puts the temporaries right.
  if (writeLock_ && !ImageInUse(path_, cache_.ViewServer())) {
    cache_.Forget();
    RemoveQuietly(staged.folder, {LeftoverFile(staged.key, "TMP")});
  }
  ReleaseWhenIdle();
}

bool ImageWrites::Recover(const QStringList& folder, const QList<MdirEntry>& entries) {
  const SafeSequence sequence;
  // Putting right is writing: only with the drive to ourselves, and never under a running
  // emulator.
  const std::unique_ptr<DriveLock> lock = DriveLock::TryExclusive(path_);
  if (!lock || ImageInUse(path_, cache_.ViewServer())) return false;
  struct Pieces {
    bool temporary = false, old = false, name = false;
  };
  std::map<QString, Pieces> byKey;
  for (const auto& [entry, longName] : entries) {
    const QRegularExpressionMatch match = LeftoverName().match(entry.name);
    if (entry.isDirectory || !match.hasMatch()) continue;
    if (staged_.contains(StagedKey(folder, match.captured(1)))) continue;
    Pieces& pieces = byKey[match.captured(1)];
    const QString kind = match.captured(2);
    (kind == QLatin1String("TMP")   ? pieces.temporary
     : kind == QLatin1String("OLD") ? pieces.old
                                    : pieces.name) = true;
  }
  QList<MtoolsCall> nameReads;
  QStringList keys;
  for (const auto& [key, pieces] : byKey) {
    if (!pieces.name) continue;
    keys.append(key);
    nameReads.append({QStringLiteral("mtype"),
                      {QStringLiteral("-i"), Image(),
                       MtoolsRunner::EntryArgument(folder, LeftoverFile(key, "NAM"))}});
  }
  const QList<MtoolsOutcome> names = mtools_.Run(nameReads);
  std::map<QString, QString> targets;
  for (qsizetype i = 0; i < keys.size(); ++i) {
    if (names[i].Succeeded()) {
      // The name as the listing spelled the target: an existing file's name may hold letters
      // beyond the plain 8.3 ones, which mtools takes in UTF-8.
      const QString target = QString::fromUtf8(names[i].output).trimmed();
      if (IsMtoolsPathStep(target) && !target.startsWith(QLatin1Char('.')) &&
          !LeftoverName().match(target).hasMatch()) {
        targets[keys[i]] = target;
      }
    }
  }

  bool changed = false;
  const auto rename = [&](const QString& from, const QString& to) {
    changed = true;
    return Rename(folder, from, to).Succeeded();
  };
  QStringList remove;
  for (const auto& [key, pieces] : byKey) {
    const QString target = targets.count(key) ? targets[key] : QString();
    if (target.isEmpty()) {
      // No name file: the write never began its commit. A lone .OLD is kept, as
      // nothing says whether it is the only copy of its file.
      if (pieces.temporary) remove.append(LeftoverFile(key, "TMP"));
      if (pieces.name) remove.append(LeftoverFile(key, "NAM"));
      continue;
    }
    if (FindEntry(entries, target) == nullptr) {
      // The target was moved aside: the complete new content takes its place, else the old.
      if (pieces.temporary) {
        if (!rename(LeftoverFile(key, "TMP"), target)) continue;
      } else if (pieces.old) {
        if (!rename(LeftoverFile(key, "OLD"), target)) continue;
        remove.append(LeftoverFile(key, "NAM"));
        continue;
      }
    } else if (pieces.temporary) {
      remove.append(LeftoverFile(key, "TMP"));
    }
    if (pieces.old) remove.append(LeftoverFile(key, "OLD"));
    remove.append(LeftoverFile(key, "NAM"));
  }
  if (!remove.isEmpty()) {
    RemoveQuietly(folder, remove);
    changed = true;
  }
  return changed;
}

}  // namespace bootdeck
