#include "cli/RequireDrives.h"

#include <QTextStream>

#include "cli/UsageText.h"
#include "core/dos/Machine.h"
#include "core/system/Platform.h"

namespace bootdeck::cli {

bool RequireDrives(const CommandContext& context) {
  const Machine& machine = context.platform.machine;
  if (machine.HasDeviceFolder()) return true;
  context.err << ProgramName() << QStringLiteral(": ") << machine.Directory()
              << QStringLiteral(" is no machine directory: it has no dosdevices folder.\n");
  context.err.flush();
  return false;
}

}  // namespace bootdeck::cli
