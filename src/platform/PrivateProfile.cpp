#include "platform/PrivateProfile.h"

namespace bootdeck {
int PrivateProfile::GetPrivateProfileInt(const QString&, const QString&, int defaultValue,
                                         const QString&) const {
  return defaultValue;
}
int PrivateProfile::GetPrivateProfileString(const QString&, const QString&, const QString&,
                                            QString& buffer, int, const QString&) const {
  buffer.clear();
  return 0;
}
int PrivateProfile::WritePrivateProfileString(const QString&, const QString&, const QString&,
                                              const QString&) const {
  return 0;
}
int PrivateProfile::GetSystemDirectory(QString&, int) const { return 0; }
QString PrivateProfile::ProfilePath(const QString& fileName) const { return fileName; }
}  // namespace bootdeck
