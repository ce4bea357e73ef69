#pragma once

#include <QString>
#include <cstdint>

namespace bootdeck {

// The names an imported menu choice gets: its files' 8.3 name and its preset's label.

// The first part of an 8.3 name from a choice's block name: upper case, the characters a DOS
// name may hold, at most eight; "CHOICE" when none is left.
QString ShortBaseName(const QString& choiceName);

// The base with a number in its last places, for a name that is taken: "NETWORK" and 1 give
// "NETWORK1", "SOUNDBLA" and 12 give "SOUNDB12". The base itself for 0.
QString NumberedBaseName(const QString& base, int number);

// The label of a preset that holds a choice: "&3 - Network", cut to the 20 characters a
// label holds, each "&" of the text doubled so that it shows as itself; preset 10, which has
// no digit of its own for the Alt key, "10 - Network". The preset's own label for an empty
// text.
QString ImportedLabel(int16_t presetNumber, const QString& text);

}  // namespace bootdeck
