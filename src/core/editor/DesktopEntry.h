#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace bootdeck {

// The launch keys of an application's desktop entry (the [Desktop Entry] group of a
// .desktop file), read by the Desktop Entry rules.
struct DesktopEntry {
  QString path;              // the file it was read from (for %k)
  QString name;              // Name, in the language of the locale where the entry has one (for %c)
  QString icon;              // Icon (for %i)
  QString exec;              // Exec with the string escapes undone, its quoting still in place
  QString tryExec;           // TryExec: a program that must be installed for the entry to count
  QString workingDirectory;  // Path
  QStringList mimeTypes;
  bool terminal = false;

  // An entry that can be started: an Application with an Exec line, not Hidden, whose TryExec
  // (where given) is installed. Nothing otherwise, also when the file cannot be read.
  static std::optional<DesktopEntry> Read(const QString& path);
};

// The command lines that open files with an entry: its Exec line unquoted and its field codes
// expanded, each result a program followed by its arguments. "%f" and "%u" take one file, so
// the entry is started once per file; "%F" and "%U" take them all (as paths, which the rules
// allow for local files). An Exec line without a file code gets the files at its end. Nothing
// when the line breaks the rules (an unknown field code, an open quote, two file codes, a
// program name holding "=").
std::optional<QList<QStringList>> ExpandExec(const DesktopEntry& entry, const QStringList& files);

}  // namespace bootdeck
