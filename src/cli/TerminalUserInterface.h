#pragma once

#include "cli/ConsoleUserInterface.h"

namespace bootdeck::cli {

// The user interface of a command that may ask: messages go to the error stream as the
// console's do, and a question (a Yes/No box) is answered Yes at once with --yes, else typed
// on the terminal ("y" or "yes" for Yes, anything else for No). After an interrupt that
// DeferInterrupts holds back, every question is answered No.
class TerminalUserInterface : public ConsoleUserInterface {
 public:
  enum class Answers { kAlwaysYes, kAskTerminal };
  TerminalUserInterface(QTextStream& err, Answers answers)
      : ConsoleUserInterface(err), err_(err), answers_(answers) {}

  using UserInterface::MsgBox;
  BoxAnswer MsgBox(const QString& text, BoxStyle style, const QString& title,
                   const QString& details) override;
  // Ctrl+C (or the terminal closing) ends the answers.
  bool Answering() const override;

  // The refusal of a command that would have to ask without anybody to answer: false (after
  // its message on err) when standard input is no terminal and --yes was not given.
  static bool CanAnswer(QTextStream& err, bool yes);

 private:
  QTextStream& err_;
  Answers answers_;
};

}  // namespace bootdeck::cli
