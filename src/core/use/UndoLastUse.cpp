#include "core/use/UndoLastUse.h"

#include <optional>

#include "core/dos/DriveLock.h"
#include "core/dos/MachineLock.h"
#include "core/use/History.h"
#include "core/use/LiveChange.h"
#include "core/use/LivePair.h"
#include "core/use/UseMessages.h"

namespace bootdeck {

bool UndoLastUse(const Platform& platform) {
  UserInterface& ui = platform.ui;
  try {
    const MachineLock lock(platform.machine.Directory(), MachineLock::Guarding::kLiveFiles);
    const History history(platform.machine);
    std::optional<HistoryEntry> last;
    try {
      last = history.Newest();
    } catch (const DosError& error) {
      ReportUseFailure(ui, error.number, error.HostDetails());
      return false;
    }
    if (!last) {
      ui.MsgBox(QStringLiteral("There is no Use to undo."));
      return false;
    }
    const DriveLocks drives(platform.machine, DriveLocks::LettersOf(last->files));
    if (ui.MsgBox(QStringLiteral("Put back ") + JoinFileNames(last->files) +
                      QStringLiteral(" as they were before the Use of ") +
                      platform.system.GeneralDate(last->time) + QLatin1Char('?'),
                  MsgBoxFlag::kConfirmQuestion, QStringLiteral("Confirm")) != kAnswerYes) {
      return false;
    }

    HistoryEntry description;
    description.time = platform.system.Now();
    description.undone = last->name;
    std::optional<LiveChange> change;
    try {
      change.emplace(platform, history, description, last->files);
    } catch (const DosError& error) {
      ReportUseFailure(ui, error.number, error.HostDetails());
      return false;
    }
    for (const QString& file : last->files) {
      try {
        change->PutBack(*last, file);
      } catch (const DosError& error) {
        change->Abandon(error, file);
        return false;
      }
    }
    change->Finish();
    return true;
  } catch (const DosError& error) {
    ReportUseError(ui, error.number, platform.machine.Directory(), error.HostDetails());
    return false;
  }
}

}  // namespace bootdeck
