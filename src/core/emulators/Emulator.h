#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace bootdeck {

// The emulators whose own files the program reads: for a machine's drives, its restart and
// its checks. Which one a machine runs in is bootdeck.conf's Emulator=.
enum class Emulator {
  kDosbox,
  kDosboxX,
  kDosboxStaging,
  k86Box,
  kPcem,
  kQemu,
};

// The key bootdeck.conf writes and reads: "dosbox", "dosbox-x", "dosbox-staging", "86box",
// "pcem", "qemu".
QString EmulatorKey(Emulator emulator);
// The emulator of a key, in any case; nothing for another text.
std::optional<Emulator> EmulatorNamed(const QString& key);
// The names its program goes by on PATH, the likeliest first ("86Box", then "86box").
QStringList EmulatorPrograms(Emulator emulator);
// Whether it is one of the DOSBox family, which runs no CONFIG.SYS of its own.
bool IsDosbox(Emulator emulator);

}  // namespace bootdeck
