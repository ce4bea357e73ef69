#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace bootdeck {

// The sound cards an emulator's own files give the DOS machine, as the emulator reads them:
// a key that is not set counts at the emulator's own default. Each emulator's section names,
// value formats and defaults are one table in its own file, with where they come from.

// BLASTER's T numbers: 1 SB 1.x, 2 SB Pro, 3 SB 2.0, 4 SB Pro 2, 6 SB16.
struct SoundBlasterCard {
  int type = 6;
  int base = 0x220;
  int irq = 7;
  int dma = 1;
  int hdma = 5;  // a 16-bit DMA only on a Sound Blaster 16
};

// A Gravis Ultrasound and the ULTRADIR the emulator's own DOS sets for it.
struct UltrasoundCard {
  int base = 0x240;
  int irq = 5;
  int dma = 3;
  QString ultradir;
};

struct EmulatorSound {
  std::optional<SoundBlasterCard> blaster;
  std::optional<UltrasoundCard> ultrasound;
};

// DOSBox, DOSBox-X and dosbox-staging: [sblaster] and [gus] of the files in the order the
// emulator reads them, a key of a later file winning over the same key of an earlier one.
EmulatorSound DosboxSound(const QList<QByteArray>& layers);

// 86Box: [Sound]'s sndcard (then sndcard2, ...) and the card's own section, named after the
// card with its slot's number ("[Sound Blaster 16 #1]"). A card whose resources are set by
// Plug and Play or the MCA set-up program, or one not in the table, counts as none.
EmulatorSound Box86Sound(const QByteArray& cfg);

// PCem: sndcard, a key before any section, and the card's section, named after the card
// ("[Sound Blaster 16]"). Its Gravis Ultrasound is not read.
EmulatorSound PcemSound(const QByteArray& cfg);

// A card's setting read as a number in `base` (0: as C's %i reads it, "0x" for hexadecimal),
// or `fallback`, the emulator's default, where it is not set or is no number.
int CardSetting(const std::optional<QByteArray>& value, int base, int fallback);

// The type a BLASTER T names, as the check words it ("Sound Blaster Pro 2"); empty for a
// number that names none.
QString SoundBlasterName(int type);
// Whether a card of one type can be driven as another: each is a superset of the ones
// before it in the order 1, 3, 2, 4, 6.
bool SoundBlasterCanBe(int cardType, int type);

}  // namespace bootdeck
