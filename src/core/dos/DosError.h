#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

namespace bootdeck {

// DOS error numbers as the program tells file errors apart. The platform raises them as a
// DosError; each command catches it and decides by number, as the BASIC runtime did.
namespace DosErrorNumber {
constexpr int kIllegalFunctionCall = 5;
constexpr int kOverflow = 6;
constexpr int kOutOfMemory = 7;
constexpr int kBadFileNameOrNumber = 52;
constexpr int kFileNotFound = 53;
constexpr int kBadFileMode = 54;
constexpr int kFileAlreadyOpen = 55;
constexpr int kDeviceIoError = 57;
constexpr int kFileAlreadyExists = 58;
constexpr int kDiskFull = 61;
constexpr int kInputPastEndOfFile = 62;
constexpr int kBadRecordNumber = 63;
constexpr int kBadFileName = 64;
constexpr int kTooManyFiles = 67;
constexpr int kDeviceUnavailable = 68;
constexpr int kPermissionDenied = 70;
constexpr int kDiskNotReady = 71;
constexpr int kRenameAcrossDrives = 74;
constexpr int kPathFileAccessError = 75;
constexpr int kPathNotFound = 76;
}  // namespace DosErrorNumber

// The standard description of an error number, worded as the BASIC runtime words it.
QString ErrorDescription(int number);

// "Error #  53.  File not found": the number as BASIC's Str$ gives it (a blank for the sign
// after the "# "), two blanks, and the description.
QString NumberedErrorMessage(int number);

// Maps a host errno value to its DOS error number (ENOENT is 53 here; where the path is
// known, DosErrorForHostPath tells a missing file from a missing directory).
int DosErrorFromErrno(int hostErrno);

// The DOS error number of a failed write or sync of a file's content: 61 when the disk (or
// the user's quota, or the largest file size) is full, else 57.
int WriteErrorNumber(int hostErrno);

// The DOS error number of an errno raised by an operation on hostPath: ENOENT becomes 76
// when the directory that should hold hostPath is missing, else as DosErrorFromErrno.
int DosErrorForHostPath(int hostErrno, const QString& hostPath);

// The one exception of the program: a failed platform file service and its DOS error number.
// Where a host file operation failed, it also carries the host path and the errno, so that a
// message can say which file and why in its details.
class DosError : public std::exception {
 public:
  explicit DosError(int number, QString hostPath = {}, int hostErrno = 0, QString reason = {});
  int number;
  QString hostPath;
  int hostErrno;
  // Why, where the system's own error text would not say it ("C:\GAMES leads outside drive
  // C"); it then stands in the details in place of that text.
  QString reason;
  QString Description() const { return ErrorDescription(number); }
  // The host path and the system's own error text (or the reason), for a message's details;
  // empty when the error did not come from a host file operation.
  QString HostDetails() const;
  const char* what() const noexcept override { return what_.constData(); }

 private:
  QByteArray what_;
};

}  // namespace bootdeck
