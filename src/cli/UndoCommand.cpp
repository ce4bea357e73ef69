#include "cli/UndoCommand.h"

#include <QCommandLineParser>

#include "cli/AskingPlatform.h"
#include "cli/RequireDrives.h"
#include "cli/TerminalUserInterface.h"
#include "core/system/Platform.h"
#include "core/system/Terminal.h"
#include "core/use/UndoLastUse.h"

namespace bootdeck::cli {

UndoCommand::UndoCommand() {
  name = QStringLiteral("undo");
  description = QStringLiteral("Put the live files back as they were before the last Use.");
  options = {
      QCommandLineOption(QStringLiteral("yes"), QStringLiteral("Answer Yes to the question."))};
}

int UndoCommand::Execute(const CommandContext& context, const QCommandLineParser& parser) {
  if (!RequireDrives(context)) return 1;
  const bool yes = parser.isSet(QStringLiteral("yes"));
  if (!TerminalUserInterface::CanAnswer(context.err, yes)) return 1;
  const AskingPlatform asking(context, yes);
  return UndoLastUse(asking.get()) && !InterruptRequested() ? 0 : 1;
}

}  // namespace bootdeck::cli
