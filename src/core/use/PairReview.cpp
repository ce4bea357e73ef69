#include "core/use/PairReview.h"

#include "core/dos/DosError.h"
#include "core/dos/FileBytes.h"
#include "core/use/BootCheck.h"
#include "core/use/LineDiff.h"
#include "core/use/LivePair.h"
#include "core/use/UseLivePair.h"
#include "core/use/UseMessages.h"

namespace bootdeck {

namespace {

QString FileChanges(const Platform& platform, const QString& file, const QString& source) {
  const QByteArray bytes = ReadDosFile(platform.machine, source);
  QByteArray live;
  try {
    live = ReadDosFile(platform.machine, file);
  } catch (const DosError&) {
    // A live file that does not exist yet: every line is new.
  }
  const QString changes = UnifiedLineDiff(live, bytes, file, source);
  if (changes == kFilesIdentical) return file + QStringLiteral(": ") + changes + QLatin1Char('\n');
  return changes;
}

}  // namespace

QString PairChanges(const Platform& platform, const QString& autoexec, const QString& config) {
  const LiveFiles live = LivePairFor(platform);
  // What the new Config runs at startup goes before its changes, as in its Overwrite question.
  QString note = ShellStartSentence(
      live, OtherShellStartFiles(platform, live, ReadDosFile(platform.machine, config)));
  if (!note.isEmpty()) note += QStringLiteral("\n\n");
  return FileChanges(platform, live.autoexec, autoexec) + note +
         FileChanges(platform, live.config, config);
}

QStringList PairMissingFiles(const Platform& platform, const QString& autoexec,
                             const QString& config) {
  const QByteArray configText = ReadDosFile(platform.machine, config);
  return MissingBootFiles(platform.files, configText, ReadDosFile(platform.machine, autoexec),
                          OtherShellStartFiles(platform, LivePairFor(platform), configText));
}

bool CheckPairFiles(const Platform& platform, const QString& autoexec, const QString& config) {
  if (!SelectionUsable(platform, autoexec, config)) return false;
  try {
    const QStringList missing = PairMissingFiles(platform, autoexec, config);
    if (missing.isEmpty()) {
      platform.ui.MsgBox(QStringLiteral("No file is missing on the DOS machine."),
                         MsgBoxFlag::kInformation);
      return true;
    }
    platform.ui.MsgBox(MissingFilesText(missing), MsgBoxFlag::kExclamation);
  } catch (const DosError& error) {
    ReportUseError(platform.ui, error.number, error.hostPath, error.HostDetails());
  }
  return false;
}

}  // namespace bootdeck
