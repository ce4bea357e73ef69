#include "platform/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>

#include "platform/DosError.h"

namespace bootdeck {

namespace {

using namespace DosErrorNumber;

// Opens the host file with open(2) itself, so that the exact errno decides the DOS error,
// and hands the descriptor to a buffered QFile.
std::unique_ptr<QFile> OpenHostFile(const QString& hostPath, int flags, QIODevice::OpenMode mode) {
  const int fd = ::open(QFile::encodeName(hostPath).constData(), flags | O_CLOEXEC, 0666);
  if (fd < 0) throw DosError{DosErrorForHostPath(errno, hostPath)};
  struct stat st {};
  if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
    ::close(fd);
    throw DosError{kPathFileAccessError};
  }
  auto file = std::make_unique<QFile>();
  if (!file->open(fd, mode, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    throw DosError{kDeviceIoError};
  }
  return file;
}

int WriteErrorNumber(const QFile& file) {
  return file.error() == QFileDevice::ResourceError ? kDiskFull : kDeviceIoError;
}

}  // namespace

TextFileWriter::TextFileWriter() = default;
TextFileWriter::~TextFileWriter() = default;

void TextFileWriter::Open(const Machine& machine, const QString& dosPath) {
  file_.reset();
  const QString host = machine.HostPath(dosPath);
  // A file without write permission is read-only to DOS, also where the host would let
  // us truncate it (as root).
  struct stat st {};
  if (::stat(QFile::encodeName(host).constData(), &st) == 0 && S_ISREG(st.st_mode) &&
      (st.st_mode & 0222) == 0) {
    throw DosError{kPathFileAccessError};
  }
  file_ = OpenHostFile(host, O_WRONLY | O_CREAT | O_TRUNC, QIODevice::WriteOnly);
}

void TextFileWriter::WriteLine(const QString& text) {
  if (!file_) throw DosError{kBadFileNameOrNumber};
  QByteArray line = text.toLatin1();
  line.append("\r\n", 2);
  // A buffered write may fail later, when the buffer goes out: error() tells either way.
  if (file_->write(line) != line.size() || file_->error() != QFileDevice::NoError) {
    throw DosError{WriteErrorNumber(*file_)};
  }
}

void TextFileWriter::Close() {
  if (!file_) return;
  // The last lines are still in the buffer: a failure to write them is reported here, and
  // the file is closed either way, so a second Close does nothing. A write that already
  // failed was reported by WriteLine; an error handler closing the file hears nothing more.
  const bool alreadyReported = file_->error() != QFileDevice::NoError;
  const bool flushed = alreadyReported || file_->flush();
  const int error = flushed ? 0 : WriteErrorNumber(*file_);
  file_.reset();
  if (!flushed) throw DosError{error};
}

bool TextFileWriter::IsOpen() const {
  return file_ != nullptr;
}

TextFileReader::TextFileReader() = default;
TextFileReader::~TextFileReader() = default;

void TextFileReader::Open(const Machine& machine, const QString& dosPath) {
  file_.reset();
  file_ = OpenHostFile(machine.HostPath(dosPath), O_RDONLY, QIODevice::ReadOnly);
}

bool TextFileReader::AtEnd() const {
  return !file_ || file_->atEnd();
}

QString TextFileReader::ReadLine() {
  if (!file_) throw DosError{kBadFileNameOrNumber};
  if (file_->atEnd()) throw DosError{kInputPastEndOfFile};
  QByteArray line = file_->readLine();
  if (line.isEmpty()) throw DosError{kDeviceIoError};  // not at the end, yet nothing came
  if (line.endsWith('\n')) line.chop(1);
  if (line.endsWith('\r')) line.chop(1);
  return QString::fromLatin1(line);
}

void TextFileReader::Close() {
  file_.reset();
}

bool TextFileReader::IsOpen() const {
  return file_ != nullptr;
}

}  // namespace bootdeck
