#include "core/dos/image/DiskImage.h"

#include <sys/stat.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstdio>
#include <map>

#include "core/dos/DosError.h"
#include "core/dos/DosPath.h"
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
  DosPath path{QLatin1Char('C'), {}};
  for (const QString& component : components) {
    if (component.contains(QChar(0))) throw DosError{kBadFileName};
    path = path.Child(component);
  }
  for (const QString& component : path.components) {
    if (!IsMtoolsPathStep(component)) throw DosError{kBadFileName};
  }
  return path.components;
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

const ImageEntry* Find(const QList<ImageEntry>& entries, const QString& name) {
  for (const ImageEntry& entry : entries) {
    if (entry.name.compare(name, Qt::CaseInsensitive) == 0) return &entry;
  }
  return nullptr;
}

// What a write leaves while it runs: ~BD and five hex digits, with .TMP (the new content),
// .OLD (the old file) or .NAM (the target's name, written once .TMP is complete).
const QRegularExpression& LeftoverName() {
  static const QRegularExpression pattern(QStringLiteral("^~BD([0-9A-F]{5})\\.(TMP|OLD|NAM)$"));
  return pattern;
}

// Whether a write left something to put right: a .TMP or a .NAM (a lone .OLD is kept).
bool NeedsRecovery(const QList<ImageEntry>& entries) {
  for (const ImageEntry& entry : entries) {
    const QRegularExpressionMatch match = LeftoverName().match(entry.name);
    if (!entry.isDirectory && match.hasMatch() && match.captured(2) != QLatin1String("OLD")) {
      return true;
    }
  }
  return false;
}

// Five hex digits of the target's name, moved on past any that the folder already uses.
QString FreeKey(const QList<ImageEntry>& entries, const QString& target) {
  quint32 hash = 2166136261u;
  for (QChar c : target) hash = (hash ^ c.unicode()) * 16777619u;
  for (quint32 step = 0;; ++step) {
    const QString key =
        QStringLiteral("%1").arg((hash + step) & 0xFFFFF, 5, 16, QLatin1Char('0')).toUpper();
    const QString prefix = QStringLiteral("~BD") + key + QLatin1Char('.');
    bool used = false;
    for (const ImageEntry& entry : entries) used = used || entry.name.startsWith(prefix);
    if (!used) return key;
  }
}

[[noreturn]] void ThrowFailed(const MtoolsOutcome& outcome, int whenMissing) {
  RequireMtoolsStarted(outcome);
  const int number = DosErrorOfMtools(outcome);
  throw DosError{number == kFileNotFound ? whenMissing : number};
}

}  // namespace

struct DiskImage::Fetched {
  QList<ImageEntry> entries;
  std::optional<MtoolsOutcome> read;
};

DiskImage::DiskImage(QString imagePath, int volumeIndex)
    : path_(std::move(imagePath)), index_(volumeIndex) {}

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

DiskImage::Fetched DiskImage::Fetch(const QStringList& folder, const QStringList& readName) const {
  QList<MtoolsCall> calls{
      {QStringLiteral("mdir"),
       {QStringLiteral("-a"), QStringLiteral("-i"), Image(), FolderArgument(folder)}},
      {QStringLiteral("mattrib"),
       {QStringLiteral("-i"), Image(), FolderArgument(folder) + QLatin1Char('*')}}};
  for (const QString& name : readName) {
    calls.append(
        {QStringLiteral("mtype"), {QStringLiteral("-i"), Image(), EntryArgument(folder, name)}});
  }
  const QList<MtoolsOutcome> outcomes = RunMtools(calls);
  if (!outcomes[0].Succeeded()) ThrowFailed(outcomes[0], kPathNotFound);
  Fetched fetched;
  fetched.entries = ParseMtoolsListing(outcomes[0].output, outcomes[1].output);
  // mattrib finds nothing in an empty folder; anywhere else its failure leaves the
  // read-only attributes unknown.
  if (!outcomes[1].Succeeded() && !fetched.entries.isEmpty()) {
    ThrowFailed(outcomes[1], kDeviceIoError);
  }
  if (outcomes.size() > 2) fetched.read = outcomes[2];
  return fetched;
}

QList<ImageEntry> DiskImage::ListAfterSync(const QStringList& folder,
                                           const FileState& state) const {
  const QString key = Key(folder);
  if (const auto kept = listings_.constFind(key); kept != listings_.constEnd()) return *kept;
  Fetched fetched = Fetch(folder, {});
  FileState now = state;
  if (NeedsRecovery(fetched.entries) && Recover(folder, fetched.entries)) {
    Forget();
    now = Sync();
    fetched = Fetch(folder, {});
  }
  if (StatImage() == now) listings_.insert(key, fetched.entries);
  return fetched.entries;
}

QList<ImageEntry> DiskImage::List(const QStringList& folder) const {
  const QStringList components = Normalized(folder);
  return ListAfterSync(components, Sync());
}

ImageEntry DiskImage::Examine(const QStringList& path) const {
  const QStringList components = Normalized(path);
  if (components.isEmpty()) {
    Sync();
    ImageEntry root;
    root.isDirectory = true;
    return root;
  }
  const QList<ImageEntry> entries = ListAfterSync(components.mid(0, components.size() - 1), Sync());
  const ImageEntry* entry = Find(entries, components.last());
  if (entry == nullptr) throw DosError{kFileNotFound};
  return *entry;
}

QByteArray DiskImage::Read(const QStringList& path) const {
  const QStringList components = Normalized(path);
  if (components.isEmpty()) throw DosError{kPathFileAccessError};
  FileState state = Sync();
  const QString key = Key(components);
  if (const auto kept = contents_.constFind(key); kept != contents_.constEnd()) return *kept;

  const QStringList folder = components.mid(0, components.size() - 1);
  QList<ImageEntry> entries;
  std::optional<MtoolsOutcome> read;
  if (listings_.contains(Key(folder))) {
    entries = listings_.value(Key(folder));
  } else {
    // The folder's listing and the file's bytes at once: the listing says whether the name
    // is a file (mtype of a folder would type the files inside it).
    Fetched fetched = Fetch(folder, {components.last()});
    if (NeedsRecovery(fetched.entries)) {
      entries = ListAfterSync(folder, state);  // puts the folder right, then lists it again
      state = Sync();
    } else {
      entries = fetched.entries;
      read = fetched.read;
      if (StatImage() == state) listings_.insert(Key(folder), entries);
    }
  }
  const ImageEntry* entry = Find(entries, components.last());
  if (entry == nullptr) throw DosError{kFileNotFound};
  if (entry->isDirectory) throw DosError{kPathFileAccessError};
  if (!read) {
    read =
        RunMtools(MtoolsCall{QStringLiteral("mtype"),
                             {QStringLiteral("-i"), Image(), EntryArgument(folder, entry->name)}});
  }
  if (!read->Succeeded()) ThrowFailed(*read, kFileNotFound);
  const QByteArray& content = read->output;
  if (content.size() <= kLargestKeptFile && StatImage() == state) {
    if (contentBytes_ + content.size() > kKeptBytes) {
      contents_.clear();
      contentBytes_ = 0;
    }
    contents_.insert(key, content);
    contentBytes_ += content.size();
  }
  return content;
}

void DiskImage::RequireWritable() const {
  if (ImageInUse(path_)) throw DosError{kFileAlreadyOpen, path_};
}

void DiskImage::Write(const QStringList& path, const QByteArray& content) const {
  const QStringList components = Normalized(path);
  if (components.isEmpty()) throw DosError{kPathFileAccessError};
  const QStringList folder = components.mid(0, components.size() - 1);
  const QList<ImageEntry> entries = ListAfterSync(folder, Sync());
  const ImageEntry* entry = Find(entries, components.last());
  if (entry != nullptr && (entry->isDirectory || entry->readOnly)) {
    throw DosError{kPathFileAccessError};
  }
  const QString target = entry != nullptr ? entry->name : PlainShortName(components.last());
  if (target.isEmpty()) throw DosError{kBadFileName};
  RequireWritable();
  ReplaceFile(folder, entries, target, entry != nullptr, content);
}

void DiskImage::ReplaceFile(const QStringList& folder, const QList<ImageEntry>& entries,
                            const QString& target, bool exists, const QByteArray& content) const {
  const QString key = FreeKey(entries, target);
  const QString temporary = QStringLiteral("~BD") + key + QStringLiteral(".TMP");
  const QString old = QStringLiteral("~BD") + key + QStringLiteral(".OLD");
  const QString nameFile = QStringLiteral("~BD") + key + QStringLiteral(".NAM");
  const auto mtools = [this](const QString& tool, QStringList arguments) {
    arguments.prepend(Image());
    arguments.prepend(QStringLiteral("-i"));
    return RunMtools(MtoolsCall{tool, arguments});
  };
  const auto removeQuietly = [&](const QStringList& names) {
    QStringList arguments;
    for (const QString& name : names) arguments.append(EntryArgument(folder, name));
    mtools(QStringLiteral("mdel"), arguments);
  };
  Forget();  // whatever happens below, the image is no longer what was kept

  QTemporaryDir staging;
  QFile newFile(staging.filePath(temporary));
  QFile targetName(staging.filePath(nameFile));
  if (!staging.isValid() || !newFile.open(QIODevice::WriteOnly) ||
      newFile.write(content) != content.size() || !newFile.flush() ||
      !targetName.open(QIODevice::WriteOnly) || targetName.write(target.toLatin1() + "\r\n") < 0 ||
      !targetName.flush()) {
    throw DosError{kDeviceIoError};
  }
  newFile.close();
  targetName.close();

  // One process copies both, the name file after the content: a name file means the new
  // content is complete. -D s makes every clash a failure instead of a question.
  const MtoolsOutcome copied = mtools(
      QStringLiteral("mcopy"), {QStringLiteral("-Q"), QStringLiteral("-D"), QStringLiteral("s"),
                                newFile.fileName(), targetName.fileName(), FolderArgument(folder)});
  if (!copied.Succeeded()) {
    removeQuietly({temporary, nameFile});
    ThrowFailed(copied, kPathNotFound);
  }
  if (exists) {
    const MtoolsOutcome moved =
        mtools(QStringLiteral("mren"),
               {QStringLiteral("-D"), QStringLiteral("s"), EntryArgument(folder, target), old});
    if (!moved.Succeeded()) {
      removeQuietly({temporary, nameFile});
      ThrowFailed(moved, kFileNotFound);
    }
  }
  const MtoolsOutcome placed =
      mtools(QStringLiteral("mren"),
             {QStringLiteral("-D"), QStringLiteral("s"), EntryArgument(folder, temporary), target});
  if (!placed.Succeeded()) {
    // Leave the name file: the next listing puts the old or the new file in place.
    ThrowFailed(placed, kDeviceIoError);
  }
  QStringList done{nameFile};
  if (exists) done.prepend(old);  // the old file before the name file that explains it
  removeQuietly(done);
}

bool DiskImage::Recover(const QStringList& folder, const QList<ImageEntry>& entries) const {
  if (ImageInUse(path_)) return false;
  struct Pieces {
    bool temporary = false, old = false, name = false;
  };
  std::map<QString, Pieces> byKey;
  for (const ImageEntry& entry : entries) {
    const QRegularExpressionMatch match = LeftoverName().match(entry.name);
    if (entry.isDirectory || !match.hasMatch()) continue;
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
         {QStringLiteral("-i"), Image(),
          EntryArgument(folder, QStringLiteral("~BD") + key + QStringLiteral(".NAM"))}});
  }
  const QList<MtoolsOutcome> names = RunMtools(nameReads);
  std::map<QString, QString> targets;
  for (qsizetype i = 0; i < keys.size(); ++i) {
    if (names[i].Succeeded()) {
      targets[keys[i]] = PlainShortName(QString::fromLatin1(names[i].output).trimmed());
    }
  }

  const auto file = [](const QString& key, const char* extension) {
    return QStringLiteral("~BD") + key + QLatin1Char('.') + QLatin1String(extension);
  };
  bool changed = false;
  const auto rename = [&](const QString& from, const QString& to) {
    changed = true;
    return RunMtools(MtoolsCall{QStringLiteral("mren"),
                                {QStringLiteral("-D"), QStringLiteral("s"), QStringLiteral("-i"),
                                 Image(), EntryArgument(folder, from), to}})
        .Succeeded();
  };
  QStringList remove;
  for (const auto& [key, pieces] : byKey) {
    const QString target = targets.count(key) ? targets[key] : QString();
    if (target.isEmpty()) {
      // No name file: the new content never became complete. A lone .OLD is kept, as
      // nothing says whether it is the only copy of its file.
      if (pieces.temporary) remove.append(file(key, "TMP"));
      if (pieces.name) remove.append(file(key, "NAM"));
      continue;
    }
    if (Find(entries, target) == nullptr) {
      // The target was moved aside: the complete new content takes its place, else the old.
      if (pieces.temporary) {
        if (!rename(file(key, "TMP"), target)) continue;
      } else if (pieces.old) {
        if (!rename(file(key, "OLD"), target)) continue;
        remove.append(file(key, "NAM"));
        continue;
      }
    } else if (pieces.temporary) {
      remove.append(file(key, "TMP"));
    }
    if (pieces.old) remove.append(file(key, "OLD"));
    remove.append(file(key, "NAM"));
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
  const QStringList components = Normalized(path);
  if (components.isEmpty()) throw DosError{kPathFileAccessError};
  const QStringList folder = components.mid(0, components.size() - 1);
  const QList<ImageEntry> entries = ListAfterSync(folder, Sync());
  const ImageEntry* entry = Find(entries, components.last());
  if (entry == nullptr) throw DosError{kFileNotFound};
  if (entry->isDirectory || entry->readOnly) throw DosError{kPathFileAccessError};
  RequireWritable();
  const QString name = entry->name;
  Forget();
  const MtoolsOutcome deleted = RunMtools(MtoolsCall{
      QStringLiteral("mdel"), {QStringLiteral("-i"), Image(), EntryArgument(folder, name)}});
  if (!deleted.Succeeded()) ThrowFailed(deleted, kFileNotFound);
}

void DiskImage::MakeFolder(const QStringList& path) const {
  const QStringList components = Normalized(path);
  if (components.isEmpty()) throw DosError{kPathFileAccessError};
  const QStringList folder = components.mid(0, components.size() - 1);
  const QList<ImageEntry> entries = ListAfterSync(folder, Sync());
  if (Find(entries, components.last()) != nullptr) throw DosError{kPathFileAccessError};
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
