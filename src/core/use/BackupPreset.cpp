#include "core/use/BackupPreset.h"

#include <memory>

#include "core/dos/DosError.h"
#include "core/dos/FileReplacement.h"
#include "core/settings/SettingsKeys.h"
#include "core/use/DosboxLivePair.h"
#include "core/use/LivePair.h"
#include "core/use/PresetAssignment.h"

namespace bootdeck {

using namespace settings;

bool BackupPresetWanted(ProfileStore& profile, int16_t n) {
  return !profile.Read(PresetSection(n), kLabel);
}

std::optional<StoredPreset> MakeBackupCopies(const Platform& platform, int16_t n) {
  try {
    if (const std::optional<DosboxLivePair> dosbox = DosboxLivePair::Of(platform.machine)) {
      // The sections as they are, the memory keys as the DEVICE= and DOS= lines that give
      // them again: a Use of the backup brings the original back.
      const QByteArray whole = dosbox->ReadFile();
      const std::unique_ptr<FileReplacement> autoexec = platform.files.Replace(kBackupAutoexec);
      autoexec->Write(dosbox->View(whole, dosbox->names().autoexec));
      autoexec->Complete();
      const std::unique_ptr<FileReplacement> config = platform.files.Replace(kBackupConfig);
      config->Write(dosbox->View(whole, dosbox->names().config));
      config->Complete();
      autoexec->Commit();
      config->Commit();
      return StoredPreset{n, kBackupLabel, kBackupAutoexec, kBackupConfig,
                          kBackupDescriptionPrefix + platform.system.CurrentDate()};
    }
    const LiveFiles live = LivePairFor(platform);
    platform.files.FileSize(live.autoexec);
    platform.files.FileSize(live.config);
    // Both copies are complete on the disk before either takes the place of an older one.
    const std::unique_ptr<FileReplacement> autoexec =
        platform.files.PrepareCopy(live.autoexec, kBackupAutoexec);
    const std::unique_ptr<FileReplacement> config =
        platform.files.PrepareCopy(live.config, kBackupConfig);
    if (autoexec) autoexec->Commit();
    if (config) config->Commit();
  } catch (const DosError&) {
    return std::nullopt;
  }
  return StoredPreset{n, kBackupLabel, kBackupAutoexec, kBackupConfig,
                      kBackupDescriptionPrefix + platform.system.CurrentDate()};
}

std::optional<StoredPreset> StoreBackupPreset(const Platform& platform, ProfileStore& profile,
                                              int16_t n) {
  if (!BackupPresetWanted(profile, n)) return std::nullopt;
  std::optional<StoredPreset> backup = MakeBackupCopies(platform, n);
  if (!backup) return std::nullopt;
  if (!StorePreset(profile, platform.ui, *backup)) return std::nullopt;
  return backup;
}

}  // namespace bootdeck
