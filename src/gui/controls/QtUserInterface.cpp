#include "gui/controls/QtUserInterface.h"

#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

#include "core/dos/Environment.h"

namespace bootdeck {

namespace {

// The buttons of the low four flag bits, in their Windows order.
QList<QMessageBox::StandardButton> ButtonsFor(int flags) {
  switch (flags & 0x0F) {
    case 1:
      return {QMessageBox::Ok, QMessageBox::Cancel};
    case 2:
      return {QMessageBox::Abort, QMessageBox::Retry, QMessageBox::Ignore};
    case 3:
      return {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel};
    case MsgBoxFlag::kYesNo:
      return {QMessageBox::Yes, QMessageBox::No};
    case 5:
      return {QMessageBox::Retry, QMessageBox::Cancel};
    default:
      return {QMessageBox::Ok};
  }
}

QMessageBox::Icon IconFor(int flags) {
  switch (flags & 0x70) {
    case MsgBoxFlag::kStop:
      return QMessageBox::Critical;
    case MsgBoxFlag::kQuestion:
      return QMessageBox::Question;
    case MsgBoxFlag::kExclamation:
      return QMessageBox::Warning;
    case MsgBoxFlag::kInformation:
      return QMessageBox::Information;
    default:
      return QMessageBox::NoIcon;
  }
}

// The Windows answer numbers: 1 OK, 2 Cancel, 3 Abort, 4 Retry, 5 Ignore, 6 Yes, 7 No.
int AnswerFor(QMessageBox::StandardButton button) {
  switch (button) {
    case QMessageBox::Ok:
      return kAnswerOk;
    case QMessageBox::Abort:
      return 3;
    case QMessageBox::Retry:
      return 4;
    case QMessageBox::Ignore:
      return 5;
    case QMessageBox::Yes:
      return kAnswerYes;
    case QMessageBox::No:
      return kAnswerNo;
    default:
      return 2;
  }
}

}  // namespace

void QtUserInterface::Beep() {
  QApplication::beep();
}

int QtUserInterface::MsgBox(const QString& text, int flags, const QString& title,
                            const QString& details) {
  if (!asking_) {
    qWarning("%s: %s", qUtf8Printable(title), qUtf8Printable(text));
    if (!details.isEmpty()) qWarning("%s", qUtf8Printable(details));
    return (flags & MsgBoxFlag::kYesNo) ? kAnswerNo : kAnswerOk;
  }
  // For logs of runs without a screen (and tests of the real program): every box is told on
  // the standard error as it opens.
  if (environment::LogMessages()) {
    qWarning("%s: %s", qUtf8Printable(title), qUtf8Printable(text));
  }
  QMessageBox box(QApplication::activeWindow());
  box.setWindowTitle(title);
  // Plain text: a file name holding "<" must not turn the message into markup; line feeds
  // still break the lines.
  box.setTextFormat(Qt::PlainText);
  box.setText(text);
  if (!details.isEmpty()) box.setDetailedText(details);
  box.setIcon(IconFor(flags));
  const QList<QMessageBox::StandardButton> buttons = ButtonsFor(flags);
  for (const QMessageBox::StandardButton button : buttons) box.addButton(button);
  const int defaultIndex = (flags >> 8) & 0x03;
  box.setDefaultButton(buttons.value(defaultIndex, buttons.first()));
  box.exec();
  QAbstractButton* clicked = box.clickedButton();
  if (clicked == nullptr) return buttons.contains(QMessageBox::No) ? kAnswerNo : 2;
  return AnswerFor(box.standardButton(clicked));
}

QString QtUserInterface::InputBox(const QString& prompt, const QString& title,
                                  const QString& defaultText) {
  if (!asking_) return QString();
  bool ok = false;
  const QString text = QInputDialog::getText(QApplication::activeWindow(), title, prompt,
                                             QLineEdit::Normal, defaultText, &ok);
  return ok ? text : QString();
}

void QtUserInterface::ShowModal(QDialog& form) {
  if (!asking_) return;  // nobody is there to fill it in
  form.exec();
}

}  // namespace bootdeck
