#include "cli/HistoryCommand.h"

#include <QTextStream>

#include "cli/RequireDrives.h"
#include "core/dos/DosError.h"
#include "core/system/Platform.h"
#include "core/use/History.h"
#include "core/use/UseMessages.h"

namespace bootdeck::cli {

HistoryCommand::HistoryCommand() {
  name = QStringLiteral("history");
  description = QStringLiteral(
      "List the Use history, newest first: the entry's id (restore takes it), its time, what "
      "it was (a Use of a preset and its two files, an undo, a redo or a restore) and the live "
      "files it puts back, tab-separated.");
}

int HistoryCommand::Execute(const CommandContext& context, const QCommandLineParser&) {
  // The history is in the machine directory: it is listed whatever drive C's state.
  if (!RequireDeviceFolder(context)) return 1;
  const Platform& platform = context.platform;
  QList<HistoryEntry> entries;
  try {
    entries = History(platform.machine).Entries();
  } catch (const DosError& error) {
    ReportUseFailure(platform.ui, error.number, error.HostDetails());
    return 1;
  }
  for (const HistoryEntry& entry : entries) {
    context.out << entry.name << u'\t' << platform.system.GeneralDate(entry.time) << u'\t';
    switch (entry.kind) {
      case HistoryKind::kUse:
        context.out << QStringLiteral("Use of preset ") << entry.preset << u' ' << entry.label
                    << u'\t' << entry.autoexecSource << u'\t' << entry.configSource;
        break;
      case HistoryKind::kUndo:
        context.out << QStringLiteral("Undo of ") << entry.of << QStringLiteral("\t\t");
        break;
      case HistoryKind::kRedo:
        context.out << QStringLiteral("Redo of ") << entry.of << QStringLiteral("\t\t");
        break;
      case HistoryKind::kRestore:
        context.out << QStringLiteral("Restore to before ") << entry.of << QStringLiteral("\t\t");
        break;
    }
    context.out << u'\t' << entry.files.join(QStringLiteral(", ")) << u'\n';
  }
  return 0;
}

}  // namespace bootdeck::cli
