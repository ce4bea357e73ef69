#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "core/interfaces/Platform.h"
#include "core/settings/ProfileStore.h"

namespace bootdeck {

// Windows 9x's C:\MSDOS.SYS: the text file whose [Options] say, among others, whether the
// machine starts Windows (BootGUI=1) or stops at the DOS prompt (BootGUI=0).
inline const QString kMsdosSys = QStringLiteral("c:\\msdos.sys");

// Whether a live file is that one, as the history names it.
bool IsMsdosSys(const QString& file);

// The file with BootGUI= of its [Options] set to 1 or 0 and every other byte as it was: the
// value of the first BootGUI= line of the first [Options] (sections and keys in any case)
// replaced, else a line put right after that section's header, else the section added at the
// end. Windows wants the file at least 1,024 bytes long, so a shorter one gets the comment
// lines ";xxx...a", ";xxx...b" that Windows pads it with, until it is.
QByteArray WithBootGui(const QByteArray& text, bool startsWindows);

// Replaces the file with bytes and gives it back its FAT attributes: the read-only one, which
// keeps every other writer off it, is taken off for the write alone; on a drive that keeps no
// attributes (a plain Linux folder) it is a plain replace. Throws DosError; where the write
// fails, the old file keeps its attributes.
void WriteKeepingAttributes(const Platform& platform, const QString& file, const QByteArray& bytes);

// Why a write of the file could not give it back its attributes, in the words the user is
// shown: on a mounted FAT disk the system attribute takes a privilege this user lacks. Nothing
// when they can be given back. Throws DosError when the file cannot be looked at.
std::optional<QString> AttributeRefusal(const Platform& platform, const QString& file);

// What a preset's BootGUI key says: true for 1, false for 0, nothing when it is absent or
// holds anything else (then a Use leaves MSDOS.SYS as it is).
std::optional<bool> PresetBootGui(const ProfileStore& profile, int16_t preset);

}  // namespace bootdeck
