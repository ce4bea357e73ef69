#include "cli/AskingPlatform.h"

#include "core/system/Terminal.h"

namespace bootdeck::cli {

AskingPlatform::AskingPlatform(const CommandContext& context, bool yes)
    : ui_(context.err, yes ? TerminalUserInterface::Answers::kAlwaysYes
                           : TerminalUserInterface::Answers::kAskTerminal),
      platform_{context.platform.machine, context.platform.files, context.platform.profile, ui_,
                context.platform.system} {
  DeferInterrupts();
}

}  // namespace bootdeck::cli
