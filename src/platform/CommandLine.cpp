#include "platform/CommandLine.h"

namespace bootdeck {
std::optional<QStringList> SplitCommand(const QString& command) { return QStringList{command}; }
QString FindProgram(const QString& name) { return name; }
}  // namespace bootdeck
