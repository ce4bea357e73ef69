#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "cli/Command.h"

class QCommandLineParser;

namespace bootdeck::cli {

// The preset number that a command's first argument gives (1 to 11); nullopt after a usage
// error on err, which the command ends with exit code 2.
std::optional<int16_t> PresetNumberArgument(const CommandContext& context,
                                            const QCommandLineParser& parser,
                                            const QString& command);

}  // namespace bootdeck::cli
