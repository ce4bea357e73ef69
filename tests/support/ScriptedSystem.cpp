#include "support/ScriptedSystem.h"

#include "core/dos/DosError.h"

namespace bootdeck::testing {

void ScriptedSystem::StartProgram(const QString& command, const QStringList& arguments) {
  if (startError != 0) throw DosError{static_cast<DosErrorNumber>(startError)};
  started.append({command, arguments});
}

}  // namespace bootdeck::testing
