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

std::optional<PresetChoice> ReadPreset(ProfileStore& profile, UserInterface& ui, int16_t number) {
  using namespace settings;
  const QString section = PresetSection(number);
  PresetChoice preset;
  preset.number = number;
  const std::pair<TextKey, QString*> keys[] = {
      {kLabel.WithDefault(DefaultPresetLabel(number)), &preset.label},
      {kAutoexec, &preset.autoexec},
      {kConfig, &preset.config}};
  for (const auto& [key, value] : keys) {
    if (profile.Read(section, key, *value) == 0) {
      // The main window's text when it cannot load a preset.
      ui.MsgBox(QStringLiteral("Could not get profile string: ") + section + QLatin1Char(':') +
                key.name);
      return std::nullopt;
    }
  }
  // An empty description reads as length 0 as well: not a failure.
  profile.Read(section, kDescription, preset.description);
  return preset;
}

}  // namespace bootdeck::cli
