#pragma once

#include <cstdint>
#include <optional>

#include "core/interfaces/Platform.h"
#include "core/settings/ProfileStore.h"
#include "core/settings/StoredPreset.h"

namespace bootdeck {

// The backup preset of the first start: the machine's own start-up files, copied to
// c:\AutoExec.BD$ and c:\Config.BD$ and stored as a preset of their own.

// Whether preset n still waits for its backup: as long as its label reads empty, which it does
// until anything has been stored on it.
bool BackupPresetWanted(ProfileStore& profile, int16_t n);

// Copies the live pair (LivePairFor) to the backup files and returns preset n naming them,
// labelled "&1 - BD Backup" and described with today's date, for the caller to store. Both live
// files or neither: when one is missing or a copy fails, nothing is replaced and nullopt comes
// back, so the slot stays free and the next start tries again (a backup of one file alone
// would let a later start copy a changed file over the only copy of the original).
std::optional<settings::StoredPreset> MakeBackupCopies(const Platform& platform, int16_t n);

// The whole backup of a first start made without the window (a machine made on the command
// line): when preset n still waits for it, the copies, and the preset stored with the keys the
// window's Set stores, in its order. Returns the preset stored; nullopt when none was wanted,
// the copies could not be made, or a key could not be written (told through platform.ui).
std::optional<settings::StoredPreset> StoreBackupPreset(const Platform& platform,
                                                        ProfileStore& profile, int16_t n);

}  // namespace bootdeck
