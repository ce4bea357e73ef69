#include "setup/MultiConfigCommand.h"

namespace bootdeck {
void RunMultiConfigCommand(const DosInfo&, const DefaultConfigSelection&, ProfileStore&,
                           const Machine&, UserInterface&, SystemServices&) {}
void AssignMultiConfigPreset(int16_t, const QString&, const QString&, ProfileStore&,
                             UserInterface&, SystemServices&) {}
}  // namespace bootdeck
