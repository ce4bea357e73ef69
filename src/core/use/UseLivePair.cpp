#include "core/use/UseLivePair.h"

#include <QByteArray>
#include <QCoreApplication>

#include "core/dos/DriveLock.h"
#include "core/dos/FileBytes.h"
#include "core/dos/MachineLock.h"
#include "core/emulators/EmulatorFileReads.h"
#include "core/settings/SettingsKeys.h"
#include "core/system/DosDetection.h"
#include "core/use/BootCheck.h"
#include "core/use/DosboxLivePair.h"
#include "core/use/LineDiff.h"
#include "core/use/LiveChange.h"
#include "core/use/LivePair.h"
#include "core/use/MsdosSys.h"
#include "core/use/PairReview.h"
#include "core/use/UseMessages.h"

namespace bootdeck {

namespace {

const QChar kLineFeed(10);
QString ConfirmTitle() {
  return QCoreApplication::translate("UseLivePair", "Confirm");
}

// A file is usable when it exists and is not empty. False (with usable unknown) when the
// command must end at once.
bool CheckUsable(const Platform& platform, const QString& path, bool& usable) {
  try {
    usable = platform.files.FileSize(path) > 0;
    // The window ends quietly there; a command says why it did nothing.
    if (!usable && platform.ui.IsCommandLine()) {
      platform.ui.MsgBox(
          QCoreApplication::translate("UseLivePair", "The file %1 is empty.").arg(path.toUpper()),
          BoxStyle::kExclamation);
    }
    return true;
  } catch (const DosError& error) {
    usable = false;
    return ReportUseError(platform.ui, error.number, path, error.HostDetails(),
                          QCoreApplication::translate("UseLivePair", "reading %1").arg(path));
  }
}

struct Copy {
  QString source;
  QString file;
  QByteArray bytes;
};

// The changes a copy makes, after what the new file means for the boot, where that needs
// saying.
QString OverwriteDetails(const Platform& platform, const Copy& copy, const QString& note) {
  const QString changes =
      UnifiedLineDiff(LiveBytes(platform, copy.file),
                      LiveBytesAfter(platform, copy.file, copy.bytes), copy.file, copy.source);
  if (note.isEmpty()) return changes;
  return note + kLineFeed + kLineFeed + changes;
}

// The one question of the check before booting. Only errors ask (or, with refuse, end the
// Use); warnings are listed when it asks, and told alone with refuse.
bool BootCheckPassed(UserInterface& ui, int16_t preset, const QList<Finding>& findings,
                     bool refuse) {
  if (findings.isEmpty()) return true;
  const bool errors = HasErrors(findings);
  // Warnings alone ask nothing: the text is made only to be shown.
  if (!errors && !refuse) return true;
  const QString text = FindingsText(preset, findings);
  if (refuse) {
    ui.MsgBox(text, errors ? BoxStyle::kExclamation : BoxStyle::kInformation);
    return !errors;
  }
  return ui.MsgBox(text + kLineFeed + QCoreApplication::translate("UseLivePair", "Use anyway?"),
                   BoxStyle::kConfirmQuestion, ConfirmTitle()) == BoxAnswer::kYes;
}

}  // namespace

bool ConfigLeftOut(const Platform& platform, const QString& config) {
  return config == settings::kNoFile && DosboxLivePair::Of(platform.machine).has_value();
}

bool SelectionUsable(const Platform& platform, const QString& autoexec, const QString& config) {
  // An empty field (nothing loaded into it since the start) names no file either.
  const bool withoutConfig = ConfigLeftOut(platform, config);
  if (settings::IsPlaceholder(autoexec) || (settings::IsPlaceholder(config) && !withoutConfig) ||
      autoexec.isEmpty() || config.isEmpty()) {
    platform.ui.MsgBox(QCoreApplication::translate(
        "UseLivePair", "Autoexec and Config require valid file names to perform Use."));
    return false;
  }
  bool autoexecUsable = false;
  bool configUsable = false;
  if (withoutConfig) configUsable = true;
  if (!CheckUsable(platform, autoexec, autoexecUsable) ||
      (!withoutConfig && !CheckUsable(platform, config, configUsable))) {
    return false;
  }
  return autoexecUsable && configUsable;
}

bool UseLivePair(const Platform& platform, const UseRequest& request) {
  // Every step reads the emulator's file (which pair is live, the check, the copies): once.
  const EmulatorFileReads reads;
  UserInterface& ui = platform.ui;
  if (!SelectionUsable(platform, request.autoexec, request.config)) return false;

  try {
    const MachineLock lock(platform.machine.Directory(), MachineLock::Guarding::kLiveFiles);
    LiveFiles live;
    try {
      live = LivePairFor(platform);
    } catch (const DosError& error) {
      ReportUseFailure(ui, error.number, error.HostDetails());
      return false;
    }
    // Another machine directory may name the same drive: one Use at a time writes its pair.
    const DriveLocks drives(platform.machine, DriveLocks::LettersOf(FilesOf(live)));
    const std::optional<PairSelection> pair =
        ReadPairSelection(platform, request.autoexec, request.config);
    if (!pair) return false;
    QList<Copy> copies{{request.autoexec, live.autoexec, pair->autoexecBytes}};
    // On a DOSBox machine a preset without a Config leaves the memory keys as they are.
    if (!ConfigLeftOut(platform, request.config)) {
      copies.append({request.config, live.config, pair->configBytes});
    }

    // A driver missing at boot is no question of confirmation: asked whatever Confirm says.
    const std::optional<DosboxLivePair> dosbox = DosboxLivePair::Of(platform.machine);
    const QStringList startFiles = OtherShellStartFiles(platform, live, pair->configBytes);
    const PairCheck check = CheckPair(platform, *pair);
    if (check.sectionBreak) {
      ui.MsgBox(QCoreApplication::translate("UseLivePair",
                                            "The line %1 of %2 would end the [autoexec] section "
                                            "of %3: it cannot be used on DOSBox.")
                    .arg(*check.sectionBreak, request.autoexec.toUpper(), dosbox->configFile()),
                BoxStyle::kExclamation);
      return false;
    }
    if (!BootCheckPassed(ui, request.preset, check.findings, request.refuseMissingFiles)) {
      return false;
    }

    // Windows 9x's MSDOS.SYS, with the preset's BootGUI=, where that changes it.
    std::optional<QByteArray> msdosSys;
    QByteArray msdosSysBefore;
    if (request.bootGui && !dosbox &&
        DetectOperatingSystem(platform.system).kind == DosKind::kWin9x) {
      try {
        msdosSysBefore = ReadDosFile(platform.machine, kMsdosSys);
        const QByteArray changed = WithBootGui(msdosSysBefore, *request.bootGui);
        if (changed != msdosSysBefore) msdosSys = changed;
        if (msdosSys) {
          if (const std::optional<QString> refusal = AttributeRefusal(platform, kMsdosSys)) {
            ui.MsgBox(*refusal, BoxStyle::kStop);
            return false;
          }
        }
      } catch (const DosError& error) {
        // A machine without the file has nothing that says BootGUI: the pair goes on alone.
        if (error.number != DosErrorNumber::FileNotFound) {
          ReportUseError(ui, error.number, kMsdosSys, error.HostDetails(),
                         QCoreApplication::translate("UseLivePair", "reading %1").arg(kMsdosSys));
          return false;
        }
      }
    }
    QStringList kept = FilesOf(live);
    if (msdosSys) kept.append(kMsdosSys);

    HistoryEntry description;
    description.time = platform.system.Now();
    description.preset = request.preset;
    description.label = request.label;
    description.autoexecSource = request.autoexec;
    description.configSource = request.config;
    const History history(platform.machine);
    // The entry is made at the first copy the user agreed to, not before the questions: a
    // kill or a crash while one waits must leave no entry for a Use that never happened.
    std::optional<LiveChange> change;

    for (const Copy& copy : copies) {
      if (request.confirm &&
          ui.MsgBox(QCoreApplication::translate("UseLivePair", "Overwrite %1 with %2?")
                        .arg(copy.file, copy.source),
                    BoxStyle::kConfirmQuestion, ConfirmTitle(),
                    OverwriteDetails(platform, copy,
                                     copy.file == live.config && !dosbox
                                         ? ShellStartSentence(live, startFiles)
                                         : QString())) != BoxAnswer::kYes) {
        // Nobody answered (the program was asked to end, Ctrl+C): no choice of the user's
        // leaves a mismatched pair, so what was copied goes back.
        if (!ui.Answering()) {
          if (change) change->Withdraw();
          return false;
        }
        continue;  // declined: this copy is skipped, the other still made
      }
      if (!change) {
        try {
          change.emplace(platform, history, description, kept);
        } catch (const DosError& error) {
          ReportUseFailure(
              ui, error.number, error.HostDetails(),
              QCoreApplication::translate("UseLivePair", "keeping the live files in the history"));
          return false;
        }
      }
      try {
        change->CopyOver(copy.file, copy.source);
      } catch (const DosError& error) {
        // A mismatched pair may not boot: the copy made goes back before the error shows.
        change->Abandon(error, copy.source,
                        QCoreApplication::translate("UseLivePair", "copying %1 over %2")
                            .arg(copy.source, copy.file));
        return false;
      }
    }
    if (msdosSys) {
      const QString bootGui =
          QStringLiteral("BootGUI=") + (*request.bootGui ? QLatin1Char('1') : QLatin1Char('0'));
      const bool agreed =
          !request.confirm ||
          ui.MsgBox(
              QCoreApplication::translate("UseLivePair", "Set %1 in %2?").arg(bootGui, kMsdosSys),
              BoxStyle::kConfirmQuestion, ConfirmTitle(),
              UnifiedLineDiff(msdosSysBefore, *msdosSys, kMsdosSys, bootGui)) == BoxAnswer::kYes;
      if (!agreed && !ui.Answering()) {
        if (change) change->Withdraw();
        return false;
      }
      if (agreed) {
        try {
          if (!change) change.emplace(platform, history, description, kept);
          change->WriteOver(kMsdosSys, *msdosSys);
        } catch (const DosError& error) {
          if (!change) {
            ReportUseFailure(ui, error.number, error.HostDetails(),
                             QCoreApplication::translate("UseLivePair",
                                                         "keeping the live files in the history"));
            return false;
          }
          change->Abandon(error, kMsdosSys,
                          QCoreApplication::translate("UseLivePair", "setting %1 in %2")
                              .arg(bootGui, kMsdosSys));
          return false;
        }
      }
    }
    if (change) {
      change->Finish();
      if (request.entryName != nullptr) *request.entryName = change->entry().name;
      // DOSBox reads its file once, at its start: a running one goes on as it began.
      if (dosbox && change->ReplacedAny() && platform.system.MachineRunning()) {
        ui.MsgBox(QCoreApplication::translate("UseLivePair",
                                              "%1 is running: it reads %2 only at its start, so "
                                              "the change takes effect at the next start of the "
                                              "emulator.")
                      .arg(DosboxName(dosbox->emulator()), dosbox->configFile()),
                  BoxStyle::kInformation);
      }
    }
    return true;
  } catch (const DosError& error) {
    // The lock: another Bootdeck is using this machine, or its lock file cannot be opened.
    ReportUseError(ui, error.number, platform.machine.Directory(), error.HostDetails());
    return false;
  }
}

}  // namespace bootdeck
