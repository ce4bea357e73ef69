#include <QList>

#include "core/emulators/ConfigText.h"
#include "core/emulators/DosboxAutoexec.h"
#include "core/emulators/SoundCards.h"

namespace bootdeck {

namespace {

// DOSBox's sound keys and their defaults, as DOSBox 0.74's dosbox.cpp declares them (and the
// dosbox.conf it writes gives them); DOSBox-X and dosbox-staging keep the same names and
// defaults:
//   [sblaster] sbtype=sb16 (sb1, sb2, sbpro1, sbpro2, sb16, gb, none), sbbase=220 (hex),
//              irq=7, dma=1, hdma=5
//   [gus]      gus=false, gusbase=240 (hex), gusirq=5, gusdma=3, ultradir=C:\ULTRASND
// DOSBox-X adds sb16vibra, a Sound Blaster 16 as well.
struct SbType {
  const char* name;
  int type;  // BLASTER's T
};
constexpr SbType kSbTypes[] = {
    {"sb1", 1}, {"sb2", 3}, {"sbpro1", 2}, {"sbpro2", 4}, {"sb16", 6}, {"sb16vibra", 6},
};
constexpr char kDefaultSbType[] = "sb16";
constexpr int kDefaultSbBase = 0x220;
constexpr int kDefaultSbIrq = 7;
constexpr int kDefaultSbDma = 1;
constexpr int kDefaultSbHdma = 5;
constexpr int kDefaultGusBase = 0x240;
constexpr int kDefaultGusIrq = 5;
constexpr int kDefaultGusDma = 3;
constexpr char kDefaultUltradir[] = "C:\\ULTRASND";

// The files as DOSBox reads them: every line of a key sets it again, in a later file too, so
// the last one counts.
class Layers {
 public:
  explicit Layers(const QList<QByteArray>& files) {
    for (const QByteArray& file : files) texts_.append(ConfigText(file, kDosboxCommentStarts));
  }

  std::optional<QByteArray> Value(QStringView section, QByteArrayView key) const {
    std::optional<QByteArray> value;
    for (const ConfigText& text : texts_) {
      for (const ConfigText::Section& found : text.Sections()) {
        if (found.name.compare(section, Qt::CaseInsensitive) != 0) continue;
        for (const ConfigText::Entry& entry : text.Entries(found)) {
          if (entry.key.compare(key, Qt::CaseInsensitive) == 0) value = entry.value.trimmed();
        }
      }
    }
    return value;
  }

  int Number(QStringView section, QByteArrayView key, int base, int fallback) const {
    return CardSetting(Value(section, key), base, fallback);
  }

 private:
  QList<ConfigText> texts_;
};

// "true" and "1" as DOSBox reads a boolean; "on" as dosbox-staging's manual writes it.
bool IsTrue(const QByteArray& value) {
  const QByteArray word = value.toLower();
  return word == "true" || word == "1" || word == "on";
}

}  // namespace

EmulatorSound DosboxSound(const QList<QByteArray>& layers) {
  const Layers files(layers);
  EmulatorSound sound;
  const QString sblaster = QStringLiteral("sblaster");
  const QByteArray sbtype = files.Value(sblaster, "sbtype").value_or(kDefaultSbType).toLower();
  for (const SbType& known : kSbTypes) {
    if (sbtype != known.name) continue;
    SoundBlasterCard card;
    card.type = known.type;
    card.base = files.Number(sblaster, "sbbase", 16, kDefaultSbBase);
    card.irq = files.Number(sblaster, "irq", 10, kDefaultSbIrq);
    card.dma = files.Number(sblaster, "dma", 10, kDefaultSbDma);
    card.hdma = files.Number(sblaster, "hdma", 10, kDefaultSbHdma);
    sound.blaster = card;
  }
  // none, gb (a Game Blaster, which BLASTER does not describe), or a name of another build.
  const QString gus = QStringLiteral("gus");
  if (IsTrue(files.Value(gus, "gus").value_or("false"))) {
    UltrasoundCard card;
    card.base = files.Number(gus, "gusbase", 16, kDefaultGusBase);
    card.irq = files.Number(gus, "gusirq", 10, kDefaultGusIrq);
    card.dma = files.Number(gus, "gusdma", 10, kDefaultGusDma);
    card.ultradir = QString::fromLatin1(files.Value(gus, "ultradir").value_or(kDefaultUltradir));
    sound.ultrasound = card;
  }
  return sound;
}

}  // namespace bootdeck
