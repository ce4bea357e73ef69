#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

#include "core/emulators/SoundCards.h"
#include "core/use/Findings.h"

namespace bootdeck {

// What the AUTOEXEC's SET BLASTER= lines say against the card: each of A, I, D and H that
// differs is a warning on its line, and so is a T that names another type than the card's
// (its own code where the card cannot be that type at all). Without a BLASTER line, a machine
// that boots a real DOS (which sets none itself, as DOSBox's own DOS does) gets a warning of
// its own.
QList<Finding> BlasterFindings(const SoundBlasterCard& card, const QString& autoexecFile,
                               const QByteArray& autoexec, bool realDos);

// Whether a DOS path names a folder on the machine's drives (looked up through the drive,
// inside its boundary).
using FolderLookup = std::function<bool(const QString& dosPath)>;

// The emulator's file that the restart gives it and that cannot be read (missing, not a
// regular file, unreadable, a link that leaves its place): its sound settings go unchecked,
// which the check says rather than keeping silent.
Finding EmulatorFileUnreadableFinding(const QString& hostPath, DosErrorNumber error);

// What SET ULTRASND= and SET ULTRADIR= say against the emulator's Gravis Ultrasound (none:
// the emulator has no such card): the port, DMA and IRQ of ULTRASND ("240,3,3,5,5": port,
// the two DMA channels, the two IRQs) that differ, and an ULTRADIR folder that is not on the
// drive. The ULTRADIR that counts is the last line's; on DOSBox's own DOS, without a line of
// the preset's, the one DOSBox sets ([gus] ultradir). A real DOS with the card and no
// ULTRASND line gets a warning of its own, as for BLASTER.
QList<Finding> UltrasoundFindings(const std::optional<UltrasoundCard>& card,
                                  const QString& autoexecFile, const QByteArray& autoexec,
                                  bool realDos, const FolderLookup& folderExists);

}  // namespace bootdeck
