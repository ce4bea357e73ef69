#include <iterator>

#include "core/emulators/ConfigText.h"
#include "core/emulators/SoundCards.h"

namespace bootdeck {

namespace {

// PCem's Sound Blasters as its src/sound/sound.c and sound_sb.c declare them (PCem v17): the
// internal name that the machine's .cfg keeps in sndcard (a key before any section), the
// device's name (its settings' section), BLASTER's T for it, and the defaults of its keys.
// Every model reads addr; the 8-bit ones also irq and dma, while the Sound Blaster 16 and the
// AWE32 stay at the DSP's own IRQ 7, DMA 1 and high DMA 5 (sb_dsp_init). PCem writes the
// values in decimal ("addr = 544") and reads them as C's %i does, "0x220" too. A file PCem
// wrote: sndcard = sb16, then [Sound Blaster 16] with addr = 544 and opl_emu = 1.
struct Card {
  const char* internalName;
  const char* name;
  int type;
  bool irqDmaKeys;
};
constexpr Card kCards[] = {
    {"sb", "Sound Blaster v1.0", 1, true},        {"sb1.5", "Sound Blaster v1.5", 1, true},
    {"sb2.0", "Sound Blaster v2.0", 3, true},     {"sbprov1", "Sound Blaster Pro v1", 2, true},
    {"sbprov2", "Sound Blaster Pro v2", 4, true}, {"sb16", "Sound Blaster 16", 6, false},
    {"sbawe32", "Sound Blaster AWE32", 6, false},
};
constexpr int kDefaultAddr = 0x220;
constexpr int kDefaultIrq = 7;
constexpr int kDefaultDma = 1;
constexpr int kDefaultHdma = 5;

}  // namespace

EmulatorSound PcemSound(const QByteArray& cfg) {
  const ConfigText text(cfg, "#");
  EmulatorSound sound;
  const std::optional<QByteArray> name = text.Value(u"", "sndcard");
  if (!name) return sound;
  const QByteArray internalName = name->trimmed().toLower();
  for (const Card& card : kCards) {
    if (internalName != card.internalName) continue;
    const QString section = QString::fromLatin1(card.name);
    SoundBlasterCard found;
    found.type = card.type;
    found.base = CardSetting(text.Value(section, "addr"), 0, kDefaultAddr);
    found.irq =
        card.irqDmaKeys ? CardSetting(text.Value(section, "irq"), 0, kDefaultIrq) : kDefaultIrq;
    found.dma =
        card.irqDmaKeys ? CardSetting(text.Value(section, "dma"), 0, kDefaultDma) : kDefaultDma;
    found.hdma = card.type == 6 ? kDefaultHdma : 0;
    sound.blaster = found;
  }
  return sound;
}

}  // namespace bootdeck
