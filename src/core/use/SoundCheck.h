#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

#include "core/use/Findings.h"

namespace bootdeck {

// The Sound Blaster an emulator gives the machine, as its file sets it.
struct SoundBlasterCard {
  int type = 6;  // as BLASTER's T tells it: 1 SB 1.x, 2 SB Pro, 3 SB 2.0, 4 SB Pro 2, 6 SB16
  int base = 0x220;
  int irq = 7;
  int dma = 1;
  int hdma = 5;  // a 16-bit DMA only on a Sound Blaster 16
};

// The card of a DOSBox, DOSBox-X or dosbox-staging file's [sblaster] section, the keys it
// lacks at DOSBox's own defaults (sbtype=sb16, sbbase=220, irq=7, dma=1, hdma=5, as the
// dosbox.conf that DOSBox writes gives them). Nothing for sbtype=none or a Game Blaster.
std::optional<SoundBlasterCard> DosboxSoundBlaster(const QByteArray& conf);

// What the AUTOEXEC's SET BLASTER= lines say against the card: each of A, I, D, H and T that
// differs is a warning on its line. Without a BLASTER line, a machine that boots a real DOS
// (which sets none itself, as DOSBox's own DOS does) gets a warning of its own.
QList<Finding> BlasterFindings(const SoundBlasterCard& card, const QString& autoexecFile,
                               const QByteArray& autoexec, bool realDos);

}  // namespace bootdeck
