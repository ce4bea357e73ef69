#pragma once

#include <QString>
#include <QStringList>

namespace bootdeck {

// The codes of the findings that the check makes beside the DOS rules table (whose rows carry
// their own). Launchers act on them through `check --json`, so a code never changes once
// shipped, and the manual page lists each.
inline const QString kMissingFileCode = QStringLiteral("missing-file");
inline const QString kBlasterMismatchCode = QStringLiteral("blaster-mismatch");
inline const QString kBlasterTypeCode = QStringLiteral("blaster-type");
inline const QString kBlasterMissingCode = QStringLiteral("blaster-missing");
inline const QString kUltrasndNoCardCode = QStringLiteral("ultrasnd-no-card");
inline const QString kUltrasndMismatchCode = QStringLiteral("ultrasnd-mismatch");
inline const QString kUltrasndMissingCode = QStringLiteral("ultrasnd-missing");
inline const QString kUltradirMissingCode = QStringLiteral("ultradir-missing");
inline const QString kEmulatorFileUnreadableCode = QStringLiteral("emulator-file-unreadable");
inline const QString kDosboxMountOutsideCode = QStringLiteral("dosbox-mount-outside");
inline const QString kDosboxIgnoresCode = QStringLiteral("dosbox-ignores");
inline const QString kDosboxSectionsAfterAutoexecCode =
    QStringLiteral("dosbox-sections-after-autoexec");
inline const QString kDosboxSectionBreakCode = QStringLiteral("dosbox-section-break");

inline const QStringList kFindingCodesBesideTheRules = {
    kMissingFileCode,        kBlasterMismatchCode, kBlasterTypeCode,
    kBlasterMissingCode,     kUltrasndNoCardCode,  kUltrasndMismatchCode,
    kUltrasndMissingCode,    kUltradirMissingCode, kEmulatorFileUnreadableCode,
    kDosboxMountOutsideCode, kDosboxIgnoresCode,   kDosboxSectionsAfterAutoexecCode,
    kDosboxSectionBreakCode,
};

}  // namespace bootdeck
