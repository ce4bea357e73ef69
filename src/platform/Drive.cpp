#include "platform/Drive.h"

namespace bootdeck {
HostDirectoryDrive::HostDirectoryDrive(QChar letter, QString rootDirectory)
    : letter_(letter), root_(std::move(rootDirectory)) {}
QString HostDirectoryDrive::HostPath(const QStringList&) const { return root_; }
bool HostDirectoryDrive::IsReady() const { return true; }
}  // namespace bootdeck
