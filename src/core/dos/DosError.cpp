#include "core/dos/DosError.h"

#include <cstring>
#include <utility>

#include <sys/stat.h>

#include <QCoreApplication>
#include <QFile>
#include <cerrno>

namespace bootdeck {

QString ErrorDescription(DosErrorNumber error) {
  using enum DosErrorNumber;
  switch (error) {
    case IllegalFunctionCall:
      return QCoreApplication::translate("DosError", "Illegal function call");
    case Overflow:
      return QCoreApplication::translate("DosError", "Overflow");
    case OutOfMemory:
      return QCoreApplication::translate("DosError", "Out of memory");
    case BadFileNameOrNumber:
      return QCoreApplication::translate("DosError", "Bad file name or number");
    case FileNotFound:
      return QCoreApplication::translate("DosError", "File not found");
    case BadFileMode:
      return QCoreApplication::translate("DosError", "Bad file mode");
    case FileAlreadyOpen:
      return QCoreApplication::translate("DosError", "File already open");
    case DeviceIoError:
      return QCoreApplication::translate("DosError", "Device I/O error");
    case FileAlreadyExists:
      return QCoreApplication::translate("DosError", "File already exists");
    case DiskFull:
      return QCoreApplication::translate("DosError", "Disk full");
    case InputPastEndOfFile:
      return QCoreApplication::translate("DosError", "Input past end of file");
    case BadRecordNumber:
      return QCoreApplication::translate("DosError", "Bad record number");
    case BadFileName:
      return QCoreApplication::translate("DosError", "Bad file name");
    case TooManyFiles:
      return QCoreApplication::translate("DosError", "Too many files");
    case DeviceUnavailable:
      return QCoreApplication::translate("DosError", "Device unavailable");
    case PermissionDenied:
      return QCoreApplication::translate("DosError", "Permission denied");
    case DiskNotReady:
      return QCoreApplication::translate("DosError", "Disk not ready");
    case RenameAcrossDrives:
      return QCoreApplication::translate("DosError", "Can't rename with different drive");
    case PathFileAccessError:
      return QCoreApplication::translate("DosError", "Path/File access error");
    case PathNotFound:
      return QCoreApplication::translate("DosError", "Path not found");
  }
  return QCoreApplication::translate("DosError", "Application-defined or object-defined error");
}

DosErrorNumber WriteErrorNumber(int hostErrno) {
  return hostErrno == ENOSPC || hostErrno == EDQUOT || hostErrno == EFBIG
             ? DosErrorNumber::DiskFull
             : DosErrorNumber::DeviceIoError;
}

DosErrorNumber DosErrorFromErrno(int hostErrno) {
  using enum DosErrorNumber;
  switch (hostErrno) {
    case ENOENT:
      return FileNotFound;
    case ENOTDIR:
      return PathNotFound;
    case EBUSY:
    case ETXTBSY:
      return FileAlreadyOpen;
    case ENOSPC:
    case EDQUOT:
      return DiskFull;
    case EIO:
      return DeviceIoError;
    case EEXIST:
      return FileAlreadyExists;
    case EMFILE:
    case ENFILE:
      return TooManyFiles;
    case ENAMETOOLONG:
      return BadFileName;
    case ENOMEM:
      return OutOfMemory;
    default:  // EACCES, EPERM, EROFS, EISDIR and whatever else the host may say
      return PathFileAccessError;
  }
}

DosErrorNumber DosErrorForHostPath(int hostErrno, const QString& hostPath) {
  if (hostErrno != ENOENT) return DosErrorFromErrno(hostErrno);
  const int slash = hostPath.lastIndexOf(QLatin1Char('/'));
  const QString folder = slash <= 0 ? QStringLiteral("/") : hostPath.left(slash);
  struct stat st {};
  const bool folderExists =
      ::stat(QFile::encodeName(folder).constData(), &st) == 0 && S_ISDIR(st.st_mode);
  return folderExists ? DosErrorNumber::FileNotFound : DosErrorNumber::PathNotFound;
}

DosError::DosError(DosErrorNumber errorNumber, QString path, int errnoValue, QString why)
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

QString NumberedErrorMessage(DosErrorNumber error) {
  return QCoreApplication::translate("DosError", "Error #  %1.  %2")
      .arg(QString::number(Number(error)), ErrorDescription(error));
}

}  // namespace bootdeck
