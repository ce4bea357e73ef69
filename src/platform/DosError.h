#pragma once

#include <QString>

namespace bootdeck {

// DOS error numbers as the program tells file errors apart. The platform raises them as a
// DosError; each command catches it and decides by number, as the BASIC runtime did.
namespace DosErrorNumber {
constexpr int kBadFileName = 52;
constexpr int kFileNotFound = 53;
constexpr int kFileAlreadyOpen = 55;
constexpr int kDeviceIoError = 57;
constexpr int kFileAlreadyExists = 58;
constexpr int kDiskFull = 61;
constexpr int kInputPastEndOfFile = 62;
constexpr int kBadRecordNumber = 63;
constexpr int kBadFileNameOrNumber = 64;
constexpr int kTooManyFiles = 67;
constexpr int kDeviceUnavailable = 68;
constexpr int kPermissionDenied = 70;
constexpr int kDiskNotReady = 71;
constexpr int kPathFileAccessError = 75;
constexpr int kPathNotFound = 76;
}  // namespace DosErrorNumber

// The standard description of an error number, worded as the BASIC runtime words it.
QString ErrorDescription(int number);

// Maps a host errno value to its DOS error number (see the platform table in the README).
int DosErrorFromErrno(int hostErrno);

// The one exception of the program: a failed platform file service and its DOS error number.
struct DosError {
  int number;
  QString Description() const { return ErrorDescription(number); }
};

}  // namespace bootdeck
