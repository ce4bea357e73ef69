#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "core/editor/DesktopEntry.h"

namespace bootdeck {

// The desktop's default application for a MIME type, as the XDG MIME applications rules find
// it: the [Default Applications] of the mimeapps.list files (desktop-specific ones first, for
// each name in $XDG_CURRENT_DESKTOP) in $XDG_CONFIG_HOME, $XDG_CONFIG_DIRS, $XDG_DATA_HOME and
// $XDG_DATA_DIRS (under applications/), an entry counting only when it is installed and
// handles the type; else the most preferred application associated with the type, by the
// [Added Associations] and [Removed Associations] of the same files and then mimeinfo.cache.
std::optional<DesktopEntry> DefaultApplication(const QString& mimeType);

// The installed desktop entry of a desktop file id ("org.gnome.gedit.desktop"; a "-" in the id
// may stand for a folder: "kde4-kate.desktop" is kde4/kate.desktop), looked up in the
// applications folders of $XDG_DATA_HOME and $XDG_DATA_DIRS in that order; the first file
// found decides, also when it is hidden or cannot be started.
std::optional<DesktopEntry> FindDesktopEntry(const QString& desktopId);

}  // namespace bootdeck
