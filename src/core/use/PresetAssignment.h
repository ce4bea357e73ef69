#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "core/dos/DosKind.h"
#include "core/interfaces/UserInterface.h"
#include "core/settings/ProfileStore.h"
#include "core/settings/StoredPreset.h"

namespace bootdeck {

// What decides which files go into a preset and what a preset's slot then holds: the window's
// fields and Set, Clear and the commands `set` and `clear` all go through here, so that a
// preset stored either way reads the same.

// Everything after the first "." of a file name, in upper case; the whole name without one.
QString FileTypeOf(const QString& fileName);

// The acceptance check of a file (its name only, whatever its folder) before it goes into a
// preset's field: the live start-up files of this DOS kind are refused, since a Use would copy
// them over themselves, and so are programs. The refusal in the words the user is shown, or
// nothing when the file is accepted.
std::optional<QString> AcceptanceRefusal(DosKind kind, const QString& fileName);

// The refusal of a Set into the MultiConfig button, which only the generated menu fills.
inline const QString kReservedPresetMessage = QStringLiteral("Sorry, this button is reserved.");

// The slot as Clear leaves it: the preset's default label, no files, described as deleted.
settings::StoredPreset ClearedPreset(int16_t number);

// Writes the four keys of [Button n] in the order Label, Autoexec, Config, Description. A
// write that fails is told as "Could not write profile string: Button 3:Config" and stops
// there: the keys before it are stored, those after it are not. False then.
bool StorePreset(ProfileStore& profile, UserInterface& ui, const settings::StoredPreset& preset);

}  // namespace bootdeck
