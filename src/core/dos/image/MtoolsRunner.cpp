#include "core/dos/image/MtoolsRunner.h"

#include <QStandardPaths>
#include <cstdio>

#include "core/dos/DosError.h"

namespace bootdeck {

QString MtoolsRunner::ImageArgument(const QString& imagePath, qint64 offset) const {
  return MtoolsImageArgument(imagePath, offset);
}

QString MtoolsRunner::FolderArgument(const QStringList& folder) {
  return folder.isEmpty()
             ? QStringLiteral("::/")
             : QStringLiteral("::/") + folder.join(QLatin1Char('/')) + QLatin1Char('/');
}

QString MtoolsRunner::EntryArgument(const QStringList& folder, const QString& name) {
  return FolderArgument(folder) + name;
}

void MtoolsRunner::RequireStarted(const MtoolsOutcome& outcome) {
  if (outcome.started) return;
  if (!missingTold_) {
    missingTold_ = true;
    if (QStandardPaths::findExecutable(outcome.tool).isEmpty()) {
      missingNotice_ = QStringLiteral(
          "Bootdeck cannot read the drives that are disk images: they need the program mtools, "
          "which is not installed. Install the package mtools (on Debian or Ubuntu: sudo apt "
          "install mtools), then start Bootdeck again. Until then these drives are not ready.");
    } else {
      missingNotice_ = QStringLiteral("Bootdeck could not start ") + outcome.tool +
                       QStringLiteral(" (mtools), which reads the drives that are disk images: ") +
                       outcome.startError +
                       QStringLiteral(". Until it can, these drives are not ready.");
    }
    std::fprintf(stderr, "bootdeck: %s\n", qUtf8Printable(missingNotice_));
  }
  throw DosError{DosErrorNumber::DiskNotReady};
}

void MtoolsRunner::ThrowFailed(const MtoolsOutcome& outcome, DosErrorNumber whenMissing) {
  RequireStarted(outcome);
  const DosErrorNumber number = DosErrorOfMtools(outcome);
  throw DosError{number == DosErrorNumber::FileNotFound ? whenMissing : number};
}

QString MtoolsRunner::TakeMissingNotice() {
  QString notice;
  notice.swap(missingNotice_);
  return notice;
}

}  // namespace bootdeck
