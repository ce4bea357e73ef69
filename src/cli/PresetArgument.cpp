#include "cli/PresetArgument.h"

#include <QCommandLineParser>
#include <QTextStream>

#include "cli/UsageText.h"
#include "core/dos/Machine.h"
#include "core/settings/SettingsKeys.h"
#include "core/system/Platform.h"

namespace bootdeck::cli {

std::optional<int16_t> PresetNumberArgument(const CommandContext& context,
                                            const QCommandLineParser& parser,
                                            const QString& command) {
  const QString argument = parser.positionalArguments().value(0);
  bool ok = false;
  const int number = argument.toInt(&ok);
  if (ok && number >= settings::kFirstPreset && number <= settings::kMultiConfigPreset) {
    return static_cast<int16_t>(number);
  }
  context.err << ProgramName() << u' ' << command << QStringLiteral(": '") << argument
              << QStringLiteral("' is no preset number (1 to 11).\n") << UsageHint(command)
              << u'\n';
  context.err.flush();
  return std::nullopt;
}

bool RequireDrives(const CommandContext& context) {
  const Machine& machine = context.platform.machine;
  if (machine.HasDeviceFolder()) return true;
  context.err << ProgramName() << QStringLiteral(": ") << machine.Directory()
              << QStringLiteral(" is no machine directory: it has no dosdevices folder.\n");
  context.err.flush();
  return false;
}

void OpenSettings(ProfileStore& profile) {
  profile.SetProfileFile(settings::kFileName);
}

}  // namespace bootdeck::cli
