#include "platform/HostSystem.h"

namespace bootdeck {
uint32_t HostSystem::GetVersion() { return 0x06160000u; }
QString HostSystem::EnvironmentString(int) { return QString(); }
QDateTime HostSystem::Now() { return QDateTime::currentDateTime(); }
QString HostSystem::GeneralDate(const QDateTime&) { return QString(); }
bool HostSystem::ExitWindows(int, int) { return false; }
void HostSystem::StartProgram(const QString&, const QStringList&) {}
}  // namespace bootdeck
