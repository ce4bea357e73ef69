#include "cli/PresetNumberArgument.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include "cli/UsageText.h"
#include "core/settings/SettingsKeys.h"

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
  context.err << ProgramName() << u' ' << command << QStringLiteral(": ")
              << QCoreApplication::translate("PresetNumberArgument",
                                             "'%1' is no preset number (1 to 11).")
                     .arg(argument)
              << u'\n' << UsageHint(command) << u'\n';
  context.err.flush();
  return std::nullopt;
}

}  // namespace bootdeck::cli
