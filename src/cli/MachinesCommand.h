#pragma once

#include "cli/Command.h"

namespace bootdeck::cli {

// bootdeck machines [list]: the registered machines, one a line; "machines add NAME FROM"
// makes one from what an emulator already has, "machines remove NAME" takes away what
// Bootdeck made for it.
class MachinesCommand : public Command {
 public:
  MachinesCommand();

 protected:
  int Execute(const CommandContext& context, const QCommandLineParser& parser) override;

 private:
  int List(const CommandContext& context, const QCommandLineParser& parser);
  int Add(const CommandContext& context, const QCommandLineParser& parser);
  int Remove(const CommandContext& context, const QCommandLineParser& parser);
  // A wrong command line: the line and the usage hint on err, status 2.
  int Wrong(const CommandContext& context, const QString& message) const;
};

}  // namespace bootdeck::cli
