#include "cli/TerminalUserInterface.h"

#include <QTextStream>

#include "core/system/Terminal.h"

namespace bootdeck::cli {

BoxAnswer TerminalUserInterface::MsgBox(const QString& text, BoxStyle style, const QString& title,
                                        const QString& details) {
  if (!style.AsksYesOrNo()) {
    return ConsoleUserInterface::MsgBox(text, style, title, details);
  }
  // After an interrupt nobody answers any more: this question and every later one are No.
  if (InterruptRequested()) return BoxAnswer::kNo;
  if (!details.isEmpty()) err_ << details << u'\n';
  err_ << title << QStringLiteral(": ") << text;
  if (answers_ == Answers::kAlwaysYes) {
    err_ << QStringLiteral(" yes\n");
    err_.flush();
    return BoxAnswer::kYes;
  }
  err_ << QStringLiteral(" [y/N] ");
  err_.flush();
  const QString answer = ReadStandardInputLine().trimmed().toLower();
  if (InterruptRequested()) {
    err_ << u'\n';
    err_.flush();
    return BoxAnswer::kNo;
  }
  return answer == QStringLiteral("y") || answer == QStringLiteral("yes") ? BoxAnswer::kYes
                                                                          : BoxAnswer::kNo;
}

bool TerminalUserInterface::Answering() const {
  return !InterruptRequested();
}

bool TerminalUserInterface::CanAnswer(QTextStream& err, bool yes) {
  if (yes || StandardInputIsTerminal()) return true;
  err << QStringLiteral("Use --yes to answer the questions without a terminal.\n");
  err.flush();
  return false;
}

}  // namespace bootdeck::cli
