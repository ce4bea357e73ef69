#include "core/profile/PrivateProfile.h"

#include <optional>

#include "core/dos/DosError.h"
#include "core/dos/DosPath.h"
#include "core/dos/DriveLock.h"
#include "core/dos/MachineLock.h"
#include "core/profile/IniText.h"

namespace bootdeck {

namespace {

// A file name without a directory: the file lives in the Windows directory.
bool InWindowsDirectory(const QString& fileName) {
  return !fileName.contains(QLatin1Char('\\')) && !fileName.contains(QLatin1Char('/')) &&
         !fileName.contains(QLatin1Char(':'));
}

// Names and values are Windows ANSI text: one byte a character, no conversion.
QByteArray Ansi(const QString& text) {
  return text.toLatin1();
}

// Copies at most size - 1 characters of text into buffer, as into a C buffer of that size.
int CopyOut(const QString& text, QString& buffer, int size) {
  if (size <= 0) return 0;
  const int count = static_cast<int>(std::min<qsizetype>(text.size(), size - 1));
  buffer = text.left(count);
  return count;
}

}  // namespace

QString PrivateProfile::ProfilePath(const QString& fileName) const {
  if (!InWindowsDirectory(fileName)) return fileName;
  return machine_.WindowsDirectory() + QLatin1Char('\\') + fileName;
}

std::optional<PrivateProfile::ProfileFile> PrivateProfile::FileOf(const QString& fileName) const {
  if (fileName.trimmed().isEmpty()) return std::nullopt;
  const DosPath path = DosPath::Parse(ProfilePath(fileName));
  Drive* drive = machine_.DriveFor(path.drive);
  if (drive == nullptr) return std::nullopt;  // an unmapped drive: no file there
  return ProfileFile{drive, path.components};
}

PrivateProfile::Snapshot::Snapshot(const PrivateProfile& profile) : profile_(profile) {
  ++profile_.snapshots_;
}

PrivateProfile::Snapshot::~Snapshot() {
  if (--profile_.snapshots_ == 0) profile_.held_.reset();
}

std::optional<QString> PrivateProfile::StoredValue(const QString& section, const QString& key,
                                                   const QString& fileName) const {
  std::optional<QByteArray> text;  // none when missing or unreadable
  if (snapshots_ > 0 && held_ && held_->fileName == fileName) {
    text = held_->text;
  } else {
    const std::optional<ProfileFile> file = FileOf(fileName);
    if (!file) return std::nullopt;
    try {
      text = file->drive->ReadFile(file->components);
    } catch (const DosError&) {
      // missing or unreadable: every key has its default
    }
    if (snapshots_ > 0) held_ = HeldFile{fileName, text};
  }
  if (!text) return std::nullopt;
  const std::optional<QByteArrayView> value = ini::FindValue(*text, Ansi(section), Ansi(key));
  if (!value) return std::nullopt;
  return QString::fromLatin1(value->data(), value->size());
}

int PrivateProfile::GetPrivateProfileInt(const QString& section, const QString& key,
                                         int defaultValue, const QString& fileName) const {
  const std::optional<QString> value = StoredValue(section, key, fileName);
  if (!value) return defaultValue;
  return ini::ParseProfileInt(Ansi(*value));
}

int PrivateProfile::GetPrivateProfileString(const QString& section, const QString& key,
                                            const QString& defaultValue, QString& buffer, int size,
                                            const QString& fileName) const {
  const std::optional<QString> value = StoredValue(section, key, fileName);
  return CopyOut(value ? *value : defaultValue, buffer, size);
}

int PrivateProfile::WritePrivateProfileString(const QString& section, const QString& key,
                                              const QString& value, const QString& fileName) const {
  return WritePrivateProfileStrings(section, {{key, value}}, fileName);
}

int PrivateProfile::WritePrivateProfileStrings(const QString& section, const QList<Entry>& entries,
                                               const QString& fileName) const {
  const std::optional<ProfileFile> file = FileOf(fileName);
  if (!file) return 0;
  try {
    // Another Bootdeck on this machine may rewrite the file at the same moment: without the
    // lock, the key that one of us writes would be lost in the other's copy.
    // The drive's lock before the settings file's, the order every writer takes them in:
    // another machine directory on the same drive writes this file too.
    const DriveLock driveLock(DriveLocks::Target(machine_, file->drive->Letter()),
                              DriveLock::Mode::kExclusive);
    const MachineLock lock(machine_.Directory(), MachineLock::Guarding::kSettingsFile);
    // Windows always has its directory; a machine whose drive C is a DOS disk may lack it.
    // A script's command sets up nothing, so there the write fails as in any missing folder.
    if (machine_.MakesWhatItLacks() && InWindowsDirectory(fileName) && file->drive->IsReady()) {
      file->drive->MakeFolder(file->components.mid(0, file->components.size() - 1));
    }
    // An existing file that cannot be read or written is never replaced: its content would
    // be lost, and Windows refuses a read-only file.
    QByteArray old;
    if (file->drive->Resolve(file->components).exists) {
      const DriveEntry entry = file->drive->Examine(file->components);
      if (entry.isDirectory || entry.readOnly) return 0;
      old = file->drive->ReadFile(file->components);
    }
    // Each entry changes the text the one before left, as separate writes would.
    QByteArray updated = std::move(old);
    for (const auto& [key, value] : entries) {
      std::optional<QByteArray> next =
          ini::ApplyWrite(updated, Ansi(section), Ansi(key), Ansi(value));
      if (!next) return 0;
      updated = std::move(*next);
    }
    // The one atomic replace: a failure leaves the old file whole.
    const std::unique_ptr<FileReplacement> out = file->drive->Replace(file->components);
    out->Write(updated);
    out->Commit();
    // A snapshot's later reads see what this write made.
    if (snapshots_ > 0) held_ = HeldFile{fileName, updated};
    return 1;
  } catch (const DosError&) {
    return 0;
  }
}

int PrivateProfile::GetSystemDirectory(QString& buffer, int size) const {
  const QString path = machine_.SystemDirectory();
  const int length = static_cast<int>(path.size());
  if (size <= length) return length + 1;
  buffer = path;
  return length;
}

}  // namespace bootdeck
