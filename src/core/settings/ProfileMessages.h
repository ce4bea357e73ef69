#pragma once

#include <QString>

#include "core/settings/ProfileStore.h"

namespace bootdeck {
class UserInterface;
}

namespace bootdeck::settings {

// How a failed settings access is worded. Each place keeps the words its users know; the
// window and the commands share them, so the same failure reads the same in both.
enum class FailureWording {
  // "Could not get : Preferences:AutoExit": a preference the main window, the Setup dialog,
  // Edit, the menus or a command could not read.
  kGet,
  // "Could not write : Preferences:AutoExit".
  kWrite,
  // "Could not get profile: Preferences:EditorArgs": Edit's own words for EditorArgs.
  kGetProfile,
  // "Could not get profile string: DefaultPath": the key alone, as the load step and a
  // preset button's caption say it.
  kGetProfileStringKey,
  // "Could not get profile string: Button 2:Config": a preset's file that cannot be read.
  kGetProfileString,
  // "Could not write profile string: Button 11:Label": a preset that cannot be stored.
  kWriteProfileString,
};

// The text of the message box for a failure (OK button, no icon, default title).
QString FailureMessage(const SettingsFailure& failure, FailureWording wording);

// Tells the user of a failed access: a refused one first beeps and says so in a box of its
// own ("Application name not specified in getprofilestring", title "ERROR"), then the
// failure's message follows.
void ReportSettingsFailure(UserInterface& ui, const SettingsFailure& failure,
                           FailureWording wording);

// For a reader that goes on without a value of its own (it takes the default, or leaves the
// entry out): only a refusal is told, as above.
void ReportRefusal(UserInterface& ui, const SettingsFailure& failure);

}  // namespace bootdeck::settings
