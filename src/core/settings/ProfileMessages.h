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

}  // namespace bootdeck::settings
