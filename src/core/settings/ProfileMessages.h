#pragma once

#include <QString>

namespace bootdeck {
class UserInterface;
}

namespace bootdeck::settings {

// "Could not get : " and "Could not write : " followed by the section, ":" and the key (as
// "Could not get : Preferences:AutoExit"), OK button, no icon, default title: how a failed
// read or write of one settings key is reported.
void ShowCouldNotGet(UserInterface& ui, const QString& section, const QString& key);
void ShowCouldNotWrite(UserInterface& ui, const QString& section, const QString& key);

// Two places of the main window word a failed read their own way, and users know them so:
// its load step says "Could not get profile string: DefaultPath" (the key alone), Edit says
// "Could not get profile: Preferences:EditorArgs".
void ShowCouldNotGetProfileString(UserInterface& ui, const QString& key);
void ShowCouldNotGetProfile(UserInterface& ui, const QString& section, const QString& key);

}  // namespace bootdeck::settings
