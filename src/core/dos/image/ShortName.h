#pragma once

#include <QString>

namespace bootdeck {

// The plain upper-case 8.3 name that a new entry gets for name ("Bootdeck.Ini" ->
// "BOOTDECK.INI"), or an empty string when name is not one: a base of 1 to 8 and an
// extension of up to 3 characters that DOS allows in short names (ASCII letters, digits and
// ! # $ % & ' ( ) - @ ^ _ ` { } ~). Such a name needs no long-name entry.
QString PlainShortName(const QString& name);

// Whether a name may be given to mtools as one step of a path: none of the characters that
// mtools reads as a wildcard or separator, no NUL, not empty.
bool IsMtoolsPathStep(const QString& name);

}  // namespace bootdeck
