#pragma once

#include <QByteArray>
#include <QString>

namespace bootdeck {

// A machine's launcher: the desktop entry $XDG_DATA_HOME/applications/bootdeck-NAME.desktop,
// which opens the window on that machine.

QString LauncherPath(const QString& machineName);
// Its text: Name=Bootdeck: NAME, Exec=bootdeck --machine NAME, the program's own icon.
QByteArray LauncherEntry(const QString& machineName);
// Writes it through the atomic replace, making the applications folder where it is missing;
// returns its path. Throws DosError.
QString WriteLauncher(const QString& machineName);
// Removes it; true when there was one. A folder of that name is no launcher and stays.
bool RemoveLauncher(const QString& machineName);

}  // namespace bootdeck
