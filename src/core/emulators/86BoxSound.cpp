#include <iterator>

#include "core/emulators/ConfigText.h"
#include "core/emulators/SoundCards.h"

namespace bootdeck {

namespace {

// 86Box's Sound Blasters whose resources its settings set, as src/sound/snd_sb.c declares
// them: the card's internal name (what sndcard holds), its name (its section's, before
// " #<slot>"), BLASTER's T for it, and the defaults of its keys base (hex, written "0220"),
// irq, dma and (on a Sound Blaster 16) dma16. src/config.c reads sndcard, sndcard2,
// sndcard3 and sndcard4 of [Sound]; the card of slot N keeps its keys in "[<name> #N]".
// The MCA, Plug and Play and "compatibility" models are left out: their resources are set
// by the MCA set-up, the Plug and Play software or not at all.
struct Card {
  const char* internalName;
  const char* name;
  int type;
  int base;
  int irq;
  int dma;
  int hdma;  // 0: none
};
constexpr Card kCards[] = {
    {"sb", "Sound Blaster v1.0", 1, 0x220, 7, 1, 0},
    {"sb1.5", "Sound Blaster v1.5", 1, 0x220, 7, 1, 0},
    {"sb2.0", "Sound Blaster v2.0", 3, 0x220, 5, 1, 0},
    {"sbprov1", "Sound Blaster Pro v1", 2, 0x220, 7, 1, 0},
    {"sbprov2", "Sound Blaster Pro v2", 4, 0x220, 7, 1, 0},
    {"sb16", "Sound Blaster 16", 6, 0x220, 5, 1, 5},
    {"sb_vibra16s", "Sound Blaster ViBRA 16S", 6, 0x220, 5, 1, 5},
    {"sbawe32", "Sound Blaster AWE32", 6, 0x220, 5, 1, 5},
};
constexpr const char* kSlots[] = {"sndcard", "sndcard2", "sndcard3", "sndcard4"};

}  // namespace

EmulatorSound Box86Sound(const QByteArray& cfg) {
  const ConfigText text(cfg, "#;");
  EmulatorSound sound;
  for (int slot = 0; slot < static_cast<int>(std::size(kSlots)); ++slot) {
    const std::optional<QByteArray> name = text.Value(QStringLiteral("Sound"), kSlots[slot]);
    if (!name) continue;
    const QByteArray internalName = name->trimmed().toLower();
    for (const Card& card : kCards) {
      if (internalName != card.internalName) continue;
      const QString section =
          QString::fromLatin1(card.name) + QStringLiteral(" #") + QString::number(slot + 1);
      SoundBlasterCard found;
      found.type = card.type;
      found.base = CardSetting(text.Value(section, "base"), 16, card.base);
      found.irq = CardSetting(text.Value(section, "irq"), 10, card.irq);
      found.dma = CardSetting(text.Value(section, "dma"), 10, card.dma);
      found.hdma = card.hdma != 0 ? CardSetting(text.Value(section, "dma16"), 10, card.hdma) : 0;
      sound.blaster = found;
      return sound;  // the first Sound Blaster is the one BLASTER describes
    }
  }
  return sound;
}

}  // namespace bootdeck
