#pragma once

#include <QByteArray>
#include <QString>

#include "core/dos/Machine.h"

namespace bootdeck {

// Sequential text file for writing: created anew, each line ends with CR LF, bytes pass
// unchanged (texts are Latin-1, so every byte value round-trips). Errors throw DosError:
// Open 76 / 68 / 75 when the path cannot be reached or written; WriteLine 61 or 57 when the
// bytes cannot be written; Close 61 or 57 for buffered lines that could not be written (the
// file is closed anyway; after a failed WriteLine, Close is quiet; closing twice is harmless).
class TextFileWriter {
 public:
  TextFileWriter();
  ~TextFileWriter();
  void Open(const Machine& machine, const QString& dosPath);
  void WriteLine(QStringView text);
  // A line of bytes as they stand: for copying a file verbatim.
  void WriteLine(QByteArrayView bytes);
  void Close();
  bool IsOpen() const;

 private:
  void Flush();

  int fd_ = -1;
  QByteArray buffer_;  // lines not yet written
  bool failed_ = false;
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
  // copy with CR LF endings, without a string for each line.
  void CopyLinesTo(TextFileWriter& target);
  void Close();
  bool IsOpen() const;

 private:
  // Reads more of the file into the buffer; false at the end of the file.
  bool Fill();
  // The next line's bytes inside the buffer, valid until the buffer is read on.
  QByteArrayView NextLine();

  int fd_ = -1;
  QByteArray buffer_;  // read ahead; the next line starts at position_
  qsizetype position_ = 0;
  bool endOfFile_ = false;
};

}  // namespace bootdeck
