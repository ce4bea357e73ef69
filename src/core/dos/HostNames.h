#pragma once

#include <QString>
#include <QStringView>

namespace bootdeck {

// Host file names as the program reads and compares them. Both functions take a short cut
// for plain ASCII, which nearly every name on a DOS drive is, and give the same result as
// the general route: a directory of thousands of names is decoded and folded on every look.

// A name as the host's directory entry spells it, in the file name encoding of the host.
QString DecodeHostName(const char* bytes);
// The name folded for comparing without regard to case, as QString::toCaseFolded folds it.
QString FoldedName(const QString& name);
// One character of a plain ASCII name (below 0x80) folded as FoldedName folds it, for
// those who fold a name as they go through it rather than into a copy.
constexpr char16_t FoldedAscii(char16_t c) {
  return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + (u'a' - u'A')) : c;
}
// True when every character of the name is one of Latin-1, in which the settings file holds
// its paths (Windows ANSI, one byte a character). A DOS machine cannot name any other.
bool FitsSettingsFile(QStringView name);

}  // namespace bootdeck
