#include "core/use/PairReview.h"

#include <QCoreApplication>

#include "core/dos/DosError.h"
#include "core/dos/FileBytes.h"
#include "core/emulators/EmulatorFileReads.h"
#include "core/emulators/EmulatorFiles.h"
#include "core/system/DosDetection.h"
#include "core/system/EmulatorLayers.h"
#include "core/system/MachineConfig.h"
#include "core/use/BootCheck.h"
#include "core/use/DosRules.h"
#include "core/use/DosboxLivePair.h"
#include "core/use/LineDiff.h"
#include "core/use/LivePair.h"
#include "core/use/SoundCheck.h"
#include "core/use/UseLivePair.h"
#include "core/use/UseMessages.h"

namespace bootdeck {

namespace {

QString FileChanges(const Platform& platform, const QString& file, const QString& source,
                    const QByteArray& given) {
  const QByteArray live = LiveBytes(platform, file);
  const QByteArray bytes = LiveBytesAfter(platform, file, given);
  const QString changes = UnifiedLineDiff(live, bytes, file, source);
  if (changes != FilesIdenticalText()) return changes;
  // The lines are compared without their ends, but a Use copies bytes: a file that differs
  // only there is still rewritten, and diff's status says so too.
  const QString verdict =
      live == bytes
          ? changes
          : QCoreApplication::translate("PairReview", "The files differ only in their line ends.");
  return file + QStringLiteral(": ") + verdict + QLatin1Char('\n');
}

}  // namespace

QString NoFileMissingText() {
  return QCoreApplication::translate("PairReview", "No file is missing on the DOS machine.");
}

std::optional<PairSelection> ReadPairSelection(const Platform& platform, const QString& autoexec,
                                               const QString& config) {
  PairSelection pair{autoexec, config, {}, {}};
  const std::pair<const QString*, QByteArray*> reads[] = {{&pair.autoexec, &pair.autoexecBytes},
                                                          {&pair.config, &pair.configBytes}};
  for (const auto& [path, bytes] : reads) {
    if (path == &pair.config && ConfigLeftOut(platform, config)) continue;  // no bytes
    try {
      *bytes = ReadDosFile(platform.machine, *path);
    } catch (const DosError& error) {
      ReportUseError(platform.ui, error.number, *path, error.HostDetails(),
                     QCoreApplication::translate("PairReview", "reading %1").arg(*path));
      return std::nullopt;
    }
  }
  return pair;
}

QString PairChanges(const Platform& platform, const PairSelection& pair) {
  const LiveFiles live = LivePairFor(platform);
  QString autoexecChanges = FileChanges(platform, live.autoexec, pair.autoexec, pair.autoexecBytes);
  if (ConfigLeftOut(platform, pair.config)) return autoexecChanges;
  // What the new Config runs at startup goes before its changes, as in its Overwrite question.
  QString note = ShellStartSentence(live, OtherShellStartFiles(platform, live, pair.configBytes));
  if (!note.isEmpty()) note += QStringLiteral("\n\n");
  return autoexecChanges + note + FileChanges(platform, live.config, pair.config, pair.configBytes);
}

namespace {

// Whether a DOS path names a folder on the machine's drives; a drive that cannot tell
// (unmapped, not ready) is given the benefit of the doubt.
bool FolderOnDrive(const Platform& platform, const QString& dosPath) {
  QString path = dosPath.trimmed();
  if (path.size() < 2 || path.at(1) != u':') path.prepend(QStringLiteral("C:"));
  try {
    return platform.files.Examine(path).isDirectory;
  } catch (const DosError& error) {
    return error.number != DosErrorNumber::FileNotFound &&
           error.number != DosErrorNumber::PathNotFound;
  }
}

// The sound settings against the emulator's cards, read from the files its restart gives it;
// nothing, silently, where bootdeck.conf names no emulator whose cards are known. A file it
// gives that cannot be read is told instead of its cards. realDos: the machine boots a real DOS
// (DOSBox's own sets BLASTER and ULTRASND itself).
QList<Finding> SoundFindings(const Platform& platform, const MachineConfig& config,
                             const QString& autoexecFile, const QByteArray& autoexec,
                             bool realDos) {
  const QStringList layers = EmulatorLayers(config, platform.machine.Directory());
  if (layers.isEmpty()) return {};
  QList<QByteArray> files;
  for (const QString& layer : layers) {
    try {
      files.append(ReadEmulatorFile(layer));
    } catch (const DosError& error) {
      // dosbox-staging's primary configuration is not there until it first runs: it then
      // adds nothing. Every other file is one the user named.
      const bool notYetWritten = error.number == DosErrorNumber::FileNotFound ||
                                 error.number == DosErrorNumber::PathNotFound;
      if (notYetWritten && *config.emulator == Emulator::kDosboxStaging &&
          layer == StagingPrimaryConfig()) {
        continue;
      }
      return {EmulatorFileUnreadableFinding(layer, error.number)};
    }
  }
  EmulatorSound sound;
  if (IsDosbox(*config.emulator)) {
    sound = DosboxSound(files);
  } else if (*config.emulator == Emulator::k86Box) {
    sound = Box86Sound(files.last());
  } else if (*config.emulator == Emulator::kPcem) {
    sound = PcemSound(files.last());
  }
  QList<Finding> found;
  if (sound.blaster) found += BlasterFindings(*sound.blaster, autoexecFile, autoexec, realDos);
  found += UltrasoundFindings(sound.ultrasound, autoexecFile, autoexec, realDos,
                              [&](const QString& path) { return FolderOnDrive(platform, path); });
  return found;
}

}  // namespace

PairCheck CheckPair(const Platform& platform, const PairSelection& pair) {
  const EmulatorFileReads reads;
  const std::optional<DosboxLivePair> dosbox = DosboxLivePair::Of(platform.machine);
  const LiveFiles live = LivePairFor(platform);
  const DosInfo dos = DetectOperatingSystem(platform.system);
  const MachineConfig config = MachineConfig::Read(platform.machine.ConfigFile());
  // DOSBox loads no driver of a Config: only the Autoexec's programs are looked for, also on
  // the drives its section mounts.
  QStringList missing =
      MissingBootFiles(platform.files, dosbox ? QByteArray() : pair.configBytes, pair.autoexecBytes,
                       OtherShellStartFiles(platform, live, pair.configBytes), dos.kind);
  PairCheck check;
  if (!dosbox) {
    check.findings = MissingFileFindings(missing);
    // A menu's CHAIN= file and the batch file its AUTOEXEC copies and starts are read through
    // the drives, so that neither leaves them.
    check.findings += DosRuleFindings(
        dos.kind, dos.dosVersion,
        {live.config.toUpper(), pair.configBytes, live.autoexec.toUpper(), pair.autoexecBytes},
        MachineFileReader(platform.machine));
    // A DOSBox file that reaches none of the machine's start-up files leaves DOSBox's own DOS
    // in charge; one that boots an image runs the real DOS in it.
    bool realDos = true;
    if (config.emulator && IsDosbox(*config.emulator) && !config.emulatorConfig.isEmpty()) {
      const std::optional<EmulatorMachine> read =
          ReadEmulatorMachine(MachineHostPath(config.emulatorConfig, platform.machine.Directory()));
      realDos = read && read->bootsImage;
    }
    check.findings +=
        SoundFindings(platform, config, live.autoexec.toUpper(), pair.autoexecBytes, realDos);
    return check;
  }
  // A DOSBox machine follows none of the rules of a real DOS: what it cannot take is told.
  const DosboxLivePair::Check found =
      dosbox->CheckPreset(platform.machine, pair.autoexecBytes, pair.configBytes);
  check.sectionBreak = found.sectionBreak;
  check.findings = MissingFileFindings(missing + found.missing);
  for (const QString& mount : found.outsideMounts) {
    check.findings.append(
        {dosbox->configFile(), 0, FindingKind::kError, kDosboxMountOutsideCode, mount});
  }
  for (const QString& note : found.notes) {
    check.findings.append(
        {dosbox->configFile(), 0, FindingKind::kWarning, kDosboxIgnoresCode, note});
  }
  if (found.sectionsAfterAutoexec) {
    check.findings.append({dosbox->configFile(), 0, FindingKind::kWarning,
                           kDosboxSectionsAfterAutoexecCode, *found.sectionsAfterAutoexec});
  }
  check.findings += DosboxRuleFindings(
      found.upperMemory, ConfigFormOf(dosbox->emulator()) == DosboxConfigForm::kConfigSection,
      {pair.config.toUpper(), pair.configBytes, pair.autoexec.toUpper(), pair.autoexecBytes});
  // DOSBox's own DOS sets BLASTER itself: only a line that says otherwise is told, by the
  // preset's file, whose lines the section holds after its own.
  check.findings += SoundFindings(platform, config, pair.autoexec.toUpper(), pair.autoexecBytes,
                                  /*realDos=*/false);
  return check;
}

bool CheckPairFiles(const Platform& platform, const QString& autoexec, const QString& config,
                    int16_t preset) {
  const EmulatorFileReads reads;
  if (!SelectionUsable(platform, autoexec, config)) return false;
  const std::optional<PairSelection> pair = ReadPairSelection(platform, autoexec, config);
  if (!pair) return false;
  try {
    const PairCheck check = CheckPair(platform, *pair);
    if (check.sectionBreak) {
      platform.ui.MsgBox(SectionBreakText(*check.sectionBreak), BoxStyle::kExclamation);
      return false;
    }
    if (check.findings.isEmpty()) {
      platform.ui.MsgBox(NoFileMissingText(), BoxStyle::kInformation);
      return true;
    }
    const bool errors = HasErrors(check.findings);
    platform.ui.MsgBox(FindingsText(preset, check.findings),
                       errors ? BoxStyle::kExclamation : BoxStyle::kInformation);
    return !errors;
  } catch (const DosError& error) {
    ReportUseError(platform.ui, error.number, error.hostPath, error.HostDetails());
  }
  return false;
}

}  // namespace bootdeck
