#include "core/dos/image/DiskImage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include "core/dos/DosError.h"
#include "core/dos/DosPath.h"
#include "core/dos/Drive.h"
#include "core/dos/DriveLock.h"
#include "core/dos/image/MtoolsListing.h"
#include "core/dos/image/ShortName.h"

namespace bootdeck {

namespace {

using enum DosErrorNumber;

// The components as DOS reads them ("." and ".." applied), each one usable as a path step.
QStringList Normalized(const QStringList& components) {
  const QStringList normalized = DosPath::Normalized(QLatin1Char('C'), components);
  for (const QString& component : normalized) {
    if (!IsMtoolsPathStep(component)) throw DosError{BadFileName};
  }
  return normalized;
}

}  // namespace

DiskImage::DiskImage(QString imagePath, ImageVolume volume, std::shared_ptr<MtoolsRunner> mtools,
                     std::shared_ptr<ImageViews> views)
    : path_(std::move(imagePath)),
      volume_(volume),
      mtools_(mtools ? std::move(mtools) : std::make_shared<MtoolsRunner>()),
      cache_(path_, volume_,
             views ? std::move(views)
                   : std::make_shared<ImageViews>(DriveLock::Folder() + QStringLiteral("/views"))),
      writes_(path_, cache_, *mtools_) {}

DiskImage::~DiskImage() = default;

bool DiskImage::IsReady() const {
  try {
    cache_.Sync();
    return true;
  } catch (const DosError&) {
    return false;
  }
}

QString DiskImage::Image() const {
  return mtools_->ImageArgument(cache_.RawFile(), cache_.VolumeOffset());
}

// mdir -a lists hidden and system files too, as a mounted volume shows them and as a lookup
// before a write must see them; -f skips counting the free space, which reads the whole FAT.
// mattrib, for the read-only attributes, runs beside it.
DiskImage::Folder DiskImage::Fetch(const QStringList& folder, bool attributes) const {
  QList<MtoolsCall> calls{{QStringLiteral("mdir"),
                           {QStringLiteral("-a"), QStringLiteral("-f"), QStringLiteral("-i"),
                            Image(), MtoolsRunner::FolderArgument(folder)}}};
  if (attributes) {
    calls.append(
        {QStringLiteral("mattrib"),
         {QStringLiteral("-i"), Image(), MtoolsRunner::FolderArgument(folder) + QLatin1Char('*')}});
  }
  const QList<MtoolsOutcome> outcomes = mtools_->Run(calls);
  if (!outcomes[0].Succeeded()) mtools_->ThrowFailed(outcomes[0], PathNotFound);
  Folder fetched{ParseMdir(outcomes[0].output), attributes};
  if (attributes) {
    // mattrib finds nothing in an empty folder; anywhere else its failure leaves the
    // read-only attributes unknown.
    if (!outcomes[1].Succeeded() && !fetched.entries.isEmpty()) {
      mtools_->ThrowFailed(outcomes[1], DeviceIoError);
    }
    ApplyMattrib(fetched.entries, outcomes[1].output);
  }
  return fetched;
}

DiskImage::Folder DiskImage::Listing(const QStringList& folder, bool attributes) const {
  ImageCache::FileState state = cache_.Sync();
  const QString key = ImageCache::Key(folder);
  if (const Folder* kept = cache_.KeptListing(key)) {
    if (kept->attributes || !attributes) return *kept;
    Folder completed = *kept;
    const MtoolsOutcome read = mtools_->Run(MtoolsCall{
        QStringLiteral("mattrib"),
        {QStringLiteral("-i"), Image(), MtoolsRunner::FolderArgument(folder) + QLatin1Char('*')}});
    if (!read.Succeeded() && !completed.entries.isEmpty()) {
      mtools_->ThrowFailed(read, DeviceIoError);
    }
    ApplyMattrib(completed.entries, read.output);
    completed.attributes = true;
    cache_.KeepListing(key, completed, state);
    return completed;
  }
  Folder fetched = Fetch(folder, attributes);
  if (ImageWrites::NeedsRecovery(fetched.entries) && writes_.Recover(folder, fetched.entries)) {
    cache_.Forget();
    state = cache_.Sync();
    fetched = Fetch(folder, attributes);
  }
  cache_.KeepListing(key, fetched, state);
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
    cache_.Sync();
    ImageEntry root;
    root.isDirectory = true;
    return root;
  }
  const Folder folder =
      Listing(components.mid(0, components.size() - 1), attributes == Attributes::kReadOnly);
  const ImageEntry* entry = FindEntry(folder.entries, components.last());
  if (entry == nullptr) throw DosError{FileNotFound};
  return *entry;
}

// mcopy to a host file, not mtype: given a folder, mtype would type the files inside it,
// while mcopy makes a host folder, which tells the two apart in the same single run.
std::optional<QByteArray> DiskImage::Copy(const QStringList& folder, const QString& name) const {
  const QString target = mtools_->ScratchPath();
  const MtoolsOutcome copied =
      mtools_->Run(MtoolsCall{QStringLiteral("mcopy"),
                              {QStringLiteral("-n"), QStringLiteral("-i"), Image(),
                               MtoolsRunner::EntryArgument(folder, name), target}});
  const QFileInfo made(target);
  if (made.isDir()) {
    QDir(target).removeRecursively();
    throw DosError{PathFileAccessError};
  }
  QFile file(target);
  const bool opened = file.open(QIODevice::ReadOnly);
  const QByteArray content = opened ? file.readAll() : QByteArray();
  file.remove();
  if (!copied.Succeeded()) {
    mtools_->RequireStarted(copied);
    const DosErrorNumber number = DosErrorOfMtools(copied);
    if (number == FileNotFound) return std::nullopt;
    throw DosError{number};
  }
  if (!opened) throw DosError{DeviceIoError};
  return content;
}

namespace {

// A batch file or a driver file beside the one read is likely to be read next (a preset's
// pair, the live pair before a Use): small ones come along in the same mcopy.
constexpr qsizetype kCompanions = 7;
constexpr qint64 kLargestCompanion = 64 << 10;

bool IsStartupKind(const QString& name) {
  return name.endsWith(QLatin1String(".BAT"), Qt::CaseInsensitive) ||
         name.endsWith(QLatin1String(".SYS"), Qt::CaseInsensitive);
}

}  // namespace

QStringList DiskImage::Companions(const QStringList& folder, const QList<MdirEntry>& entries,
                                  const ImageEntry& file) const {
  QStringList names{file.name};
  if (!IsStartupKind(file.name)) return names;
  const QString base = file.name.left(file.name.indexOf(QLatin1Char('.')) + 1);
  QStringList sameBase;
  QStringList others;
  for (const MdirEntry& line : entries) {
    const ImageEntry& entry = line.entry;
    if (entry.isDirectory || entry.size > kLargestCompanion || !IsStartupKind(entry.name) ||
        entry.name.compare(file.name, Qt::CaseInsensitive) == 0 ||
        entry.name.startsWith(QLatin1String("~BD")) || !IsMtoolsPathStep(entry.name) ||
        cache_.KeptContent(ImageCache::Key(QStringList(folder) << entry.name)) != nullptr) {
      continue;
    }
    (entry.name.startsWith(base, Qt::CaseInsensitive) ? sameBase : others).append(entry.name);
  }
  names += sameBase + others;
  return names.mid(0, kCompanions + 1);
}

// Several files of one folder in one mcopy, into a folder of the private folder, where each
// gets its name in the image; nothing when the run failed.
std::optional<QHash<QString, QByteArray>> DiskImage::CopyAll(const QStringList& folder,
                                                             const QStringList& names) const {
  const QString target = mtools_->ScratchPath();
  if (!QDir().mkdir(target)) return std::nullopt;
  const struct Cleanup {
    QString folder;
    ~Cleanup() { QDir(folder).removeRecursively(); }
  } cleanup{target};
  QStringList arguments{QStringLiteral("-n"), QStringLiteral("-i"), Image()};
  for (const QString& name : names) arguments.append(MtoolsRunner::EntryArgument(folder, name));
  arguments.append(target + QLatin1Char('/'));
  const MtoolsOutcome copied = mtools_->Run(MtoolsCall{QStringLiteral("mcopy"), arguments});
  if (!copied.Succeeded()) return std::nullopt;
  QHash<QString, QByteArray> contents;
  const QDir made(target);
  for (const QString& hostName : made.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
    for (const QString& name : names) {
      if (name.compare(hostName, Qt::CaseInsensitive) != 0) continue;
      QFile file(made.filePath(hostName));
      if (file.open(QIODevice::ReadOnly)) contents.insert(name, file.readAll());
    }
  }
  return contents;
}

QByteArray DiskImage::Read(const QStringList& path) const {
  const DriveLock lock(path_, DriveLock::Mode::kShared);
  const QStringList components = Normalized(path);
  if (components.isEmpty()) throw DosError{PathFileAccessError};
  ImageCache::FileState state = cache_.Sync();
  const QString key = ImageCache::Key(components);
  if (const QByteArray* kept = cache_.KeptContent(key)) return *kept;

  const QStringList folder = components.mid(0, components.size() - 1);
  std::optional<QByteArray> content;
  if (!cache_.KeptListing(ImageCache::Key(folder))) content = Copy(folder, components.last());
  if (!content) {
    // The folder's listing says what is there: a missing folder (76), a folder where a file
    // is meant, or a file that an interrupted write left under its temporary name, which
    // the listing puts back in place.
    const Folder listed = Listing(folder, false);
    state = cache_.Sync();
    const ImageEntry* entry = FindEntry(listed.entries, components.last());
    if (entry == nullptr) throw DosError{FileNotFound};
    if (entry->isDirectory) throw DosError{PathFileAccessError};
    const QStringList names = Companions(folder, listed.entries, *entry);
    if (names.size() > 1) {
      if (const std::optional<QHash<QString, QByteArray>> read = CopyAll(folder, names)) {
        for (auto file = read->cbegin(); file != read->cend(); ++file) {
          if (file.key() == entry->name) {
            content = file.value();
          } else {
            cache_.KeepContent(ImageCache::Key(QStringList(folder) << file.key()), file.value(),
                               state);
          }
        }
      }
    }
    if (!content) content = Copy(folder, entry->name);
    if (!content) throw DosError{FileNotFound};
  }
  cache_.KeepContent(key, *content, state);
  return *content;
}

QString DiskImage::WriteTarget(const QStringList& components, const Folder& listed) const {
  const ImageEntry* entry = FindEntry(listed.entries, components.last());
  if (entry != nullptr && (entry->isDirectory || entry->readOnly)) {
    throw DosError{PathFileAccessError};
  }
  const QString target = entry != nullptr ? entry->name : PlainShortName(components.last());
  if (target.isEmpty()) throw DosError{BadFileName};
  writes_.RequireWritable();
  return target;
}

void DiskImage::CheckWrite(const QStringList& path) const {
  const DriveLock lock(path_, DriveLock::Mode::kExclusive);
  const QStringList components = Normalized(path);
  if (components.isEmpty()) throw DosError{PathFileAccessError};
  WriteTarget(components, Listing(components.mid(0, components.size() - 1), true));
}

void DiskImage::Write(const QStringList& path, const QByteArray& content,
                      const QDateTime& modified) const {
  Commit(Stage(path, content, modified));
}

DiskImage::StagedWrite DiskImage::Stage(const QStringList& path, const QByteArray& content,
                                        const QDateTime& modified) const {
  const auto place = [&] {
    const QStringList components = Normalized(path);
    if (components.isEmpty()) throw DosError{PathFileAccessError};
    ImageWrites::Place found;
    found.folder = components.mid(0, components.size() - 1);
    const Folder listed = Listing(found.folder, true);
    found.target = WriteTarget(components, listed);
    found.entries = listed.entries;
    return found;
  };
  return writes_.Stage(place, content, modified);
}

void DiskImage::Commit(const StagedWrite& staged) const {
  writes_.Commit(staged, [&] { return Listing(staged.folder, true).entries; });
}

void DiskImage::Drop(const StagedWrite& staged) const {
  writes_.Drop(staged);
}

void DiskImage::Delete(const QStringList& path) const {
  const DriveLock lock(path_, DriveLock::Mode::kExclusive);
  const QStringList components = Normalized(path);
  if (components.isEmpty()) throw DosError{PathFileAccessError};
  const QStringList folder = components.mid(0, components.size() - 1);
  const Folder listed = Listing(folder, true);
  const ImageEntry* entry = FindEntry(listed.entries, components.last());
  if (entry == nullptr || entry->isDirectory) throw DosError{FileNotFound};
  if (entry->readOnly) throw DosError{PathFileAccessError};
  writes_.RequireWritable();
  const QString name = entry->name;
  cache_.Forget();
  const MtoolsOutcome deleted = mtools_->Run(
      MtoolsCall{QStringLiteral("mdel"),
                 {QStringLiteral("-i"), Image(), MtoolsRunner::EntryArgument(folder, name)}});
  if (!deleted.Succeeded()) mtools_->ThrowFailed(deleted, FileNotFound);
}

namespace {

// mattrib's letters for the bits it reads and sets.
const struct {
  uint8_t bit;
  QChar letter;
} kAttributeLetters[] = {
    {kFatReadOnly, QLatin1Char('r')},
    {kFatHidden, QLatin1Char('h')},
    {kFatSystem, QLatin1Char('s')},
    {kFatArchive, QLatin1Char('a')},
};

}  // namespace

uint8_t DiskImage::FatAttributes(const QStringList& path) const {
  const DriveLock lock(path_, DriveLock::Mode::kShared);
  const QStringList components = Normalized(path);
  if (components.isEmpty()) throw DosError{FileNotFound};
  const QStringList folder = components.mid(0, components.size() - 1);
  const ImageEntry* entry = FindEntry(Listing(folder, false).entries, components.last());
  if (entry == nullptr || entry->isDirectory) throw DosError{FileNotFound};
  const MtoolsOutcome read = mtools_->Run(MtoolsCall{
      QStringLiteral("mattrib"),
      {QStringLiteral("-i"), Image(), MtoolsRunner::EntryArgument(folder, entry->name)}});
  if (!read.Succeeded()) mtools_->ThrowFailed(read, DeviceIoError);
  // "  A SHR  ::/MSDOS.SYS": the letters stand before the path.
  const QString output = QString::fromUtf8(read.output);
  const QString letters = output.left(output.indexOf(QLatin1String("::/"))).toLower();
  uint8_t attributes = 0;
  for (const auto& [bit, letter] : kAttributeLetters) {
    if (letters.contains(letter)) attributes |= bit;
  }
  return attributes;
}

void DiskImage::SetFatAttributes(const QStringList& path, uint8_t attributes) const {
  const DriveLock lock(path_, DriveLock::Mode::kExclusive);
  const QStringList components = Normalized(path);
  if (components.isEmpty()) throw DosError{FileNotFound};
  const QStringList folder = components.mid(0, components.size() - 1);
  const ImageEntry* entry = FindEntry(Listing(folder, false).entries, components.last());
  if (entry == nullptr || entry->isDirectory) throw DosError{FileNotFound};
  writes_.RequireWritable();
  QStringList arguments{QStringLiteral("-i"), Image()};
  for (const auto& [bit, letter] : kAttributeLetters) {
    arguments.append(((attributes & bit) != 0 ? QLatin1Char('+') : QLatin1Char('-')) + letter);
  }
  arguments.append(MtoolsRunner::EntryArgument(folder, entry->name));
  cache_.Forget();  // the read-only attribute is in the listings
  const MtoolsOutcome set = mtools_->Run(MtoolsCall{QStringLiteral("mattrib"), arguments});
  if (!set.Succeeded()) mtools_->ThrowFailed(set, PathFileAccessError);
}

void DiskImage::MakeFolder(const QStringList& path) const {
  const DriveLock lock(path_, DriveLock::Mode::kExclusive);
  const QStringList components = Normalized(path);
  if (components.isEmpty()) throw DosError{PathFileAccessError};
  const QStringList folder = components.mid(0, components.size() - 1);
  if (FindEntry(Listing(folder, false).entries, components.last()) != nullptr) {
    throw DosError{PathFileAccessError};
  }
  const QString name = PlainShortName(components.last());
  if (name.isEmpty()) throw DosError{BadFileName};
  writes_.RequireWritable();
  cache_.Forget();
  const MtoolsOutcome made =
      mtools_->Run(MtoolsCall{QStringLiteral("mmd"),
                              {QStringLiteral("-D"), QStringLiteral("s"), QStringLiteral("-i"),
                               Image(), MtoolsRunner::EntryArgument(folder, name)}});
  if (!made.Succeeded()) mtools_->ThrowFailed(made, PathNotFound);
}

}  // namespace bootdeck
