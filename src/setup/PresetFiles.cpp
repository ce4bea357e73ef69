#include "setup/PresetFiles.h"

namespace bootdeck {
bool PresetFields::IsDefined() const { return true; }
bool PresetFields::NamesNoFile(const QString&) { return false; }
void GeneratorFiles::ReportGeneratorError(int, const QString&) {}
void GeneratorFiles::CloseAll() {}
PresetFields ReadPresetFiles(ProfileStore&, int16_t) { return {}; }
}  // namespace bootdeck
