#pragma once

#include <QString>

#include "core/menus/PresetFiles.h"
#include "core/system/SystemServices.h"

namespace bootdeck {

// The names of the DOS kinds, as OsName holds them.
inline const QString kMsdosName = QStringLiteral("MSDOS");
inline const QString kNwdosName = QStringLiteral("NWDOS");
inline const QString kFreedosName = QStringLiteral("FREEDOS");

// The DOS kind and major version that the main window detected.
struct DosInfo {
  QString osName = kMsdosName;
  int16_t dosVersion = 0;
};

// The DOS MultiConfig command: builds the menu for the detected DOS into the DefaultPath
// directory and assigns the pair to preset 11.
void RunMultiConfigCommand(const DosInfo& dos, const DefaultConfigSelection& selection,
                           ProfileStore& profile, const Machine& machine, UserInterface& ui,
                           SystemServices& system);

// Writes Label, Autoexec, Config and Description of [Button n], stopping at a failed write
// with its message.
void AssignMultiConfigPreset(int16_t presetNumber, const QString& autoexecPath,
                             const QString& configPath, ProfileStore& profile, UserInterface& ui,
                             SystemServices& system);

}  // namespace bootdeck
