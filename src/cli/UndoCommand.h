#pragma once

#include "cli/Command.h"

namespace bootdeck::cli {

// The commands that put back what the history keeps, each with its question (--yes answers
// it): undo, redo and restore ID.
class HistoryChangeCommand : public Command {
 protected:
  HistoryChangeCommand();
  // The change itself, on the asking platform; true when the files were put back.
  virtual bool Change(const Platform& platform, const QCommandLineParser& parser) = 0;
  int Execute(const CommandContext& context, const QCommandLineParser& parser) override;
};

// bootdeck undo [--yes]: puts the live files back as they were before the newest Use not yet
// undone.
class UndoCommand : public HistoryChangeCommand {
 public:
  UndoCommand();

 protected:
  bool Change(const Platform& platform, const QCommandLineParser& parser) override;
};

// bootdeck redo [--yes]: reverses the newest undo, while nothing else changed the pair since.
class RedoCommand : public HistoryChangeCommand {
 public:
  RedoCommand();

 protected:
  bool Change(const Platform& platform, const QCommandLineParser& parser) override;
};

// bootdeck restore [--yes] ID: puts the live files back as they were before the entry ID.
class RestoreCommand : public HistoryChangeCommand {
 public:
  RestoreCommand();

 protected:
  bool Change(const Platform& platform, const QCommandLineParser& parser) override;
};

}  // namespace bootdeck::cli
