#include "core/use/LiveChange.h"

#include <QCoreApplication>
#include <utility>

#include "core/dos/FileBytes.h"
#include "core/dos/SafeSequence.h"
#include "core/use/DosboxLivePair.h"
#include "core/use/LivePair.h"
#include "core/use/MsdosSys.h"
#include "core/use/UseMessages.h"

namespace bootdeck {

namespace {

// Each step that writes is a safe sequence: a request to end that comes while an image's
// tools run is honoured once the step is over, or rolled back.
RecordedEntry RecordWhole(const History& history, HistoryEntry description,
                          const QStringList& files) {
  const SafeSequence sequence;
  return history.Record(std::move(description), files);
}

}  // namespace

LiveChange::LiveChange(const Platform& platform, const History& history, HistoryEntry description,
                       const QStringList& files)
    : LiveChange(platform, history, RecordWhole(history, std::move(description), files)) {}

LiveChange::LiveChange(const Platform& platform, const History& history, RecordedEntry recorded)
    : platform_(platform),
      history_(history),
      entry_(std::move(recorded.entry)),
      entryOnDisk_(std::move(recorded.onDisk)) {}

LiveChange LiveChange::Unrecorded(const Platform& platform, const History& history,
                                  const QStringList& files) {
  LiveChange change(platform, history, RecordedEntry{});
  change.recorded_ = false;
  for (const QString& file : files) {
    HeldFile held;
    try {
      if (const std::optional<DosboxLivePair> dosbox = DosboxLivePair::Of(platform.machine);
          !dosbox || !dosbox->Holds(file)) {
        held.modified = platform.files.Examine(file).modified;
      }
      held.bytes = ReadLiveFile(platform.machine, file);
    } catch (const DosError& error) {
      if (error.number != DosErrorNumber::FileNotFound) throw;
      held.bytes.reset();
    }
    change.held_.insert(file, std::move(held));
  }
  return change;
}

void LiveChange::AwaitEntryOnDisk() {
  if (!entryOnDisk_) return;
  const std::unique_ptr<FolderSync> sync = std::move(entryOnDisk_);
  sync->Wait();
}

void LiveChange::CopyOver(const QString& file, const QString& source) {
  const SafeSequence sequence;
  if (const std::optional<DosboxLivePair> dosbox = DosboxLivePair::Of(platform_.machine);
      dosbox && dosbox->Holds(file)) {
    const QByteArray current = dosbox->ReadFile();
    const QByteArray next =
        dosbox->With(current, file, ReadDosFile(platform_.machine, source), DosboxWrite::kPreset);
    if (next == current) return;  // the part is as the preset has it: nothing replaced
    AwaitEntryOnDisk();
    dosbox->WriteFile(next);
    replaced_.append(file);
    return;
  }
  // The new content is written and synced while the entry's sync runs: a Use waits for the
  // disk once where it would wait twice.
  const std::unique_ptr<FileReplacement> copy = platform_.files.PrepareCopy(source, file);
  if (!copy) return;  // a live file used as its own source stays as it is: nothing replaced
  AwaitEntryOnDisk();
  copy->Commit();
  replaced_.append(file);
}

void LiveChange::WriteOver(const QString& file, const QByteArray& bytes) {
  const SafeSequence sequence;
  AwaitEntryOnDisk();
  WriteKeepingAttributes(platform_, file, bytes);
  replaced_.append(file);
}

void LiveChange::PutBack(const HistoryEntry& entry, const QString& file) {
  const SafeSequence sequence;
  AwaitEntryOnDisk();
  Restore(entry, file);
  replaced_.append(file);
}

void LiveChange::Restore(const HistoryEntry& entry, const QString& file) const {
  if (!recorded_ && &entry == &entry_) {
    RestoreHeld(file);
  } else if (entry.created.contains(file)) {
    Remove(file);
  } else if (IsMsdosSys(file)) {
    // Its attributes stay: the kept copy has none of them.
    WriteKeepingAttributes(platform_, file, history_.Kept(entry, file));
  } else {
    history_.PutBack(entry, file);
  }
}

void LiveChange::RestoreHeld(const QString& file) const {
  const HeldFile held = held_.value(file);
  if (const std::optional<DosboxLivePair> dosbox = DosboxLivePair::Of(platform_.machine);
      dosbox && dosbox->Holds(file)) {
    const QByteArray current = dosbox->ReadFile();
    dosbox->WriteFile(
        dosbox->With(current, file, held.bytes.value_or(QByteArray()), DosboxWrite::kWholeBody));
    return;
  }
  if (!held.bytes) {
    Remove(file);
    return;
  }
  if (IsMsdosSys(file)) {
    WriteKeepingAttributes(platform_, file, *held.bytes);
    return;
  }
  const std::unique_ptr<FileReplacement> out = platform_.files.Replace(file);
  out->Write(*held.bytes);
  out->SetLastModified(held.modified);
  out->Commit();
}

void LiveChange::Remove(const QString& file) const {
  try {
    platform_.files.Remove(file);
  } catch (const DosError& error) {
    if (error.number != DosErrorNumber::FileNotFound) throw;  // gone already
  }
}

void LiveChange::RollBack(const std::function<void(const DosError&, const QString&)>& report) {
  const SafeSequence sequence;
  bool allBack = true;
  const QStringList replaced = std::exchange(replaced_, {});
  for (auto file = replaced.crbegin(); file != replaced.crend(); ++file) {
    try {
      Restore(entry_, *file);
    } catch (const DosError& error) {
      allBack = false;
      report(error, *file);
    }
  }
  if (!allBack || !recorded_) return;
  try {
    history_.Remove(entry_);
  } catch (const DosError&) {
    // An entry that restores what is live already does no harm.
  }
}

void LiveChange::Abandon(const DosError& error, const QString& path, const QString& step) {
  QList<std::pair<DosError, QString>> failures;
  RollBack([&](const DosError& failure, const QString& file) { failures.append({failure, file}); });
  ReportUseError(platform_.ui, error.number, path, error.HostDetails(), step);
  for (const auto& [failure, file] : failures) ReportPutBackFailure(failure, file);
}

void LiveChange::Withdraw() {
  RollBack([this](const DosError& failure, const QString& file) {
    ReportPutBackFailure(failure, file);
  });
}

void LiveChange::ReportPutBackFailure(const DosError& failure, const QString& file) const {
  ReportUseError(platform_.ui, failure.number, file, failure.HostDetails(),
                 QCoreApplication::translate("LiveChange", "putting back %1").arg(file));
}

void LiveChange::Finish() {
  const SafeSequence sequence;
  if (!recorded_) return;
  try {
    if (replaced_.isEmpty()) {
      history_.Remove(entry_);
      return;
    }
    for (const QString& file : QStringList(entry_.files)) {
      if (!replaced_.contains(file)) history_.Forget(entry_, file);
    }
    history_.Prune();
  } catch (const DosError&) {
    // The live files are as the user asked; an entry that also lists an untouched file
    // puts back what is there, and old entries go at the next change.
  }
}

}  // namespace bootdeck
