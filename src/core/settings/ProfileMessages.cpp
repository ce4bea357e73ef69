#include "core/settings/ProfileMessages.h"

#include "core/system/UserInterface.h"

namespace bootdeck::settings {

void ShowCouldNotGet(UserInterface& ui, const QString& section, const QString& key) {
  ui.MsgBox(QStringLiteral("Could not get : ") + section + u':' + key);
}

void ShowCouldNotWrite(UserInterface& ui, const QString& section, const QString& key) {
  ui.MsgBox(QStringLiteral("Could not write : ") + section + u':' + key);
}

void ShowCouldNotGetProfileString(UserInterface& ui, const QString& key) {
  ui.MsgBox(QStringLiteral("Could not get profile string: ") + key);
}

void ShowCouldNotGetProfile(UserInterface& ui, const QString& section, const QString& key) {
  ui.MsgBox(QStringLiteral("Could not get profile: ") + section + u':' + key);
}

}  // namespace bootdeck::settings
