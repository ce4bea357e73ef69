#pragma once

#include <QByteArrayView>
#include <QDateTime>

namespace bootdeck {

// New content for one file that takes the old file's place only at Commit: until then, and
// whatever happens on the way (an error, a full disk, a crash), the old file stays whole.
// A writer that must replace several files together completes each one first and commits
// them only when all are complete. Errors throw DosError. Destroying a replacement that
// was not committed drops the new content.
class FileReplacement {
 public:
  virtual ~FileReplacement() = default;
  // Appends bytes to the new content: 61 when the disk is full, 57 for another failure.
  virtual void Write(QByteArrayView bytes) = 0;
  // The date and time of the last change that the new file shall carry (as COPY keeps the
  // source's); without it the file has the time it was written.
  virtual void SetLastModified(const QDateTime& when) = 0;
  // Makes the new content safe on the disk, ready to be put in place. After a failure the
  // replacement is dropped.
  virtual void Complete() = 0;
  // Puts the new content in the old file's place (completing it first when needed).
  virtual void Commit() = 0;
  // Drops the new content; the old file stays as it was. Never fails.
  virtual void Abort() = 0;
};

}  // namespace bootdeck
