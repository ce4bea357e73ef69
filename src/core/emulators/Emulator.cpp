#include "core/emulators/Emulator.h"

#include <array>

namespace bootdeck {

namespace {

struct EmulatorRow {
  Emulator emulator;
  const char* key;
  std::array<const char*, 2> programs;
};

constexpr std::array<EmulatorRow, 6> kEmulators = {{
    {Emulator::kDosbox, "dosbox", {"dosbox", nullptr}},
    {Emulator::kDosboxX, "dosbox-x", {"dosbox-x", nullptr}},
    // Its own package names the program dosbox, as the original's.
    {Emulator::kDosboxStaging, "dosbox-staging", {"dosbox-staging", "dosbox"}},
    {Emulator::k86Box, "86box", {"86Box", "86box"}},
    {Emulator::kPcem, "pcem", {"pcem", "PCem"}},
    {Emulator::kQemu, "qemu", {"qemu-system-i386", "qemu-system-x86_64"}},
}};

const EmulatorRow& RowOf(Emulator emulator) {
  for (const EmulatorRow& row : kEmulators) {
    if (row.emulator == emulator) return row;
  }
  return kEmulators.front();  // every emulator has its row
}

}  // namespace

QString EmulatorKey(Emulator emulator) {
  return QLatin1String(RowOf(emulator).key);
}

std::optional<Emulator> EmulatorNamed(const QString& key) {
  for (const EmulatorRow& row : kEmulators) {
    if (key.compare(QLatin1String(row.key), Qt::CaseInsensitive) == 0) return row.emulator;
  }
  return std::nullopt;
}

QStringList EmulatorPrograms(Emulator emulator) {
  QStringList programs;
  for (const char* program : RowOf(emulator).programs) {
    if (program != nullptr) programs.append(QLatin1String(program));
  }
  return programs;
}

bool IsDosbox(Emulator emulator) {
  return emulator == Emulator::kDosbox || emulator == Emulator::kDosboxX ||
         emulator == Emulator::kDosboxStaging;
}

}  // namespace bootdeck
