#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

#include "core/dos/Drive.h"
#include "core/dos/Machine.h"

namespace bootdeck {

// Sequential text file for writing: each line ends with CR LF, bytes pass unchanged (texts
// are Latin-1, so every byte value round-trips). The file is written beside its target and
// replaces it only at Close (or Commit): a run that fails or is dropped leaves the old file
// whole. Errors throw DosError: Open 76 / 68 / 75 when the path cannot be reached or written;
// WriteLine 61 or 57 when the bytes cannot be written; Close, Complete and Commit 61 or 57 for
// buffered lines that could not be written. After a failure the new content is gone and Close
// is quiet; closing twice is harmless.
class TextFileWriter {
 public:
  TextFileWriter();
  ~TextFileWriter();  // drops a file that was not closed
  void Open(const Machine& machine, const QString& dosPath);
  void WriteLine(QStringView text);
  // A line of bytes as they stand: for copying a file verbatim.
  void WriteLine(QByteArrayView bytes);
  // Whole lines that already end with CR LF, as they stand.
  void WriteLines(QByteArrayView lines);
  // Complete and Commit in one: the new file takes the old one's place.
  void Close();
  // Writes out the last lines and makes the file safe on the disk; it takes the target's
  // place only at Commit. Files that must change together are all completed, then committed.
  void Complete();
  void Commit();
  // Drops the new content; the target stays as it was.
  void Abort();
  bool IsOpen() const;
  // True when identity (FileSource::Identity, Drive::Identity) is that of the existing file
  // this writer replaces: an open input that is its target, by whatever path it was opened.
  bool Replaces(const QByteArray& identity) const;

 private:
  void Flush();

  std::unique_ptr<FileReplacement> out_;
  QByteArray targetIdentity_;  // of the file replaced, as it was at Open
  QByteArray buffer_;          // lines not yet written
};

// Sequential text file for reading: lines without their endings (CR LF, LF or none on the
// last line). Errors throw DosError; a missing file is 53, reading past the end 62.
class TextFileReader {
 public:
  TextFileReader();
  ~TextFileReader();
  void Open(const Machine& machine, const QString& dosPath);
  bool AtEnd() const;
  QString ReadLine();
  // Writes every line still to read as a line of target, bytes as they stand: a verbatim
  // copy with CR LF endings, without a string for each line. The copy ends at the first
  // Ctrl+Z, where DOS ends a text file (COPY CON leaves one after the last line).
  void CopyLinesTo(TextFileWriter& target);
  void Close();
  bool IsOpen() const;
  // The open file's identity (see Drive::Identity); empty while none is open.
  QByteArray Identity() const;

 private:
  // Reads more of the file into the buffer; false at the end of the file.
  bool Fill();
  // The next line's bytes inside the buffer, valid until the buffer is read on.
  QByteArrayView NextLine();
  // The length of the lines from the next one on, in the buffer, that a copy takes as they
  // stand: each ends with CR LF, and no Ctrl+Z comes before their end.
  qsizetype CrLfLinesAhead() const;

  std::unique_ptr<FileSource> source_;
  QByteArray buffer_;  // read ahead; the next line starts at position_
  qsizetype position_ = 0;
  bool endOfFile_ = false;
};

}  // namespace bootdeck
