#include "gui/controls/QtUserInterface.h"

#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

#include "core/dos/Environment.h"

namespace bootdeck {

namespace {

// The buttons of a style, in their Windows order.
QList<QMessageBox::StandardButton> ButtonsFor(BoxStyle style) {
  if (style.AsksYesOrNo()) return {QMessageBox::Yes, QMessageBox::No};
  return {QMessageBox::Ok};
}

QMessageBox::Icon IconFor(BoxStyle::Icon icon) {
  switch (icon) {
    case BoxStyle::Icon::kStop:
      return QMessageBox::Critical;
    case BoxStyle::Icon::kQuestion:
      return QMessageBox::Question;
    case BoxStyle::Icon::kExclamation:
      return QMessageBox::Warning;
    case BoxStyle::Icon::kInformation:
      return QMessageBox::Information;
    case BoxStyle::Icon::kNone:
      break;
  }
  return QMessageBox::NoIcon;
}

BoxAnswer AnswerFor(QMessageBox::StandardButton button) {
  switch (button) {
    case QMessageBox::Ok:
      return BoxAnswer::kOk;
    case QMessageBox::Yes:
      return BoxAnswer::kYes;
    case QMessageBox::No:
      return BoxAnswer::kNo;
    default:
      return BoxAnswer::kCancel;
  }
}

}  // namespace

void QtUserInterface::Beep() {
  QApplication::beep();
}

BoxAnswer QtUserInterface::MsgBox(const QString& text, BoxStyle style, const QString& title,
                                  const QString& details) {
  if (!asking_) {
    qWarning("%s: %s", qUtf8Printable(title), qUtf8Printable(text));
    if (!details.isEmpty()) qWarning("%s", qUtf8Printable(details));
    return style.AsksYesOrNo() ? BoxAnswer::kNo : BoxAnswer::kOk;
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
  box.setIcon(IconFor(style.icon));
  const QList<QMessageBox::StandardButton> buttons = ButtonsFor(style);
  for (const QMessageBox::StandardButton button : buttons) box.addButton(button);
  box.setDefaultButton(style.noIsDefault ? buttons.last() : buttons.first());
  box.exec();
  QAbstractButton* clicked = box.clickedButton();
  if (clicked == nullptr)
    return buttons.contains(QMessageBox::No) ? BoxAnswer::kNo : BoxAnswer::kCancel;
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
