#pragma once

#include <QString>

namespace bootdeck {

// Removes path and, where it is a folder, everything beneath it, never following a link: a
// link is removed itself, never what it leads to, and a folder on another file system (a
// drive mounted in there) is not entered. False when anything stayed.
bool RemoveOwnTree(const QString& path);

}  // namespace bootdeck
