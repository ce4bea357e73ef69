#include "cli/UndoCommand.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include "cli/AskingPlatform.h"
#include "cli/RequireDrives.h"
#include "cli/TerminalUserInterface.h"
#include "core/interfaces/Platform.h"
#include "core/system/Terminal.h"
#include "core/use/UndoLastUse.h"

namespace bootdeck::cli {

HistoryChangeCommand::HistoryChangeCommand() {
  options = {QCommandLineOption(
      QStringLiteral("yes"),
      QCoreApplication::translate("UndoCommand", "Answer Yes to the questions."))};
}

int HistoryChangeCommand::Execute(const CommandContext& context, const QCommandLineParser& parser) {
  if (!RequireDrives(context)) return 1;
  const bool yes = parser.isSet(QStringLiteral("yes"));
  if (!TerminalUserInterface::CanAnswer(context.err, yes)) return 1;
  const AskingPlatform asking(context, yes);
  return Change(asking.get(), parser) && !InterruptRequested() ? 0 : 1;
}

UndoCommand::UndoCommand() {
  name = QStringLiteral("undo");
  description = QCoreApplication::translate(
      "UndoCommand",
      "Put the live files back as they were before the last Use; each undo steps one Use "
      "further back.");
}

bool UndoCommand::Change(const Platform& platform, const QCommandLineParser&) {
  return UndoLastUse(platform);
}

RedoCommand::RedoCommand() {
  name = QStringLiteral("redo");
  description = QCoreApplication::translate(
      "UndoCommand",
      "Make live again what the last undo put back, while nothing else has changed the live "
      "files since.");
}

bool RedoCommand::Change(const Platform& platform, const QCommandLineParser&) {
  return RedoLastUndo(platform);
}

RestoreCommand::RestoreCommand() {
  name = QStringLiteral("restore");
  description = QCoreApplication::translate(
      "UndoCommand", "Put the live files back as they were before the history entry ID.");
  positionalArguments = {
      {QStringLiteral("ID"),
       QCoreApplication::translate("UndoCommand",
                                   "The entry, as the first column of history shows it.")}};
}

bool RestoreCommand::Change(const Platform& platform, const QCommandLineParser& parser) {
  return RestoreBefore(platform, parser.positionalArguments().constFirst());
}

}  // namespace bootdeck::cli
