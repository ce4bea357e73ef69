#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

namespace bootdeck {

// DOS error numbers as the program tells file errors apart. The platform raises them as a
// DosError; each command decides by the error, as the BASIC runtime did. The values are the
// runtime's own numbers: the messages and the settings file show them (see Number).
enum class DosErrorNumber : int {
  IllegalFunctionCall = 5,
  Overflow = 6,
  OutOfMemory = 7,
  BadFileNameOrNumber = 52,
  FileNotFound = 53,
  BadFileMode = 54,
  FileAlreadyOpen = 55,
  DeviceIoError = 57,
  FileAlreadyExists = 58,
  DiskFull = 61,
  InputPastEndOfFile = 62,
  BadRecordNumber = 63,
  BadFileName = 64,
  TooManyFiles = 67,
  DeviceUnavailable = 68,
  PermissionDenied = 70,
  DiskNotReady = 71,
  RenameAcrossDrives = 74,
  PathFileAccessError = 75,
  PathNotFound = 76,
};

// The number as the messages and the settings file show it.
constexpr int Number(DosErrorNumber error) {
  return static_cast<int>(error);
}

// The standard description of an error number, worded as the BASIC runtime words it.
QString ErrorDescription(DosErrorNumber error);

// "Error #  53.  File not found": the number as BASIC's Str$ gives it (a blank for the sign
// after the "# "), two blanks, and the description.
QString NumberedErrorMessage(DosErrorNumber error);

// Maps a host errno value to its DOS error number (ENOENT is FileNotFound here; where the path is
// known, DosErrorForHostPath tells a missing file from a missing directory).
DosErrorNumber DosErrorFromErrno(int hostErrno);

// The DOS error number of a failed write or sync of a file's content: DiskFull when the disk
// (or the user's quota, or the largest file size) is full, else DeviceIoError.
DosErrorNumber WriteErrorNumber(int hostErrno);

// The DOS error number of an errno raised by an operation on hostPath: ENOENT becomes
// PathNotFound when the directory that should hold hostPath is missing, else as DosErrorFromErrno.
DosErrorNumber DosErrorForHostPath(int hostErrno, const QString& hostPath);

// The one exception of the program: a failed platform file service and its DOS error number.
// Where a host file operation failed, it also carries the host path and the errno, so that a
// message can say which file and why in its details.
class DosError : public std::exception {
 public:
  explicit DosError(DosErrorNumber number, QString hostPath = {}, int hostErrno = 0,
                    QString reason = {});
  DosErrorNumber number;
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
