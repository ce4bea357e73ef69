#include "core/dos/DosKind.h"

#include <QCoreApplication>

namespace bootdeck {

namespace {

const DosKind kKnownKinds[] = {DosKind::kMsdos, DosKind::kNwdos, DosKind::kFreedos,
                               DosKind::kDrdos, DosKind::kPcdos, DosKind::kWin9x};

}  // namespace

QString DosKindName(DosKind kind) {
  switch (kind) {
    case DosKind::kMsdos:
      return QStringLiteral("MSDOS");
    case DosKind::kNwdos:
      return QStringLiteral("NWDOS");
    case DosKind::kFreedos:
      return QStringLiteral("FREEDOS");
    case DosKind::kDrdos:
      return QStringLiteral("DRDOS");
    case DosKind::kPcdos:
      return QStringLiteral("PCDOS");
    case DosKind::kWin9x:
      return QStringLiteral("WIN9X");
    case DosKind::kUnknown:
      break;
  }
  return {};
}

QString DosSystem::Text() const {
  switch (kind) {
    case DosKind::kMsdos:
      return QStringLiteral("MS-DOS ") + version.Text();
    case DosKind::kNwdos:
      return QStringLiteral("Novell DOS ") + version.Text();
    case DosKind::kFreedos:
      return QStringLiteral("FreeDOS");  // its version is the one it reports, not its own
    case DosKind::kDrdos:
      return QStringLiteral("DR-DOS ") + version.Text();
    case DosKind::kPcdos:
      return QStringLiteral("PC DOS ") + version.Text();
    case DosKind::kWin9x:
      return QCoreApplication::translate("DosKind", "MS-DOS %1 of Windows").arg(version.Text());
    case DosKind::kUnknown:
      break;
  }
  return QStringLiteral("DOS ") + version.Text();
}

std::optional<DosKind> DosKindNamed(const QString& name) {
  for (const DosKind kind : kKnownKinds) {
    if (name == DosKindName(kind)) return kind;
  }
  return std::nullopt;
}

std::optional<DosKind> DosKindOfEnvironmentString(const QString& entry) {
  // FreeDOS counts in both spellings; Os= of bootdeck.conf gives the upper-case one.
  static const struct {
    QString prefix;
    DosKind kind;
  } kMarkers[] = {
      {QStringLiteral("OS=NWDOS"), DosKind::kNwdos},
      {QStringLiteral("OS=FreeDOS"), DosKind::kFreedos},
      {QStringLiteral("OS=FREEDOS"), DosKind::kFreedos},
      {QStringLiteral("OS=DRDOS"), DosKind::kDrdos},
      {QStringLiteral("OS=PCDOS"), DosKind::kPcdos},
      {QStringLiteral("OS=WIN9X"), DosKind::kWin9x},
  };
  for (const auto& marker : kMarkers) {
    if (entry.startsWith(marker.prefix)) return marker.kind;
  }
  return std::nullopt;
}

DosInfo DosInfo::Named(const QString& osName, int16_t dosVersion) {
  if (const std::optional<DosKind> kind = DosKindNamed(osName)) return {*kind, dosVersion};
  DosInfo unknown(DosKind::kUnknown, dosVersion);
  unknown.unknownName = osName;
  return unknown;
}

QString DosInfo::OsName() const {
  return kind == DosKind::kUnknown ? unknownName : DosKindName(kind);
}

}  // namespace bootdeck
