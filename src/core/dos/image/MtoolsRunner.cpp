#include "core/dos/image/MtoolsRunner.h"

#include <QCoreApplication>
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
      missingNotice_ = QCoreApplication::translate(
          "MtoolsRunner",
          "Bootdeck cannot read the drives that are disk images: they need the program mtools, "
          "which is not installed. Install the package mtools (on Debian or Ubuntu: sudo apt "
          "install mtools), then start Bootdeck again. Until then these drives are not ready.");
    } else {
      missingNotice_ = QCoreApplication::translate(
                           "MtoolsRunner",
                           "Bootdeck could not start %1 (mtools), which reads the drives that are "
                           "disk images: %2. Until it can, these drives are not ready.")
                           .arg(outcome.tool, outcome.startError);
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
