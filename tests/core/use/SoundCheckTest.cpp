#include "core/use/SoundCheck.h"

#include <gtest/gtest.h>

#include <QSet>

namespace bootdeck {
namespace {

enum class Kind { kDosbox, k86Box, kPcem };

struct SoundCase {
  const char* name;
  Kind kind;
  QByteArray file;  // as the emulator writes it
  QByteArray autoexec;
  bool realDos;
  QStringList expected;  // "code line: text"
};

// The folders on the machine's drive, for ULTRADIR.
const QSet<QString> kFolders = {QStringLiteral("C:\\ULTRASND"), QStringLiteral("D:\\GUS")};

QStringList Found(const SoundCase& c) {
  const EmulatorSound sound = c.kind == Kind::kDosbox  ? DosboxSound({c.file})
                              : c.kind == Kind::k86Box ? Box86Sound(c.file)
                                                       : PcemSound(c.file);
  const QString autoexecFile = QStringLiteral("C:\\AUTOEXEC.BAT");
  QList<Finding> findings;
  if (sound.blaster)
    findings = BlasterFindings(*sound.blaster, autoexecFile, c.autoexec, c.realDos);
  findings += UltrasoundFindings(sound.ultrasound, autoexecFile, c.autoexec, c.realDos,
                                 [](const QString& path) { return kFolders.contains(path); });
  QStringList found;
  for (const Finding& finding : findings) {
    EXPECT_EQ(finding.kind, FindingKind::kWarning);
    found.append(finding.code + u' ' + QString::number(finding.line) + QStringLiteral(": ") +
                 finding.text);
  }
  return found;
}

TEST(SoundCheck, BlasterAgainstDosboxsCard) {
  const SoundCase cases[] = {
      {"a line that matches DOSBox's defaults",
       Kind::kDosbox,
       "[sdl]\r\nfullscreen=false\r\n",
       "SET BLASTER=A220 I7 D1 H5 T6\r\n",
       true,
       {}},
      {"the card moved to IRQ 5",
       Kind::kDosbox,
       "[sblaster]\r\nsbtype=sb16\r\nsbbase=220\r\nirq=5\r\n",
       "@ECHO OFF\r\nSET BLASTER=A220 I7 D1 H5 T6\r\n",
       true,
       {"blaster-mismatch 2: BLASTER says IRQ 7, the emulator's Sound Blaster uses IRQ 5"}},
      {"port in hexadecimal, low and high DMA",
       Kind::kDosbox,
       "[sblaster]\r\nsbbase=240\r\ndma=3\r\nhdma=7\r\n",
       "set blaster = a220 i7 d1 h5\r\n",
       false,
       {"blaster-mismatch 1: BLASTER says port 220, the emulator's Sound Blaster is at 240",
        "blaster-mismatch 1: BLASTER says DMA 1, the emulator's Sound Blaster uses DMA 3",
        "blaster-mismatch 1: BLASTER says high DMA 5, the emulator's Sound Blaster uses 7"}},
      {"a Sound Blaster 16's type and high DMA on a Pro 2",
       Kind::kDosbox,
       "[sblaster]\r\nsbtype=sbpro2\r\n",
       "SET BLASTER=A220 I7 D1 H5 T6\r\n",
       true,
       {"blaster-mismatch 1: BLASTER gives a high DMA, which only a Sound Blaster 16 has",
        "blaster-type 1: BLASTER says type T6 (Sound Blaster 16), which the emulator's Sound "
        "Blaster Pro 2 cannot be"}},
      {"T2 is the first Pro",
       Kind::kDosbox,
       "[sblaster]\r\nsbtype=sbpro1\r\n",
       "SET BLASTER=A220 I7 D1 T2\r\n",
       true,
       {}},
      {"a Pro 2 that the first Pro cannot be",
       Kind::kDosbox,
       "[sblaster]\r\nsbtype=sbpro1\r\n",
       "SET BLASTER=A220 I7 D1 T4\r\n",
       true,
       {"blaster-type 1: BLASTER says type T4 (Sound Blaster Pro 2), which the emulator's Sound "
        "Blaster Pro cannot be"}},
      {"a Pro on a Sound Blaster 2.0",
       Kind::kDosbox,
       "[sblaster]\r\nsbtype=sb2\r\n",
       "SET BLASTER=A220 I7 D1 T2\r\n",
       true,
       {"blaster-type 1: BLASTER says type T2 (Sound Blaster Pro), which the emulator's Sound "
        "Blaster 2.0 cannot be"}},
      {"a Sound Blaster 16 driven as a Pro 2 is only a mismatch",
       Kind::kDosbox,
       "[sblaster]\r\nsbtype=sb16\r\n",
       "SET BLASTER=A220 I7 D1 T4\r\n",
       true,
       {"blaster-mismatch 1: BLASTER says type T4, the emulator's Sound Blaster is type T6"}},
      {"no BLASTER line on a real DOS",
       Kind::kDosbox,
       "",
       "@ECHO OFF\r\n",
       true,
       {"blaster-missing 0: The emulator has a Sound Blaster but no SET BLASTER= line tells DOS "
        "programs where it is."}},
      {"DOSBox's own DOS sets it itself", Kind::kDosbox, "", "@ECHO OFF\r\n", false, {}},
      {"no card, nothing to say",
       Kind::kDosbox,
       "[sblaster]\r\nsbtype=none\r\n",
       "SET BLASTER=A220 I5\r\n",
       true,
       {}},
      {"the last line of a key counts",
       Kind::kDosbox,
       "[sblaster]\r\nirq=5\r\n[sblaster]\r\nirq=10\r\n",
       "SET BLASTER=A220 I10 D1 H5 T6\r\n",
       true,
       {}},
  };
  for (const SoundCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Found(c).join(u'\n').toStdString(), c.expected.join(u'\n').toStdString());
  }
}

TEST(SoundCheck, BlasterAgainst86BoxsCard) {
  // [Sound] names the card by its internal name; its own section is named after the card and
  // its slot, its port written in hexadecimal as 86Box writes it.
  const SoundCase cases[] = {
      {"86Box's Sound Blaster 16 sits at IRQ 5",
       Kind::k86Box,
       "[Machine]\nmachine = ami486\n\n[Sound]\nsndcard = sb16\nfm_driver = nuked\n",
       "SET BLASTER=A220 I7 D1 H5 T6\r\n",
       true,
       {"blaster-mismatch 1: BLASTER says IRQ 7, the emulator's Sound Blaster uses IRQ 5"}},
      {"the card's own section",
       Kind::k86Box,
       "[Sound]\nsndcard = sb16\n\n[Sound Blaster 16 #1]\nbase = 0240\nirq = 7\ndma = 1\n"
       "dma16 = 6\nbase401 = 0330\n",
       "SET BLASTER=A240 I7 D1 H6 P330 T6\r\n",
       true,
       {}},
      {"a section of another slot is another card's",
       Kind::k86Box,
       "[Sound]\nsndcard = sb16\n\n[Sound Blaster 16 #2]\nirq = 7\n",
       "SET BLASTER=A220 I5 D1 H5 T6\r\n",
       true,
       {}},
      {"the second slot's Pro",
       Kind::k86Box,
       "[Sound]\nsndcard = none\nsndcard2 = sbprov2\n\n[Sound Blaster Pro v2 #2]\nbase = 0240\n",
       "SET BLASTER=A220 I7 D1 T6\r\n",
       true,
       {"blaster-mismatch 1: BLASTER says port 220, the emulator's Sound Blaster is at 240",
        "blaster-type 1: BLASTER says type T6 (Sound Blaster 16), which the emulator's Sound "
        "Blaster Pro 2 cannot be"}},
      {"a Sound Blaster 2.0 at its own default IRQ",
       Kind::k86Box,
       "[Sound]\nsndcard = sb2.0\n",
       "SET BLASTER=A220 I5 D1 T3\r\n",
       true,
       {}},
      {"an image machine with the card and no BLASTER line",
       Kind::k86Box,
       "[Sound]\nsndcard = sbawe32\n",
       "@ECHO OFF\r\n",
       true,
       {"blaster-missing 0: The emulator has a Sound Blaster but no SET BLASTER= line tells DOS "
        "programs where it is."}},
      {"a Plug and Play card is set up by its own software",
       Kind::k86Box,
       "[Sound]\nsndcard = sb16_pnp\n",
       "SET BLASTER=A240 I9\r\n",
       true,
       {}},
  };
  for (const SoundCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Found(c).join(u'\n').toStdString(), c.expected.join(u'\n').toStdString());
  }
}

TEST(SoundCheck, BlasterAgainstPcemsCard) {
  // PCem keeps sndcard before any section, the card's settings in a section of its name, its
  // port in decimal.
  const QByteArray pcem16 =
      "model = ga686bx\ncpu_manufacturer = 0\nsndcard = sb16\nmem_size = 8192\n\n"
      "[Sound Blaster 16]\naddr = 576\nopl_emu = 1\n";
  const SoundCase cases[] = {
      {"PCem's Sound Blaster 16 at 240",
       Kind::kPcem,
       pcem16,
       "SET BLASTER=A220 I7 D1 H5 T6\r\n",
       true,
       {"blaster-mismatch 1: BLASTER says port 220, the emulator's Sound Blaster is at 240"}},
      {"its IRQ stays at 7, whatever the section says",
       Kind::kPcem,
       pcem16 + "irq = 5\n",
       "SET BLASTER=A240 I7 D1 H5 T6\r\n",
       true,
       {}},
      {"a Pro's IRQ, and a port written as C reads it",
       Kind::kPcem,
       "model = ami486\nsndcard = sbprov2\n\n[Sound Blaster Pro v2]\naddr = 0x240\nirq = 5\n",
       "SET BLASTER=A240 I7 D1 T4\r\n",
       true,
       {"blaster-mismatch 1: BLASTER says IRQ 7, the emulator's Sound Blaster uses IRQ 5"}},
      {"PCem's defaults, and no BLASTER line",
       Kind::kPcem,
       "model = ami486\nsndcard = sb2.0\n",
       "@ECHO OFF\r\n",
       true,
       {"blaster-missing 0: The emulator has a Sound Blaster but no SET BLASTER= line tells DOS "
        "programs where it is."}},
      {"no Sound Blaster",
       Kind::kPcem,
       "model = ami486\nsndcard = wss\n",
       "@ECHO OFF\r\n",
       true,
       {}},
  };
  for (const SoundCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Found(c).join(u'\n').toStdString(), c.expected.join(u'\n').toStdString());
  }
}

TEST(SoundCheck, UltrasoundAgainstDosboxsGus) {
  const QByteArray gusOn = "[gus]\r\ngus=true\r\n";
  const SoundCase cases[] = {
      {"DOSBox's own line",
       Kind::kDosbox,
       gusOn,
       "SET ULTRASND=240,3,3,5,5\r\nSET ULTRADIR=C:\\ULTRASND\r\n",
       false,
       {}},
      {"port, DMA and IRQ of a moved card",
       Kind::kDosbox,
       "[gus]\r\ngus=true\r\ngusbase=260\r\ngusirq=7\r\ngusdma=1\r\n",
       "SET ULTRASND=240,1,3,7,5\r\nSET ULTRADIR=C:\\ULTRASND\r\n",
       false,
       {"ultrasnd-mismatch 1: ULTRASND says port 240, the emulator's Gravis Ultrasound is at 260",
        "ultrasnd-mismatch 1: ULTRASND says DMA 3, the emulator's Gravis Ultrasound uses DMA 1",
        "ultrasnd-mismatch 1: ULTRASND says IRQ 5, the emulator's Gravis Ultrasound uses IRQ 7"}},
      {"an ULTRASND line without the card",
       Kind::kDosbox,
       "",
       "SET ULTRASND=240,3,3,5,5\r\n",
       false,
       {"ultrasnd-no-card 1: ULTRASND describes a Gravis Ultrasound, but the emulator has none"}},
      {"the last ULTRADIR counts, and its folder is not there",
       Kind::kDosbox,
       gusOn,
       "SET ULTRADIR=C:\\ULTRASND\r\nSET ULTRADIR=c:\\gus\r\n",
       false,
       {"ultradir-missing 2: ULTRADIR names C:\\GUS, a folder that is not on the DOS machine"}},
      {"another drive's folder", Kind::kDosbox, gusOn, "SET ULTRADIR=D:\\GUS\r\n", false, {}},
      {"DOSBox's own ULTRADIR, where the preset sets none",
       Kind::kDosbox,
       "[gus]\r\ngus=true\r\nultradir=C:\\GRAVIS\r\n",
       "@ECHO OFF\r\n",
       false,
       {"ultradir-missing 0: ULTRADIR names C:\\GRAVIS, a folder that is not on the DOS "
        "machine"}},
      {"a real DOS with the card and no ULTRASND line",
       Kind::kDosbox,
       "[sblaster]\r\nsbtype=none\r\n[gus]\r\ngus=true\r\n",
       "@ECHO OFF\r\n",
       true,
       {"ultrasnd-missing 0: The emulator has a Gravis Ultrasound but no SET ULTRASND= line "
        "tells DOS programs where it is."}},
      {"the card switched off",
       Kind::kDosbox,
       "[gus]\r\ngus=false\r\nultradir=C:\\GRAVIS\r\n",
       "@ECHO OFF\r\n",
       false,
       {}},
  };
  for (const SoundCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Found(c).join(u'\n').toStdString(), c.expected.join(u'\n').toStdString());
  }
}

TEST(SoundCheck, LaterDosboxFilesWinKeyByKey) {
  // The primary configuration first, then the machine's own file.
  const EmulatorSound sound = DosboxSound({"[sblaster]\nsbtype=sbpro2\nirq=5\n[gus]\ngus=true\n",
                                           "[sblaster]\nirq=10\n[gus]\ngus=false\n"});
  ASSERT_TRUE(sound.blaster);
  EXPECT_EQ(sound.blaster->type, 4);
  EXPECT_EQ(sound.blaster->irq, 10);
  EXPECT_FALSE(sound.ultrasound);
}

}  // namespace
}  // namespace bootdeck
