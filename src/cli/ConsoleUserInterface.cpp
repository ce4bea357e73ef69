#include "cli/ConsoleUserInterface.h"

#include <QTextStream>

namespace bootdeck::cli {

BoxAnswer ConsoleUserInterface::MsgBox(const QString& text, BoxStyle style, const QString& title,
                                       const QString& details) {
  err_ << title << QStringLiteral(": ") << text << u'\n';
  if (!details.isEmpty()) err_ << details << u'\n';
  err_.flush();
  return style.AsksYesOrNo() ? BoxAnswer::kNo : BoxAnswer::kOk;
}

}  // namespace bootdeck::cli
