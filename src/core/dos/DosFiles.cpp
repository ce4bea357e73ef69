#include "core/dos/DosFiles.h"

#include "core/dos/DosError.h"
#include "core/dos/DosPath.h"
#include "core/dos/DriveLock.h"

namespace bootdeck {

using enum DosErrorNumber;

qint64 DosFiles::FileSize(const QString& path) const {
  const DriveEntry entry = Examine(path);
  if (entry.isDirectory) throw DosError{FileNotFound};
  return entry.size;
}

QDateTime DosFiles::FileDateTime(const QString& path) const {
  return Examine(path).modified;
}

DriveEntry DosFiles::Examine(const QString& path) const {
  const DosPath parsed = DosPath::Parse(path);
  return machine_.DriveOf(parsed).Examine(parsed.components);
}

std::unique_ptr<FileReplacement> DosFiles::Replace(const QString& path) const {
  const DosPath parsed = DosPath::Parse(path);
  return machine_.DriveOf(parsed).Replace(parsed.components);
}

std::unique_ptr<FileReplacement> DosFiles::PrepareCopy(const QString& source,
                                                       const QString& target) const {
  const DosPath sourcePath = DosPath::Parse(source);
  const DosPath targetPath = DosPath::Parse(target);
  const Drive& sourceDrive = machine_.DriveOf(sourcePath);
  Drive& targetDrive = machine_.DriveOf(targetPath);

  const std::unique_ptr<FileSource> in = sourceDrive.OpenRead(sourcePath.components);
  if (targetDrive.Identity(targetPath.components) == in->Identity()) {
    return nullptr;  // the same file, whatever the path said: nothing to do
  }
  std::unique_ptr<FileReplacement> out = targetDrive.Replace(targetPath.components);
  QByteArray buffer(256 * 1024, Qt::Uninitialized);
  while (const qint64 got = in->Read(buffer.data(), buffer.size())) {
    out->Write(QByteArrayView(buffer.constData(), got));
  }
  // Like COPY, the copy carries the source's date and time.
  out->SetLastModified(in->LastModified());
  out->Complete();
  return out;
}

void DosFiles::FileCopy(const QString& source, const QString& target) const {
  const DriveLocks drives(machine_, {DosPath::Parse(target).drive});
  if (const std::unique_ptr<FileReplacement> copy = PrepareCopy(source, target)) copy->Commit();
}

void DosFiles::Remove(const QString& path) const {
  const DosPath parsed = DosPath::Parse(path);
  const DriveLocks drives(machine_, {parsed.drive});
  machine_.DriveOf(parsed).Remove(parsed.components);
}

DosFiles::ListedFolder DosFiles::ListFolder(const QString& dosDirectory) const {
  QString text = dosDirectory.trimmed();
  if (text.size() == 2 && text[1] == u':') text += u'\\';  // a bare drive is its root
  const DosPath parsed = DosPath::Parse(text);
  FolderListing listing = machine_.DriveOf(parsed).List(parsed.components);
  const QString path = DosPath{parsed.drive, listing.spelling}.ToString();
  return {path, std::move(listing)};
}

bool DosFiles::StillHolds(const ListedFolder& folder) const {
  if (folder.listing.stamp.isEmpty()) return false;
  try {
    const DosPath parsed = DosPath::Parse(folder.path);
    return machine_.DriveOf(parsed).FolderStamp(parsed.components) == folder.listing.stamp;
  } catch (const DosError&) {
    return false;
  }
}

void DosFiles::CheckDirectory(const QString& dosDirectory) const {
  ListFolder(dosDirectory);
}

QStringList DosFiles::SubDirectories(const QString& dosDirectory) const {
  return ListFolder(dosDirectory).listing.folders;
}

QStringList DosFiles::Files(const QString& dosDirectory) const {
  return ListFolder(dosDirectory).listing.files;
}

}  // namespace bootdeck
