#include "core/dos/DosError.h"

#include <cstring>
#include <utility>

#include <sys/stat.h>

#include <QFile>
#include <cerrno>

namespace bootdeck {

QString ErrorDescription(int number) {
  using namespace DosErrorNumber;
  switch (number) {
    case kIllegalFunctionCall:
      return QStringLiteral("Illegal function call");
    case kOverflow:
      return QStringLiteral("Overflow");
    case kOutOfMemory:
      return QStringLiteral("Out of memory");
    case kBadFileNameOrNumber:
      return QStringLiteral("Bad file name or number");
    case kFileNotFound:
      return QStringLiteral("File not found");
    case kBadFileMode:
      return QStringLiteral("Bad file mode");
    case kFileAlreadyOpen:
      return QStringLiteral("File already open");
    case kDeviceIoError:
      return QStringLiteral("Device I/O error");
    case kFileAlreadyExists:
      return QStringLiteral("File already exists");
    case kDiskFull:
      return QStringLiteral("Disk full");
    case kInputPastEndOfFile:
      return QStringLiteral("Input past end of file");
    case kBadRecordNumber:
      return QStringLiteral("Bad record number");
    case kBadFileName:
      return QStringLiteral("Bad file name");
    case kTooManyFiles:
      return QStringLiteral("Too many files");
    case kDeviceUnavailable:
      return QStringLiteral("Device unavailable");
    case kPermissionDenied:
      return QStringLiteral("Permission denied");
    case kDiskNotReady:
      return QStringLiteral("Disk not ready");
    case kRenameAcrossDrives:
      return QStringLiteral("Can't rename with different drive");
    case kPathFileAccessError:
      return QStringLiteral("Path/File access error");
    case kPathNotFound:
      return QStringLiteral("Path not found");
    default:
      return QStringLiteral("Application-defined or object-defined error");
  }
}

int WriteErrorNumber(int hostErrno) {
  return hostErrno == ENOSPC || hostErrno == EDQUOT || hostErrno == EFBIG
             ? DosErrorNumber::kDiskFull
             : DosErrorNumber::kDeviceIoError;
}

int DosErrorFromErrno(int hostErrno) {
  using namespace DosErrorNumber;
  switch (hostErrno) {
    case ENOENT:
      return kFileNotFound;
    case ENOTDIR:
      return kPathNotFound;
    case EBUSY:
    case ETXTBSY:
      return kFileAlreadyOpen;
    case ENOSPC:
    case EDQUOT:
      return kDiskFull;
    case EIO:
      return kDeviceIoError;
    case EEXIST:
      return kFileAlreadyExists;
    case EMFILE:
    case ENFILE:
      return kTooManyFiles;
    case ENAMETOOLONG:
      return kBadFileName;
    case ENOMEM:
      return kOutOfMemory;
    default:  // EACCES, EPERM, EROFS, EISDIR and whatever else the host may say
      return kPathFileAccessError;
  }
}

int DosErrorForHostPath(int hostErrno, const QString& hostPath) {
  if (hostErrno != ENOENT) return DosErrorFromErrno(hostErrno);
  const int slash = hostPath.lastIndexOf(QLatin1Char('/'));
  const QString folder = slash <= 0 ? QStringLiteral("/") : hostPath.left(slash);
  struct stat st {};
  const bool folderExists =
      ::stat(QFile::encodeName(folder).constData(), &st) == 0 && S_ISDIR(st.st_mode);
  return folderExists ? DosErrorNumber::kFileNotFound : DosErrorNumber::kPathNotFound;
}

DosError::DosError(int errorNumber, QString path, int errnoValue, QString why)
    : number(errorNumber),
      hostPath(std::move(path)),
      hostErrno(errnoValue),
      reason(std::move(why)),
      what_(ErrorDescription(errorNumber).toUtf8()) {}

QString DosError::HostDetails() const {
  if (!reason.isEmpty())
    return hostPath.isEmpty() ? reason : hostPath + QStringLiteral(": ") + reason;
  if (hostPath.isEmpty()) return {};
  if (hostErrno == 0) return hostPath;
  return hostPath + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(hostErrno));
}

QString NumberedErrorMessage(int number) {
  return QStringLiteral("Error #  ") + QString::number(number) + QStringLiteral(".  ") +
         ErrorDescription(number);
}

}  // namespace bootdeck
