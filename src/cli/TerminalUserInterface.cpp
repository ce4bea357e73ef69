#include "cli/TerminalUserInterface.h"

#include <QCoreApplication>
#include <QStringList>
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
    err_ << u' ' << QCoreApplication::translate("TerminalUserInterface", "yes", "answered by --yes")
         << u'\n';
    err_.flush();
    return BoxAnswer::kYes;
  }
  err_ << u' ' << QCoreApplication::translate("TerminalUserInterface", "[y/N]") << u' ';
  err_.flush();
  const QString answer = ReadStandardInputLine().trimmed().toLower();
  if (InterruptRequested()) {
    err_ << u'\n';
    err_.flush();
    return BoxAnswer::kNo;
  }
  // The English answers count in every language: a script's "yes" stays a yes.
  const QStringList yes = {
      QStringLiteral("y"), QStringLiteral("yes"),
      QCoreApplication::translate("TerminalUserInterface", "y", "the short answer yes"),
      QCoreApplication::translate("TerminalUserInterface", "yes", "the answer yes, in full")};
  return yes.contains(answer) ? BoxAnswer::kYes : BoxAnswer::kNo;
}

bool TerminalUserInterface::Answering() const {
  return !InterruptRequested();
}

bool TerminalUserInterface::CanAnswer(QTextStream& err, bool yes) {
  if (yes || StandardInputIsTerminal()) return true;
  err << QCoreApplication::translate("TerminalUserInterface",
                                     "Use --yes to answer the questions without a terminal.")
      << u'\n';
  err.flush();
  return false;
}

}  // namespace bootdeck::cli
