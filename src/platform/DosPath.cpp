#include "platform/DosPath.h"

namespace bootdeck {
DosPath DosPath::Parse(const QString&) { return {QChar('C'), {}}; }
QString DosPath::ToString() const { return QString(drive) + QStringLiteral(":\\") + components.join('\\'); }
DosPath DosPath::Parent() const { return *this; }
DosPath DosPath::Child(const QString&) const { return *this; }
}  // namespace bootdeck
