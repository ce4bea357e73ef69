#pragma once

#include "core/interfaces/UserInterface.h"

class QTextStream;

namespace bootdeck::cli {

// The user interface of a command: nobody is there to answer. A message goes to the error
// stream as "Title: text" (its details on the next line), every question is answered No, an
// input box gives nothing.
class ConsoleUserInterface : public UserInterface {
 public:
  explicit ConsoleUserInterface(QTextStream& err) : err_(err) {}

  using UserInterface::MsgBox;
  void Beep() override {}
  BoxAnswer MsgBox(const QString& text, BoxStyle style, const QString& title,
                   const QString& details) override;
  QString InputBox(const QString&, const QString&, const QString&) override { return {}; }
  bool IsCommandLine() const override { return true; }

 private:
  QTextStream& err_;
};

}  // namespace bootdeck::cli
