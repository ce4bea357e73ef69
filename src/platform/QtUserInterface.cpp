#include "platform/QtUserInterface.h"

#include <QDialog>

namespace bootdeck {
void QtUserInterface::Beep() {}
int QtUserInterface::MsgBox(const QString&, int, const QString&) { return kAnswerOk; }
QString QtUserInterface::InputBox(const QString&, const QString&, const QString&) { return {}; }
void QtUserInterface::ShowModal(QDialog& form) { form.exec(); }
}  // namespace bootdeck
