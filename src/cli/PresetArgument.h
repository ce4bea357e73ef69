#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "cli/Command.h"
#include "core/settings/ProfileStore.h"

class QCommandLineParser;

namespace bootdeck::cli {

// The preset number that a command's first argument gives (1 to 11); nullopt after a usage
// error on err, which the command ends with exit code 2.
std::optional<int16_t> PresetNumberArgument(const CommandContext& context,
                                            const QCommandLineParser& parser,
                                            const QString& command);

// False, after a message on err, when the machine directory has no dosdevices/ folder: a
// command never sets a machine up.
bool RequireDrives(const CommandContext& context);

// The settings file as the window reaches it, through the same profile layer.
void OpenSettings(ProfileStore& profile);

}  // namespace bootdeck::cli
