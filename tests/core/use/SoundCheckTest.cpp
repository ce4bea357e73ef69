#include "core/use/SoundCheck.h"

#include <gtest/gtest.h>

namespace bootdeck {
namespace {

struct SoundCase {
  const char* name;
  QByteArray conf;  // a DOSBox file
  QByteArray autoexec;
  bool realDos;
  QStringList expected;  // "code line: text"
};

TEST(SoundCheck, BlasterAgainstDosboxsCard) {
  const SoundCase cases[] = {
      {"a line that matches DOSBox's defaults",
       "[sdl]\r\nfullscreen=false\r\n",
       "SET BLASTER=A220 I7 D1 H5 T6\r\n",
       true,
       {}},
      {"the card moved to IRQ 5",
       "[sblaster]\r\nsbtype=sb16\r\nsbbase=220\r\nirq=5\r\n",
       "@ECHO OFF\r\nSET BLASTER=A220 I7 D1 H5 T6\r\n",
       true,
       {"blaster-mismatch 2: BLASTER says IRQ 7, the emulator's Sound Blaster uses IRQ 5"}},
      {"port in hexadecimal, low and high DMA",
       "[sblaster]\r\nsbbase=240\r\ndma=3\r\nhdma=7\r\n",
       "set blaster = a220 i7 d1 h5\r\n",
       false,
       {"blaster-mismatch 1: BLASTER says port 220, the emulator's Sound Blaster is at 240",
        "blaster-mismatch 1: BLASTER says DMA 1, the emulator's Sound Blaster uses DMA 3",
        "blaster-mismatch 1: BLASTER says high DMA 5, the emulator's Sound Blaster uses 7"}},
      {"a Sound Blaster 16's type and high DMA on a Pro 2",
       "[sblaster]\r\nsbtype=sbpro2\r\n",
       "SET BLASTER=A220 I7 D1 H5 T6\r\n",
       true,
       {"blaster-mismatch 1: BLASTER gives a high DMA, which only a Sound Blaster 16 has",
        "blaster-mismatch 1: BLASTER says type T6, the emulator's Sound Blaster is type T4"}},
      {"T2 is the first Pro",
       "[sblaster]\r\nsbtype=sbpro1\r\n",
       "SET BLASTER=A220 I7 D1 T2\r\n",
       true,
       {}},
      {"no BLASTER line on a real DOS",
       "",
       "@ECHO OFF\r\n",
       true,
       {"blaster-missing 0: The emulator has a Sound Blaster but no SET BLASTER= line tells DOS "
        "programs where it is."}},
      {"DOSBox's own DOS sets it itself", "", "@ECHO OFF\r\n", false, {}},
      {"no card, nothing to say",
       "[sblaster]\r\nsbtype=none\r\n",
       "SET BLASTER=A220 I5\r\n",
       true,
       {}},
  };
  for (const SoundCase& c : cases) {
    SCOPED_TRACE(c.name);
    QStringList found;
    if (const std::optional<SoundBlasterCard> card = DosboxSoundBlaster(c.conf)) {
      for (const Finding& finding :
           BlasterFindings(*card, QStringLiteral("C:\\AUTOEXEC.BAT"), c.autoexec, c.realDos)) {
        EXPECT_EQ(finding.kind, FindingKind::kWarning);
        found.append(finding.code + u' ' + QString::number(finding.line) + QStringLiteral(": ") +
                     finding.text);
      }
    }
    EXPECT_EQ(found, c.expected);
  }
}

}  // namespace
}  // namespace bootdeck
