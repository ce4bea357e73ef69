#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

#include "core/emulators/Emulator.h"

namespace bootdeck {

// The start-up files of a DOSBox machine are parts of its configuration file: the Autoexec is
// the body of the first [autoexec], the Config the body of DOSBox-X's [config], or for DOSBox
// and dosbox-staging the [dos] keys xms, ems and umb. Here they are read out of the file's
// bytes and written into them; every byte outside the part written stays as it was, and lines
// written take the file's own line ending.

// How a variant takes what CONFIG.SYS would set.
enum class DosboxConfigForm {
  kConfigSection,  // DOSBox-X: CONFIG.SYS lines in [config]
  kMemoryKeys,     // DOSBox, dosbox-staging: only xms, ems and umb of [dos]
};
DosboxConfigForm ConfigFormOf(Emulator emulator);
// "DOSBox", "DOSBox-X", "dosbox-staging", as the check names them.
QString DosboxName(Emulator emulator);

// The memory a CONFIG gives: XMS when it loads HIMEM (or another XMS driver), EMS when it
// loads EMM386 without NOEMS (or another EMS driver), upper memory when DOS=UMB is set and a
// UMB provider is loaded.
struct DosboxMemory {
  bool xms = false;
  bool ems = false;
  bool umb = false;
  bool operator==(const DosboxMemory&) const = default;
};
DosboxMemory MemoryOf(const QByteArray& config);

// The lines of a CONFIG that cannot take effect on this variant, as written (blank lines and
// REM lines left out): on DOSBox-X the keys its [config] does not take, elsewhere every line
// but the memory drivers and DOS=.
QStringList IgnoredConfigLines(const QByteArray& config, Emulator emulator);

// The live Autoexec: the body of the first [autoexec] as its bytes are; empty when there is
// none.
QByteArray LiveDosboxAutoexec(const QByteArray& file);
// The live Config: DOSBox-X's [config] body as its bytes are; for the others the three keys
// (DOSBox's defaults where one is not set) as DEVICE= and DOS= lines that give them again.
QByteArray LiveDosboxConfig(const QByteArray& file, Emulator emulator);

// How a part is written: a preset's file, which keeps what the user's section has around it
// (the lines that mount drive C and change to it, the leading comments of [config]), or a
// part as a live view read it, which takes the place of the whole body again.
enum class DosboxWrite { kPreset, kWholeBody };

// The file with an Autoexec written into its first [autoexec] (a new section at the end when
// it has none). A preset's lines go after the lines that mount drive C and the "c:" that
// follows, unless the preset mounts C itself; the section's blank lines at its end stay.
QByteArray WithDosboxAutoexec(const QByteArray& file, const QByteArray& autoexec, DosboxWrite how);
// The file with a Config written: into DOSBox-X's [config] as the lines it takes, or as the
// memory keys of [dos] (a key already of that value is left as written; one that is not set
// stays unset while it is to be on, as DOSBox turns each on by default). A missing section
// goes before [autoexec], or at the end.
QByteArray WithDosboxConfig(const QByteArray& file, const QByteArray& config, Emulator emulator,
                            DosboxWrite how);

// The first line of a preset's Autoexec that would end the [autoexec] section (one that
// begins with "["); nothing when there is none.
std::optional<QString> SectionBreakingLine(const QByteArray& autoexec);

// Whether an Autoexec mounts drive C itself (MOUNT C, IMGMOUNT C or IMGMOUNT 2).
bool MountsDriveC(const QByteArray& autoexec);

}  // namespace bootdeck
