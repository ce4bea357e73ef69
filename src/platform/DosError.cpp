#include "platform/DosError.h"

namespace bootdeck {
QString ErrorDescription(int) { return QString(); }
int DosErrorFromErrno(int) { return DosErrorNumber::kPathFileAccessError; }
}  // namespace bootdeck
