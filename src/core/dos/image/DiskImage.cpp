#include "core/dos/image/DiskImage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cstdio>
#include <map>

#include "core/dos/DosError.h"
#include "core/dos/DosPath.h"
#include "core/dos/DriveLock.h"
#include "core/dos/image/FatVolume.h"
#include "core/dos/image/ImageInUse.h"
#include "core/dos/image/Mtools.h"
#include "core/dos/image/MtoolsListing.h"
#include "core/dos/image/ShortName.h"

namespace bootdeck {

namespace {

using namespace DosErrorNumber;

// Files larger than this are read each time rather than kept.
constexpr qint64 kLargestKeptFile = 1 << 20;
constexpr qint64 kKeptBytes = 16 << 20;

// The components as DOS reads them ("." and ".." applied), each one usable as a path step.
QStringList Normalized(const QStringList& components) {
  const QStringList normalized = DosPath::Normalized(QLatin1Char('C'), components);
  for (const QString& component : normalized) {
    if (!IsMtoolsPathStep(component)) throw DosError{kBadFileName};
  }
  return normalized;
}

QString FolderArgument(const QStringList& folder) {
  return folder.isEmpty()
             ? QStringLiteral("::/")
             : QStringLiteral("::/") + folder.join(QLatin1Char('/')) + QLatin1Char('/');
}

QString EntryArgument(const QStringList& folder, const QString& name) {
  return FolderArgument(folder) + name;
}

QString Key(const QStringList& components) {
  return components.join(QLatin1Char('/')).toUpper();
}

const ImageEntry* Find(const QList<MdirEntry>& entries, const QString& name) {
  for (const MdirEntry& line : entries) {
    if (line.entry.name.compare(name, Qt::CaseInsensitive) == 0) return &line.entry;
  }
  return nullptr;
}

// What a write leaves while it runs: ~BD and five hex digits, with .TMP (the new content),
// .OLD (the old file) or .NAM (the target's name, written when the commit begins).
const QRegularExpression& LeftoverName() {
  static const QRegularExpression pattern(QStringLiteral("^~BD([0-9A-F]{5})\\.(TMP|OLD|NAM)$"));
  return pattern;
}

// The piece of a write that key and extension ("TMP", "OLD", "NAM") name.
QString LeftoverFile(const QString& key, const char* extension) {
  return QStringLiteral("~BD") + key + QLatin1Char('.') + QLatin1String(extension);
}

// Whether a write left something to put right: a .TMP or a .NAM (a lone .OLD is kept).
bool NeedsRecovery(const QList<MdirEntry>& entries) {
  for (const auto& [entry, longName] : entries) {
    const QRegularExpressionMatch match = LeftoverName().match(entry.name);
    if (!entry.isDirectory && match.hasMatch() && match.captured(2) != QLatin1String("OLD")) {
      return true;
    }
  }
  return false;
}

// Five hex digits of the target's name, moved on past any that the folder already uses.
QString FreeKey(const QList<MdirEntry>& entries, const QString& target) {
  quint32 hash = 2166136261u;
  for (QChar c : target) hash = (hash ^ c.unicode()) * 16777619u;
  for (quint32 step = 0;; ++step) {
    const QString key =
        QStringLiteral("%1").arg((hash + step) & 0xFFFFF, 5, 16, QLatin1Char('0')).toUpper();
    const QString prefix = QStringLiteral("~BD") + key + QLatin1Char('.');
    bool used = false;
    for (const MdirEntry& line : entries) used = used || line.entry.name.startsWith(prefix);
    if (!used) return key;
  }
}

// mren takes the new name bare, and a DOS name may begin with "-": "--" ends the options
// before it. -D s makes a clash a failure instead of a question.
MtoolsCall RenameCall(const QString& image, const QStringList& folder, const QString& from,
                      const QString& to) {
  return {QStringLiteral("mren"),
          {QStringLiteral("-D"), QStringLiteral("s"), QStringLiteral("-i"), image,
           QStringLiteral("--"), EntryArgument(folder, from), to}};
}

// Copies content into folder of the volume as a new file of that name, in one mcopy; -D s
// makes a clash a failure instead of a question, -m gives the file the modified time.
MtoolsOutcome CopyIn(const QString& image, const QStringList& folder, const QString& name,
                     const QByteArray& content, const QDateTime& modified) {
  // The file gets its name in the image from its name here.
  const QString staging = MtoolsScratchPath();
  QDir().mkdir(staging);
  const struct Cleanup {
    QString folder;
    ~Cleanup() { QDir(folder).removeRecursively(); }
  } cleanup{staging};
  QFile file(staging + QLatin1Char('/') + name);
  if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.flush()) {
    throw DosError{kDeviceIoError};
  }
  if (modified.isValid()) file.setFileTime(modified, QFileDevice::FileModificationTime);
  file.close();
  QStringList arguments{QStringLiteral("-Q"), QStringLiteral("-D"), QStringLiteral("s")};
  if (modified.isValid()) arguments.append(QStringLiteral("-m"));
  arguments << QStringLiteral("-i") << image << file.fileName() << FolderArgument(folder);
  return RunMtools(MtoolsCall{QStringLiteral("mcopy"), arguments});
}

[[noreturn]] void ThrowFailed(const MtoolsOutcome& outcome, int whenMissing) {
  RequireMtoolsStarted(outcome);
  const int number = DosErrorOfMtools(outcome);
  throw DosError{number == kFileNotFound ? whenMissing : number};
}

}  // namespace

DiskImage::DiskImage(QString imagePath, int volumeIndex)
    : path_(std::move(imagePath)), index_(volumeIndex) {}

DiskImage::~DiskImage() = default;

void DiskImage::Hold() const {
  if (!writeLock_) writeLock_ = std::make_unique<DriveLock>(path_, DriveLock::Mode::kExclusive);
}

void DiskImage::ReleaseWhenIdle() const {
  if (staged_.isEmpty()) writeLock_.reset();
}

bool DiskImage::IsReady() const {
  try {
    Sync();
    return true;
  } catch (const DosError&) {
    return false;
  }
}

std::optional<DiskImage::FileState> DiskImage::StatImage() const {
  struct stat st {};
  if (::stat(QFile::encodeName(path_).constData(), &st) != 0 || !S_ISREG(st.st_mode)) {
    return std::nullopt;
  }
  return FileState{quint64(st.st_dev), quint64(st.st_ino), qint64(st.st_size),
                   qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

void DiskImage::Forget() const {
  state_.reset();
  listings_.clear();
  contents_.clear();
  contentBytes_ = 0;
}

DiskImage::FileState DiskImage::Sync() const {
  const std::optional<FileState> now = StatImage();
  const auto report = [this](const QString& problem) {
    if (problem == reportedProblem_) return;
    reportedProblem_ = problem;
    std::fprintf(stderr, "bootdeck: %s: %s\n", qUtf8Printable(path_), qUtf8Printable(problem));
  };
  if (!now) {
    Forget();
    report(QStringLiteral("the disk image is missing"));
    throw DosError{kDiskNotReady};
  }
  if (state_ && *state_ == *now) {
    if (offset_ < 0) throw DosError{kDiskNotReady};
    return *now;
  }
  Forget();
  state_ = now;
  const FatVolumeSearch search = FindFatVolumeInFile(path_, index_);
  offset_ = search.offset;
  if (!search.Found()) {
    report(search.problem);
    throw DosError{kDiskNotReady};
  }
  reportedProblem_.clear();
  return *now;
}

QString DiskImage::Image() const {
  return MtoolsImageArgument(path_, offset_);
}

// mdir -a lists hidden and system files too, as a mounted volume shows them and as a lookup
// before a write must see them; -f skips counting the free space, which reads the whole FAT.
// mattrib, for the read-only attributes, runs beside it.
DiskImage::Folder DiskImage::Fetch(const QStringList& folder, bool attributes) const {
  QList<MtoolsCall> calls{{QStringLiteral("mdir"),
                           {QStringLiteral("-a"), QStringLiteral("-f"), QStringLiteral("-i"),
                            Image(), FolderArgument(folder)}}};
  if (attributes) {
    calls.append({QStringLiteral("mattrib"),
                  {QStringLiteral("-i"), Image(), FolderArgument(folder) + QLatin1Char('*')}});
  }
  const QList<MtoolsOutcome> outcomes = RunMtools(calls);
  if (!outcomes[0].Succeeded()) ThrowFailed(outcomes[0], kPathNotFound);
  Folder fetched{ParseMdir(outcomes[0].output), attributes};
  if (attributes) {
    // mattrib finds nothing in an empty folder; anywhere else its failure leaves the
    // read-only attributes unknown.
    if (!outcomes[1].Succeeded() && !fetched.entries.isEmpty()) {
      ThrowFailed(outcomes[1], kDeviceIoError);
    }
    ApplyMattrib(fetched.entries, outcomes[1].output);
  }
  return fetched;
}

DiskImage::Folder DiskImage::Listing(const QStringList& folder, bool attributes) const {
  FileState state = Sync();
  const QString key = Key(folder);
  if (const auto kept = listings_.constFind(key); kept != listings_.constEnd()) {
    if (kept->attributes || !attributes) return *kept;
    Folder completed = *kept;
    const MtoolsOutcome read = RunMtools(
        MtoolsCall{QStringLiteral("mattrib"),
                   {QStringLiteral("-i"), Image(), FolderArgument(folder) + QLatin1Char('*')}});
    if (!read.Succeeded() && !completed.entries.isEmpty()) ThrowFailed(read, kDeviceIoError);
    ApplyMattrib(completed.entries, read.output);
    completed.attributes = true;
    if (StatImage() == state) listings_.insert(key, completed);
    return completed;
  }
  Folder fetched = Fetch(folder, attributes);
  if (NeedsRecovery(fetched.entries) && Recover(folder, fetched.entries)) {
    Forget();
    state = Sync();
    fetched = Fetch(folder, attributes);
  }
  if (StatImage() == state) listings_.insert(key, fetched);
  return fetched;
}

QList<ImageEntry> DiskImage::List(const QStringList& folder, Attributes attributes) const {
  const DriveLock lock(path_, DriveLock::Mode::kShared);
  QList<ImageEntry> entries;
  for (const MdirEntry& line :
       Listing(Normalized(folder), attributes == Attributes::kReadOnly).entries) {
    entries.append(line.entry);
  }
  return entries;
}

ImageEntry DiskImage::Examine(const QStringList& path, Attributes attributes) const {
  const DriveLock lock(path_, DriveLock::Mode::kShared);
  const QStringList components = Normalized(path);
  if (components.isEmpty()) {
    Sync();
    ImageEntry root;
    root.isDirectory = true;
    return root;
  }
  const Folder folder =
      Listing(components.mid(0, components.size() - 1), attributes == Attributes::kReadOnly);
  const ImageEntry* entry = Find(folder.entries, components.last());
  if (entry == nullptr) throw DosError{kFileNotFound};
  return *entry;
}

// mcopy to a host file, not mtype: given a folder, mtype would type the files inside it,
// while mcopy makes a host folder, which tells the two apart in the same single run.
std::optional<QByteArray> DiskImage::Copy(const QStringList& folder, const QString& name) const {
  const QString target = MtoolsScratchPath();
  const MtoolsOutcome copied = RunMtools(MtoolsCall{
      QStringLiteral("mcopy"),
      {QStringLiteral("-n"), QStringLiteral("-i"), Image(), EntryArgument(folder, name), target}});
  const QFileInfo made(target);
  if (made.isDir()) {
    QDir(target).removeRecursively();
    throw DosError{kPathFileAccessError};
  }
  QFile file(target);
  const bool opened = file.open(QIODevice::ReadOnly);
  const QByteArray content = opened ? file.readAll() : QByteArray();
  file.remove();
  if (!copied.Succeeded()) {
    RequireMtoolsStarted(copied);
    const int number = DosErrorOfMtools(copied);
    if (number == kFileNotFound) return std::nullopt;
    throw DosError{number};
  }
  if (!opened) throw DosError{kDeviceIoError};
  return content;
}

QByteArray DiskImage::Read(const QStringList& path) const {
  const DriveLock lock(path_, DriveLock::Mode::kShared);
  const QStringList components = Normalized(path);
  if (components.isEmpty()) throw DosError{kPathFileAccessError};
  FileState state = Sync();
  const QString key = Key(components);
  if (const auto kept = contents_.constFind(key); kept != contents_.constEnd()) return *kept;

  const QStringList folder = components.mid(0, components.size() - 1);
  std::optional<QByteArray> content;
  if (!listings_.contains(Key(folder))) content = Copy(folder, components.last());
  if (!content) {
    // The folder's listing says what is there: a missing folder (76), a folder where a file
    // is meant, or a file that an interrupted write left under its temporary name, which
    // the listing puts back in place.
    const Folder listed = Listing(folder, false);
    state = Sync();
    const ImageEntry* entry = Find(listed.entries, components.last());
    if (entry == nullptr) throw DosError{kFileNotFound};
    if (entry->isDirectory) throw DosError{kPathFileAccessError};
    content = Copy(folder, entry->name);
    if (!content) throw DosError{kFileNotFound};
  }
  if (content->size() <= kLargestKeptFile && StatImage() == state) {
    if (contentBytes_ + content->size() > kKeptBytes) {
      contents_.clear();
      contentBytes_ = 0;
    }
    contents_.insert(key, *content);
    contentBytes_ += content->size();
  }
  return *content;
}

void DiskImage::RequireWritable() const {
  if (ImageInUse(path_)) throw DosError{kFileAlreadyOpen, path_};
}

QString DiskImage::WriteTarget(const QStringList& components, const Folder& listed) const {
  const ImageEntry* entry = Find(listed.entries, components.last());
  if (entry != nullptr && (entry->isDirectory || entry->readOnly)) {
    throw DosError{kPathFileAccessError};
  }
  const QString target = entry != nullptr ? entry->name : PlainShortName(components.last());
  if (target.isEmpty()) throw DosError{kBadFileName};
  RequireWritable();
  return target;
}

void DiskImage::RemoveQuietly(const QStringList& folder, const QStringList& names) const {
  QStringList arguments{QStringLiteral("-i"), Image()};
  for (const QString& name : names) arguments.append(EntryArgument(folder, name));
  RunMtools(MtoolsCall{QStringLiteral("mdel"), arguments});
}

void DiskImage::CheckWrite(const QStringList& path) const {
  const DriveLock lock(path_, DriveLock::Mode::kExclusive);
  const QStringList components = Normalized(path);
  if (components.isEmpty()) throw DosError{kPathFileAccessError};
  WriteTarget(components, Listing(components.mid(0, components.size() - 1), true));
}

void DiskImage::Write(const QStringList& path, const QByteArray& content,
                      const QDateTime& modified) const {
  Commit(Stage(path, content, modified));
}

DiskImage::StagedWrite DiskImage::Stage(const QStringList& path, const QByteArray& content,
                                        const QDateTime& modified) const {
  // Held from here until the staged write is committed or dropped: another Bootdeck neither
  // writes the image nor puts right our temporaries meanwhile.
  Hold();
  const struct Release {
    const DiskImage& image;
    ~Release() { image.ReleaseWhenIdle(); }
  } release{*this};
  const QStringList components = Normalized(path);
  if (components.isEmpty()) throw DosError{kPathFileAccessError};
  StagedWrite staged;
  staged.folder = components.mid(0, components.size() - 1);
  const Folder listed = Listing(staged.folder, true);
  staged.target = WriteTarget(components, listed);
  staged.key = FreeKey(listed.entries, staged.target);
  const QString temporary = LeftoverFile(staged.key, "TMP");
  Forget();  // whatever happens below, the image is no longer what was kept

  const MtoolsOutcome copied = CopyIn(Image(), staged.folder, temporary, content, modified);
  if (!copied.Succeeded()) {
    RemoveQuietly(staged.folder, {temporary});
    ThrowFailed(copied, kPathNotFound);
  }
  staged_.insert(Key(staged.folder) + QLatin1Char('/') + staged.key);
  return staged;
}

void DiskImage::Commit(const StagedWrite& staged) const {
  const QString temporary = LeftoverFile(staged.key, "TMP");
  const QString old = LeftoverFile(staged.key, "OLD");
  const QString nameFile = LeftoverFile(staged.key, "NAM");
  bool exists = false;
  try {
    Hold();
    RequireWritable();
    // Looked at again: the target may have come or gone since the content was staged.
    const Folder listed = Listing(staged.folder, true);
    const ImageEntry* entry = Find(listed.entries, staged.target);
    if (entry != nullptr && (entry->isDirectory || entry->readOnly)) {
      throw DosError{kPathFileAccessError};
    }
    // Another Bootdeck on this image may have taken the temporaries for an interrupted
    // write's and removed them: without them, moving the old file aside would leave nothing
    // in its place.
    if (Find(listed.entries, temporary) == nullptr) throw DosError{kDeviceIoError};
    exists = entry != nullptr;
    Forget();
    // The name file says that the write is under way: from here on an interruption ends with
    // the new content in place, while a write staged and never committed (dropped while the
    // image was held, say) leaves a temporary that nothing names, which goes.
    const MtoolsOutcome named =
        CopyIn(Image(), staged.folder, nameFile, staged.target.toUtf8() + "\r\n", {});
    if (!named.Succeeded()) ThrowFailed(named, kDeviceIoError);
    const auto rename = [&](const QString& from, const QString& to) {
      return RunMtools(RenameCall(Image(), staged.folder, from, to));
    };
    if (exists) {
      const MtoolsOutcome moved = rename(staged.target, old);
      if (!moved.Succeeded()) ThrowFailed(moved, kFileNotFound);
    }
    staged_.remove(Key(staged.folder) + QLatin1Char('/') + staged.key);
    const MtoolsOutcome placed = rename(temporary, staged.target);
    if (!placed.Succeeded()) {
      // The name file stays: the next listing puts the new file, else the old, in place.
      ThrowFailed(placed, kDeviceIoError);
    }
  } catch (const DosError&) {
    if (staged_.contains(Key(staged.folder) + QLatin1Char('/') + staged.key)) Drop(staged);
    ReleaseWhenIdle();
    throw;
  }
  QStringList done{nameFile};
  if (exists) done.prepend(old);  // the old file before the name file that explains it
  RemoveQuietly(staged.folder, done);
  ReleaseWhenIdle();
}

void DiskImage::Drop(const StagedWrite& staged) const {
  staged_.remove(Key(staged.folder) + QLatin1Char('/') + staged.key);
  // Not while another process holds the image: a later listing puts the temporaries right.
  if (writeLock_ && !ImageInUse(path_)) {
    Forget();
    RemoveQuietly(staged.folder,
                  {LeftoverFile(staged.key, "TMP"), LeftoverFile(staged.key, "NAM")});
  }
  ReleaseWhenIdle();
}

bool DiskImage::Recover(const QStringList& folder, const QList<MdirEntry>& entries) const {
  // Putting right is writing: only with the drive to ourselves, and never under a running
  // emulator.
  const std::unique_ptr<DriveLock> lock = DriveLock::TryExclusive(path_);
  if (!lock || ImageInUse(path_)) return false;
  struct Pieces {
    bool temporary = false, old = false, name = false;
  };
  std::map<QString, Pieces> byKey;
  for (const auto& [entry, longName] : entries) {
    const QRegularExpressionMatch match = LeftoverName().match(entry.name);
    if (entry.isDirectory || !match.hasMatch()) continue;
    if (staged_.contains(Key(folder) + QLatin1Char('/') + match.captured(1))) continue;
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
    nameReads.append(
        {QStringLiteral("mtype"),
         {QStringLiteral("-i"), Image(), EntryArgument(folder, LeftoverFile(key, "NAM"))}});
  }
  const QList<MtoolsOutcome> names = RunMtools(nameReads);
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
    return RunMtools(RenameCall(Image(), folder, from, to)).Succeeded();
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
    if (Find(entries, target) == nullptr) {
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
    QStringList arguments{QStringLiteral("-i"), Image()};
    for (const QString& name : remove) arguments.append(EntryArgument(folder, name));
    RunMtools(MtoolsCall{QStringLiteral("mdel"), arguments});
    changed = true;
  }
  return changed;
}

void DiskImage::Delete(const QStringList& path) const {
  const DriveLock lock(path_, DriveLock::Mode::kExclusive);
  const QStringList components = Normalized(path);
  if (components.isEmpty()) throw DosError{kPathFileAccessError};
  const QStringList folder = components.mid(0, components.size() - 1);
  const Folder listed = Listing(folder, true);
  const ImageEntry* entry = Find(listed.entries, components.last());
  if (entry == nullptr || entry->isDirectory) throw DosError{kFileNotFound};
  if (entry->readOnly) throw DosError{kPathFileAccessError};
  RequireWritable();
  const QString name = entry->name;
  Forget();
  const MtoolsOutcome deleted = RunMtools(MtoolsCall{
      QStringLiteral("mdel"), {QStringLiteral("-i"), Image(), EntryArgument(folder, name)}});
  if (!deleted.Succeeded()) ThrowFailed(deleted, kFileNotFound);
}

void DiskImage::MakeFolder(const QStringList& path) const {
  const DriveLock lock(path_, DriveLock::Mode::kExclusive);
  const QStringList components = Normalized(path);
  if (components.isEmpty()) throw DosError{kPathFileAccessError};
  const QStringList folder = components.mid(0, components.size() - 1);
  if (Find(Listing(folder, false).entries, components.last()) != nullptr) {
    throw DosError{kPathFileAccessError};
  }
  const QString name = PlainShortName(components.last());
  if (name.isEmpty()) throw DosError{kBadFileName};
  RequireWritable();
  Forget();
  const MtoolsOutcome made =
      RunMtools(MtoolsCall{QStringLiteral("mmd"),
                           {QStringLiteral("-D"), QStringLiteral("s"), QStringLiteral("-i"),
                            Image(), EntryArgument(folder, name)}});
  if (!made.Succeeded()) ThrowFailed(made, kPathNotFound);
}

}  // namespace bootdeck
