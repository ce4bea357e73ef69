#include "core/dos/TextFile.h"

#include <cstring>

#include "core/dos/DosError.h"
#include "core/dos/DosPath.h"
#include "core/dos/TextLines.h"

namespace bootdeck {

namespace {

using enum DosErrorNumber;

// Files are read and written in chunks of this size: a 10 MB file takes a few hundred
// system calls, and no line costs an allocation of its own beyond its text.
constexpr qsizetype kChunkSize = 64 * 1024;

}  // namespace

TextFileWriter::TextFileWriter() = default;

TextFileWriter::~TextFileWriter() = default;

void TextFileWriter::Open(const Machine& machine, const QString& dosPath) {
  Abort();
  const DosPath path = DosPath::Parse(dosPath);
  Drive& drive = machine.DriveOf(path);
  out_ = drive.Replace(path.components);
  targetIdentity_ = drive.Identity(path.components);
  buffer_.reserve(kChunkSize + 1024);
}

void TextFileWriter::WriteLine(QByteArrayView bytes) {
  if (!out_) throw DosError{BadFileNameOrNumber};
  buffer_.append(bytes);
  buffer_.append("\r\n", 2);
  if (buffer_.size() >= kChunkSize) Flush();
}

void TextFileWriter::WriteLines(QByteArrayView lines) {
  if (!out_) throw DosError{BadFileNameOrNumber};
  buffer_.append(lines);
  if (buffer_.size() >= kChunkSize) Flush();
}

void TextFileWriter::WriteLine(QStringView text) {
  if (!out_) throw DosError{BadFileNameOrNumber};
  const qsizetype start = buffer_.size();
  buffer_.resize(start + text.size() + 2);
  char* out = buffer_.data() + start;
  for (const QChar c : text) *out++ = c.unicode() < 256 ? static_cast<char>(c.unicode()) : '?';
  *out++ = '\r';
  *out = '\n';
  if (buffer_.size() >= kChunkSize) Flush();
}

// Writes out the buffered lines. A failure drops the file and is reported once: the error
// handler that closes the file afterwards hears nothing more.
void TextFileWriter::Flush() {
  try {
    out_->Write(buffer_);
  } catch (const DosError&) {
    out_.reset();
    buffer_.resize(0);
    throw;
  }
  buffer_.resize(0);  // keeps the storage for the next lines
}

void TextFileWriter::Complete() {
  if (!out_) return;
  try {
    if (!buffer_.isEmpty()) Flush();
    out_->Complete();
  } catch (const DosError&) {
    out_.reset();
    throw;
  }
}

void TextFileWriter::Commit() {
  if (!out_) return;
  Complete();
  const std::unique_ptr<FileReplacement> out = std::move(out_);
  out->Commit();
}

void TextFileWriter::Close() {
  Commit();
}

void TextFileWriter::Abort() {
  out_.reset();
  buffer_.clear();
}

bool TextFileWriter::IsOpen() const {
  return out_ != nullptr;
}

// A target that did not exist when the file was opened is no file anyone could read.
bool TextFileWriter::Replaces(const QByteArray& identity) const {
  return out_ && !targetIdentity_.isEmpty() && identity == targetIdentity_;
}

TextFileReader::TextFileReader() = default;

TextFileReader::~TextFileReader() = default;

void TextFileReader::Open(const Machine& machine, const QString& dosPath) {
  Close();
  const DosPath path = DosPath::Parse(dosPath);
  source_ = machine.DriveOf(path).OpenRead(path.components);
  // The first chunk is read at once: a folder, which opens like a file, is refused here.
  try {
    Fill();
  } catch (const DosError&) {
    Close();
    throw;
  }
}

QByteArray TextFileReader::Identity() const {
  return source_ ? source_->Identity() : QByteArray();
}

bool TextFileReader::Fill() {
  if (endOfFile_) return false;
  // Keep only the unread rest, then read the next chunk behind it.
  buffer_.remove(0, position_);
  position_ = 0;
  const qsizetype kept = buffer_.size();
  buffer_.resize(kept + kChunkSize);
  qint64 n = 0;
  try {
    n = source_->Read(buffer_.data() + kept, kChunkSize);
  } catch (const DosError& error) {
    buffer_.resize(kept);
    throw DosError(error.number == PathFileAccessError ? error.number : DeviceIoError,
                   error.hostPath, error.hostErrno);
  }
  buffer_.resize(kept + n);
  if (n == 0) endOfFile_ = true;
  return n > 0;
}

bool TextFileReader::AtEnd() const {
  if (!source_) return true;
  if (position_ < buffer_.size()) return false;
  // Whether more follows is known only by reading on.
  auto* self = const_cast<TextFileReader*>(this);
  try {
    return !self->Fill();
  } catch (const DosError&) {
    return false;  // the next ReadLine reports the error
  }
}

QString TextFileReader::ReadLine() {
  if (!source_) throw DosError{BadFileNameOrNumber};
  if (AtEnd()) throw DosError{InputPastEndOfFile};
  const QByteArrayView line = NextLine();
  return QString::fromLatin1(line.data(), line.size());
}

void TextFileReader::CopyLinesTo(TextFileWriter& target) {
  if (!source_) throw DosError{BadFileNameOrNumber};
  while (!AtEnd()) {
    // Lines that end with CR LF come out as they went in: they go across a run at a time,
    // not a line at a time (a menu copies megabytes of them).
    if (const qsizetype run = CrLfLinesAhead(); run > 0) {
      target.WriteLines(QByteArrayView(buffer_.constData() + position_, run));
      position_ += run;
      continue;
    }
    const QByteArrayView line = NextLine();
    const qsizetype end = line.indexOf(kDosEndOfText);
    if (end < 0) {
      target.WriteLine(line);
      continue;
    }
    if (end > 0) target.WriteLine(line.first(end));
    // Nothing after the Ctrl+Z is part of the file for DOS.
    position_ = buffer_.size();
    endOfFile_ = true;
    return;
  }
}

qsizetype TextFileReader::CrLfLinesAhead() const {
  const char* begin = buffer_.constData() + position_;
  const char* end = buffer_.constData() + buffer_.size();
  if (const void* stop = std::memchr(begin, kDosEndOfText, static_cast<size_t>(end - begin))) {
    end = static_cast<const char*>(stop);
  }
  const char* lineStart = begin;
  while (const void* found = std::memchr(lineStart, '\n', static_cast<size_t>(end - lineStart))) {
    const char* lineFeed = static_cast<const char*>(found);
    if (lineFeed == lineStart || lineFeed[-1] != '\r') break;  // a line feed alone
    lineStart = lineFeed + 1;
  }
  return lineStart - begin;
}

QByteArrayView TextFileReader::NextLine() {
  qsizetype searched = position_;
  qsizetype end = -1;
  for (;;) {
    const char* start = buffer_.constData() + searched;
    const void* newline = std::memchr(start, '\n', static_cast<size_t>(buffer_.size() - searched));
    if (newline != nullptr) {
      end = static_cast<const char*>(newline) - buffer_.constData();
      break;
    }
    searched = buffer_.size() - position_;  // offsets move when Fill drops the read part
    if (!Fill()) break;
    searched += position_;
  }
  // Without a line feed this is the last line, without an ending.
  const qsizetype next = end >= 0 ? end + 1 : buffer_.size();
  qsizetype length = (end >= 0 ? end : buffer_.size()) - position_;
  if (length > 0 && buffer_.at(position_ + length - 1) == '\r') --length;
  const QByteArrayView line(buffer_.constData() + position_, length);
  position_ = next;
  return line;
}

void TextFileReader::Close() {
  source_.reset();
  buffer_.clear();
  position_ = 0;
  endOfFile_ = false;
}

bool TextFileReader::IsOpen() const {
  return source_ != nullptr;
}

}  // namespace bootdeck
