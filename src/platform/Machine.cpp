#include "platform/Machine.h"

namespace bootdeck {
Machine::Machine(QString directory) : directory_(std::move(directory)) {}
QString Machine::DefaultDirectory() { return QString(); }
QList<QChar> Machine::DriveLetters() const { return {}; }
const Drive* Machine::DriveFor(QChar) const { return nullptr; }
QString Machine::HostPath(const QString&) const { return QString(); }
void Machine::EnsureDriveC() const {}
}  // namespace bootdeck
