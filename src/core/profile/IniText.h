#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <optional>

namespace bootdeck::ini {

// Pure functions on the bytes of an INI file, as Windows' profile functions read and write
// them. Lines end with CR LF, LF or CR alone; the last line may have no ending. Section and
// key names compare case-insensitively (Latin-1) with blanks and tabs around them ignored.
// Lines starting with ";" are comments, lines without "=" hold no key, and keys before the
// first section header belong to no section. Of duplicate sections only the first counts,
// and within it the first of duplicate keys.

// The key's value without the blanks and tabs around it and without one pair of matching
// surrounding quotes ("..." or '...'); nullopt when the section or the key is missing. The
// view points into text and may hold NUL bytes.
std::optional<QByteArrayView> FindValue(QByteArrayView text, QByteArrayView section,
                                        QByteArrayView key);

// The file's bytes after setting key to value in section. An existing key's line becomes
// "Key=value" (the key spelled as in the file, the line ending kept); a new key goes after the
// last key line of its section, a new section at the end of the file. New lines end with
// CR LF; every other byte is kept. The value is written as given. nullopt when the entry
// cannot be written as one line: an empty key, a line break in a name or the value, "=" in
// the key or "]" in the section name, or a key that would read as a comment or a header.
std::optional<QByteArray> ApplyWrite(QByteArrayView text, QByteArrayView section,
                                     QByteArrayView key, QByteArrayView value);

// The integer Windows reads from a value: optional leading blanks, an optional "-", then
// decimal digits up to the first non-digit (none: 0), cut to 16 bits signed.
int ParseProfileInt(QByteArrayView value);

}  // namespace bootdeck::ini
