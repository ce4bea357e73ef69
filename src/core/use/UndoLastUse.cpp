#include "core/use/UndoLastUse.h"

#include <QCoreApplication>
#include <functional>
#include <optional>

#include "core/dos/DosResult.h"
#include "core/dos/DriveLock.h"
#include "core/dos/FileBytes.h"
#include "core/dos/MachineLock.h"
#include "core/settings/SettingsKeys.h"
#include "core/use/HistoryWalk.h"
#include "core/use/LiveChange.h"
#include "core/use/LivePair.h"
#include "core/use/UseMessages.h"

namespace bootdeck {

namespace {

bool Asked(const Platform& platform, const QString& question) {
  return platform.ui.MsgBox(question, BoxStyle::kConfirmQuestion,
                            QCoreApplication::translate("UndoLastUse", "Confirm")) ==
         BoxAnswer::kYes;
}

// "preset 2 (Net)", or the two files of a manual selection.
QString WhatWasUsed(const HistoryEntry& use) {
  if (use.preset == settings::kManualPreset) {
    return QCoreApplication::translate("UndoLastUse", "%1 and %2")
        .arg(use.autoexecSource, use.configSource);
  }
  return QCoreApplication::translate("UndoLastUse", "preset %1 (%2)")
      .arg(QString::number(use.preset), settings::LabelAsShown(use.label));
}

// "Put back C:\AUTOEXEC.BAT and C:\CONFIG.SYS as they were before the Use of preset 2 (Net)
// on 7/4/1994 12:30:00 PM?"
QString PutBackQuestion(const Platform& platform, const QStringList& files,
                        const HistoryEntry& entry) {
  const QString names = JoinFileNames(files);
  const QString when = platform.system.GeneralDate(entry.time);
  switch (entry.kind) {
    case HistoryKind::kUse:
      return QCoreApplication::translate("UndoLastUse",
                                         "Put back %1 as they were before the Use of %2 on %3?")
          .arg(names, WhatWasUsed(entry), when);
    case HistoryKind::kUndo:
      return QCoreApplication::translate("UndoLastUse",
                                         "Put back %1 as they were before the undo on %2?")
          .arg(names, when);
    case HistoryKind::kRedo:
      return QCoreApplication::translate("UndoLastUse",
                                         "Put back %1 as they were before the redo on %2?")
          .arg(names, when);
    case HistoryKind::kRestore:
      return QCoreApplication::translate("UndoLastUse",
                                         "Put back %1 as they were before the restore on %2?")
          .arg(names, when);
  }
  return {};
}

// A live file's bytes, or none when it does not exist.
std::optional<QByteArray> LiveContent(const Platform& platform, const QString& file) {
  DosResult<QByteArray> bytes = Attempt([&] { return ReadLiveFile(platform.machine, file); });
  if (bytes) return std::move(bytes).value();
  if (bytes.error().number == DosErrorNumber::FileNotFound) return std::nullopt;
  throw bytes.error();
}

// Whether the live files are still as the undo of change left them: as change's entry kept
// them.
bool AsUndoneLeftThem(const Platform& platform, const History& history,
                      const HistoryEntry& change) {
  for (const QString& file : change.files) {
    const std::optional<QByteArray> live = LiveContent(platform, file);
    const bool created = change.created.contains(file);
    if (live.has_value() == created) return false;
    if (live && *live != history.Kept(change, file)) return false;
  }
  return true;
}

// What a change that cannot keep its entry does.
struct WithoutEntry {
  QString question;  // asked when the history's disk is full
  QString reversed;  // the entry it reverses, which goes once its files are live again
};

enum class Change { kUndo, kRedo };

// The question of a change whose entry finds no room.
QString FullHistoryQuestion(Change change) {
  return change == Change::kUndo
             ? QCoreApplication::translate(
                   "UndoLastUse",
                   "The history is full: the disk of the machine directory has no room for the "
                   "files this undo replaces. Undo without keeping the files it replaces?")
             : QCoreApplication::translate(
                   "UndoLastUse",
                   "The history is full: the disk of the machine directory has no room for the "
                   "files this redo replaces. Redo without keeping the files it replaces?");
}

// A live file and the entry whose kept copy (or its absence) it gets back.
struct KeptFile {
  QString file;
  const HistoryEntry* entry;
};

// Each file entry lists, put back as entry kept it.
QList<KeptFile> KeptBy(const HistoryEntry& entry) {
  QList<KeptFile> kept;
  for (const QString& file : entry.files) kept.append({file, &entry});
  return kept;
}

// The live files as they were before newestFirst[index]: each file that entry or a later one
// replaced, as the oldest of them that lists it kept it (no entry between changed the file).
// An entry that lists one file only (its Use kept the other live file as its own source) so
// still gets back the whole pair, not that file beside what later Uses left live.
QList<KeptFile> KeptBefore(const QList<HistoryEntry>& newestFirst, qsizetype index) {
  QList<KeptFile> kept;
  QStringList seen;
  for (qsizetype i = index; i >= 0; --i) {
    for (const QString& file : newestFirst.at(i).files) {
      if (seen.contains(file, Qt::CaseInsensitive)) continue;
      seen.append(file);
      kept.append({file, &newestFirst.at(i)});
    }
  }
  return kept;
}

QStringList FilesOf(const QList<KeptFile>& kept) {
  QStringList files;
  for (const KeptFile& one : kept) files.append(one.file);
  return files;
}

// Puts back the kept files, after the caller's question, as a change described by
// description. With withoutEntry, a full history may be passed by.
bool PutBack(const Platform& platform, const History& history, const QList<KeptFile>& kept,
             HistoryEntry description, const std::optional<WithoutEntry>& withoutEntry) {
  UserInterface& ui = platform.ui;
  const QStringList files = FilesOf(kept);
  std::optional<LiveChange> change;
  try {
    change.emplace(platform, history, std::move(description), files);
  } catch (const DosError& error) {
    if (!withoutEntry || error.number != DosErrorNumber::DiskFull) {
      ReportUseFailure(
          ui, error.number, error.HostDetails(),
          QCoreApplication::translate("UndoLastUse", "keeping the live files in the history"));
      return false;
    }
    if (!Asked(platform, withoutEntry->question)) return false;
    try {
      change.emplace(LiveChange::Unrecorded(platform, history, files));
    } catch (const DosError& held) {
      ReportUseError(ui, held.number, held.hostPath, held.HostDetails());
      return false;
    }
  }
  for (const auto& [file, entry] : kept) {
    try {
      change->PutBack(*entry, file);
    } catch (const DosError& error) {
      change->Abandon(error, file,
                      QCoreApplication::translate("UndoLastUse", "putting back %1").arg(file));
      return false;
    }
  }
  change->Finish();
  if (withoutEntry && change->entry().name.isEmpty()) {
    // Nothing in the history tells that this change was made; the entry it reversed goes,
    // as what it kept is live again, so that the next undo or redo steps on from here.
    HistoryEntry reversed;
    reversed.name = withoutEntry->reversed;
    try {
      history.Remove(reversed);
    } catch (const DosError&) {
      // The files are back as the user asked.
    }
  }
  return true;
}

// Runs step under the machine's lock with the history read; a failure to read it is told as
// a Use's. The step takes the locks of the drives it writes, after the machine's.
bool WithHistory(const Platform& platform,
                 const std::function<bool(const History&, const QList<HistoryEntry>&)>& step) {
  UserInterface& ui = platform.ui;
  try {
    const MachineLock lock(platform.machine.Directory(), MachineLock::Guarding::kLiveFiles);
    const History history(platform.machine);
    QList<HistoryEntry> entries;
    try {
      entries = history.Entries();
    } catch (const DosError& error) {
      ReportUseFailure(ui, error.number, error.HostDetails(),
                       QCoreApplication::translate("UndoLastUse", "reading the history"));
      return false;
    }
    return step(history, entries);
  } catch (const DosError& error) {
    ReportUseError(ui, error.number, platform.machine.Directory(), error.HostDetails());
    return false;
  }
}

}  // namespace

bool UndoLastUse(const Platform& platform) {
  return WithHistory(platform, [&](const History& history, const QList<HistoryEntry>& entries) {
    const std::optional<HistoryEntry> last = WalkHistory(entries).toUndo;
    if (!last) {
      platform.ui.MsgBox(QCoreApplication::translate("UndoLastUse", "There is no Use to undo."));
      return false;
    }
    const DriveLocks drives(platform.machine, DriveLocks::LettersOf(last->files));
    if (!Asked(platform, PutBackQuestion(platform, last->files, *last))) return false;
    HistoryEntry description;
    description.time = platform.system.Now();
    description.kind = HistoryKind::kUndo;
    description.of = last->name;
    return PutBack(platform, history, KeptBy(*last), description,
                   WithoutEntry{FullHistoryQuestion(Change::kUndo), last->name});
  });
}

bool RedoLastUndo(const Platform& platform) {
  return WithHistory(platform, [&](const History& history, const QList<HistoryEntry>& entries) {
    const HistoryWalk walk = WalkHistory(entries);
    if (!walk.toRedo) {
      platform.ui.MsgBox(QCoreApplication::translate("UndoLastUse", "There is no undo to redo."));
      return false;
    }
    const HistoryEntry& undo = *walk.toRedo;
    const HistoryEntry& change = *walk.redone;
    const DriveLocks drives(platform.machine, DriveLocks::LettersOf(undo.files));
    try {
      if (!AsUndoneLeftThem(platform, history, change)) {
        platform.ui.MsgBox(
            QCoreApplication::translate("UndoLastUse",
                                        "There is no undo to redo: %1 have changed since the undo "
                                        "on %2.")
                .arg(JoinFileNames(undo.files), platform.system.GeneralDate(undo.time)));
        return false;
      }
    } catch (const DosError& error) {
      ReportUseError(platform.ui, error.number, error.hostPath, error.HostDetails());
      return false;
    }
    const QString when = platform.system.GeneralDate(change.time);
    const QString question =
        change.kind == HistoryKind::kUse
            ? QCoreApplication::translate("UndoLastUse",
                                          "Make %1 live again, as the undone Use of %2 left it?")
                  .arg(WhatWasUsed(change), when)
            : QCoreApplication::translate("UndoLastUse",
                                          "Put back %1 as the undone restore of %2 left them?")
                  .arg(JoinFileNames(undo.files), when);
    if (!Asked(platform, question)) return false;
    HistoryEntry description;
    description.time = platform.system.Now();
    description.kind = HistoryKind::kRedo;
    description.of = undo.name;
    return PutBack(platform, history, KeptBy(undo), description,
                   WithoutEntry{FullHistoryQuestion(Change::kRedo), undo.name});
  });
}

bool RestoreBefore(const Platform& platform, const QString& id) {
  return WithHistory(platform, [&](const History& history, const QList<HistoryEntry>& entries) {
    qsizetype index = entries.size() - 1;
    while (index >= 0 && entries.at(index).name != id) --index;
    if (index < 0) {
      platform.ui.MsgBox(
          QCoreApplication::translate("UndoLastUse", "There is no entry %1 in the history.")
              .arg(id));
      return false;
    }
    const HistoryEntry& entry = entries.at(index);
    const QList<KeptFile> kept = KeptBefore(entries, index);
    const QStringList files = FilesOf(kept);
    const DriveLocks drives(platform.machine, DriveLocks::LettersOf(files));
    if (!Asked(platform, PutBackQuestion(platform, files, entry))) return false;
    HistoryEntry description;
    description.time = platform.system.Now();
    description.kind = HistoryKind::kRestore;
    description.of = entry.name;
    return PutBack(platform, history, kept, description, std::nullopt);
  });
}

PutBackResult UndoUse(const Platform& platform, const QString& entry,
                      const std::function<bool(const HistoryEntry& use)>& unchanged) {
  PutBackResult result = PutBackResult::kFailed;
  WithHistory(platform, [&](const History& history, const QList<HistoryEntry>& entries) {
    const std::optional<HistoryEntry> last = WalkHistory(entries).toUndo;
    if (!last || last->name != entry) {
      result = PutBackResult::kChanged;
      return false;
    }
    const DriveLocks drives(platform.machine, DriveLocks::LettersOf(last->files));
    try {
      if (!unchanged(*last)) {
        result = PutBackResult::kChanged;
        return false;
      }
    } catch (const DosError& error) {
      ReportUseError(platform.ui, error.number, error.hostPath, error.HostDetails());
      return false;
    }
    HistoryEntry description;
    description.time = platform.system.Now();
    description.kind = HistoryKind::kUndo;
    description.of = last->name;
    if (PutBack(platform, history, KeptBy(*last), description,
                WithoutEntry{FullHistoryQuestion(Change::kUndo), last->name})) {
      result = PutBackResult::kPutBack;
    }
    return true;
  });
  return result;
}

std::optional<HistoryEntry> ChangeInEffect(const Machine& machine) {
  try {
    return WalkHistory(History(machine).Entries()).toUndo;
  } catch (const DosError&) {
    return std::nullopt;
  }
}

}  // namespace bootdeck
