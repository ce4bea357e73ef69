/*
 * Finds the desktop entry of the application that should open a MIME type. The mimeapps.list files
 * are read in order of precedence, user directories before system ones, and their defaults are
 * tried first, then their added associations, and last the mimeinfo.cache files. Each step yields
 * desktop ids, which FindDesktopEntry turns into entries by searching the applications
 * directories. Nothing is kept between calls, so each call reads the files again.
 */
#include "core/editor/MimeApps.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include "core/dos/Environment.h"
#include "core/editor/KeyFile.h"

namespace bootdeck {

namespace {

// An XDG base directory variable: its absolute entries, or the fallback when it has none.
QStringList BaseDirectories(const QString& value, const QStringList& fallback) {
  QStringList directories;
  for (const QString& entry : value.split(u':', Qt::SkipEmptyParts)) {
    if (QDir::isAbsolutePath(entry)) directories.append(entry);  // relative ones are invalid
  }
  return directories.isEmpty() ? fallback : directories;
}

QString Home() {
  return environment::HomeFolder();
}

QString ConfigHome() {
  // The fallback holds one entry, so first() has something to return even when the variable is
  // empty or has relative entries only.
  return BaseDirectories(environment::XdgConfigHome(), {Home() + QStringLiteral("/.config")})
      .first();
}

QStringList ConfigDirs() {
  return BaseDirectories(environment::XdgConfigDirs(), {QStringLiteral("/etc/xdg")});
}

QString DataHome() {
  return BaseDirectories(environment::XdgDataHome(), {Home() + QStringLiteral("/.local/share")})
      .first();
}

QStringList DataDirs() {
  return BaseDirectories(environment::XdgDataDirs(),
                         {QStringLiteral("/usr/local/share"), QStringLiteral("/usr/share")});
}

QStringList ApplicationDirectories() {
  // The user's directory comes first, so an entry there wins over a system one with the same id.
  QStringList directories{DataHome() + QStringLiteral("/applications")};
  for (const QString& data : DataDirs()) directories.append(data + QStringLiteral("/applications"));
  return directories;
}

QStringList DesktopNames() {
  QStringList names;
  for (const QString& name : environment::XdgCurrentDesktop().split(u':', Qt::SkipEmptyParts)) {
    // The names become file name prefixes, which are lower case: "X-Test:GNOME" leads to
    // x-test-mimeapps.list, then gnome-mimeapps.list.
    names.append(name.toLower());
  }
  return names;
}

struct MimeAppsList {
  KeyFile file;
  bool desktopSpecific;
};

// The mimeapps.list files that exist, in order of precedence.
QList<MimeAppsList> MimeAppsLists() {
  QStringList directories{ConfigHome()};
  directories += ConfigDirs();
  for (const QString& applications : ApplicationDirectories()) directories.append(applications);
  const QStringList desktops = DesktopNames();
  QList<MimeAppsList> lists;
  for (const QString& directory : directories) {
    // Within one directory the desktop's own files come before the general one, but a general file
    // in an earlier directory still outranks them.
    for (const QString& desktop : desktops) {
      if (auto file =
              KeyFile::Read(directory + u'/' + desktop + QStringLiteral("-mimeapps.list"))) {
        lists.append({*file, true});
      }
    }
    if (auto file = KeyFile::Read(directory + QStringLiteral("/mimeapps.list"))) {
      lists.append({*file, false});
    }
  }
  return lists;
}

QStringList ListedIds(const KeyFile& file, const QString& group, const QString& mimeType) {
  return SplitList(file.Value(group, mimeType).value_or(QString()));
}

const QString kDefaults = QStringLiteral("Default Applications");
const QString kAdded = QStringLiteral("Added Associations");
const QString kRemoved = QStringLiteral("Removed Associations");

std::optional<QString> FindIdIn(const QString& directory, const QString& id) {
  const QString direct = directory + u'/' + id;
  if (QFileInfo(direct).isFile()) return direct;
  // A dash in an id may stand for a subdirectory. For "a-b-c.desktop" this tries the file itself,
  // then "b-c.desktop" within a/ (where the recursion also tries b/c.desktop), then "c.desktop"
  // within a-b/.
  for (qsizetype dash = id.indexOf(u'-'); dash > 0; dash = id.indexOf(u'-', dash + 1)) {
    const QString folder = directory + u'/' + id.left(dash);
    if (!QFileInfo(folder).isDir()) continue;
    if (auto found = FindIdIn(folder, id.mid(dash + 1))) return found;
  }
  return std::nullopt;
}

}  // namespace

std::optional<DesktopEntry> FindDesktopEntry(const QString& desktopId) {
  // An id is joined to a directory to make a path, so a "/" in it could lead elsewhere.
  if (desktopId.isEmpty() || desktopId.contains(u'/')) return std::nullopt;
  for (const QString& directory : ApplicationDirectories()) {
    // The first file found decides, whatever reading it gives: later directories are not searched
    // for the same id.
    if (const auto path = FindIdIn(directory, desktopId)) return DesktopEntry::Read(*path);
  }
  return std::nullopt;
}

std::optional<DesktopEntry> DefaultApplication(const QString& mimeType) {
  const QList<MimeAppsList> lists = MimeAppsLists();

  // Gathered from all the general lists before any default is judged, since a default may be named
  // in one file and its association added in another.
  QSet<QString> added;
  for (const MimeAppsList& list : lists) {
    if (!list.desktopSpecific) {
      for (const QString& id : ListedIds(list.file, kAdded, mimeType)) added.insert(id);
    }
  }
  // A default counts only where it is installed and handles the type.
  for (const MimeAppsList& list : lists) {
    for (const QString& id : ListedIds(list.file, kDefaults, mimeType)) {
      const std::optional<DesktopEntry> entry = FindDesktopEntry(id);
      // An entry that does not declare the type itself still counts when the user or system added
      // the association. Otherwise the next id in the list is tried, then the next file.
      if (entry && (entry->mimeTypes.contains(mimeType) || added.contains(id))) return entry;
    }
  }

  // No default: the most preferred of the associated applications. Each file's removals hide
  // what the files after it associate, and the desktop entries' own types (as the caches list
  // them) come last.
  QSet<QString> removed;
  QSet<QString> tried;
  const auto attempt = [&](const QString& id) -> std::optional<DesktopEntry> {
    // An id is looked up once at most: one whose entry was not found would fail again in a later
    // list or cache.
    if (removed.contains(id) || tried.contains(id)) return std::nullopt;
    tried.insert(id);
    return FindDesktopEntry(id);
  };
  for (const MimeAppsList& list : lists) {
    if (list.desktopSpecific) continue;  // they may name defaults only
    for (const QString& id : ListedIds(list.file, kAdded, mimeType)) {
      if (auto entry = attempt(id)) return entry;
    }
    // Removals are noted after this file's own additions were tried, so they affect the later
    // files and the caches, not the additions beside them.
    for (const QString& id : ListedIds(list.file, kRemoved, mimeType)) removed.insert(id);
  }
  for (const QString& applications : ApplicationDirectories()) {
    const auto cache = KeyFile::Read(applications + QStringLiteral("/mimeinfo.cache"));
    if (!cache) continue;
    // By now the removals of all the general lists are in force, so an id removed in any of them
    // is passed over here.
    for (const QString& id : ListedIds(*cache, QStringLiteral("MIME Cache"), mimeType)) {
      if (auto entry = attempt(id)) return entry;
    }
  }
  return std::nullopt;
}

}  // namespace bootdeck
