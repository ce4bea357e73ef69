#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "cli/Command.h"
#include "core/settings/ProfileStore.h"

class QCommandLineParser;

namespace bootdeck::cli {

// A preset as a command reads it from the settings file, with the window's defaults.
struct PresetChoice {
  int16_t number = 0;
  QString label;
  QString autoexec;
  QString config;
  QString description;
};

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

// The four keys of [Button n]; nullopt after the window's "Could not get" message for the
// first that cannot be read.
std::optional<PresetChoice> ReadPreset(ProfileStore& profile, UserInterface& ui, int16_t number);

}  // namespace bootdeck::cli
