#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace bootdeck {

// The DOS that boots the machine, as far as the program tells the kinds apart.
enum class DosKind {
  kMsdos,
  kNwdos,
  kFreedos,
  // DR DOS 6, DR-DOS 7 and Enhanced DR-DOS: the Novell DOS language, DCONFIG.SYS first.
  kDrdos,
  // PC DOS 6.1 to 7.1 and 2000: MS-DOS's files and its menu language.
  kPcdos,
  // The DOS 7.0 or 7.1 of Windows 95, 98 and Me, whose IO.SYS reads MSDOS.SYS.
  kWin9x,
  // A name the program does not know; the MultiConfig command refuses it by that name.
  kUnknown,
};

// "MSDOS", "NWDOS", "FREEDOS", "DRDOS", "PCDOS" or "WIN9X": the name messages show and OS= or Os=
// gives; empty for kUnknown.
QString DosKindName(DosKind kind);
// The known kind whose name is exactly this text; nothing for another text.
std::optional<DosKind> DosKindNamed(const QString& name);
// The kind that an environment string such as "OS=NWDOS7" or "OS=FreeDOS 1.3" announces (a
// prefix, compared case-sensitively, as DOS sets it); nothing for another string.
std::optional<DosKind> DosKindOfEnvironmentString(const QString& entry);

// A DOS version such as 6.22. The minor part counts hundredths: 6.2 is 6.20, as DOS has it.
struct DosVersion {
  uint8_t major = 0;
  uint8_t minor = 0;

  bool operator==(const DosVersion&) const = default;
  // "6.22", "5.00".
  QString Text() const {
    return QString::number(major) + u'.' + QString::number(minor).rightJustified(2, u'0');
  }
};

// The DOS a machine boots, as far as its drives depend on it: which partitions it gives
// letters (see DosDrives.h). Until the machine's settings say otherwise, MS-DOS 6.22.
struct DosSystem {
  DosKind kind = DosKind::kMsdos;
  DosVersion version{6, 22};

  bool operator==(const DosSystem&) const = default;
  // "MS-DOS 6.22", "FreeDOS", "Novell DOS 7.00", "DOS 5.00": as messages name it.
  QString Text() const;
};

// The DOS kind and major version that the main window detected.
struct DosInfo {
  DosInfo() = default;
  DosInfo(DosKind dosKind, int16_t version) : kind(dosKind), dosVersion(version) {}

  DosKind kind = DosKind::kMsdos;
  int16_t dosVersion = 0;
  // The name an unknown kind came under; empty for the known kinds.
  QString unknownName;

  // The kind of that name and the version; a name of no known kind keeps the name.
  static DosInfo Named(const QString& osName, int16_t dosVersion);
  // OsName as messages show it: the kind's name, or the unknown name.
  QString OsName() const;
};

}  // namespace bootdeck
