#include "gui/controls/QtUserInterface.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>

#include "support/ScriptedUserInterface.h"

namespace bootdeck {
namespace {

// Runs act on the modal dialog of type T as soon as it is open, from the dialog's own loop.
template <typename T>
void WhenOpen(std::function<void(T&)> act) {
  auto* timer = new QTimer;
  timer->setInterval(0);
  QObject::connect(timer, &QTimer::timeout, [timer, act] {
    if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
      timer->stop();
      timer->deleteLater();
      act(*dialog);
    }
  });
  timer->start();
}

struct BoxCase {
  int flags;
  QMessageBox::Icon icon;
  QList<QMessageBox::StandardButton> buttons;
  QMessageBox::StandardButton defaultButton;
  int key;  // pressed on the box; 0 clicks the button below
  QMessageBox::StandardButton click;
  BoxAnswer answer;
};

TEST(QtUserInterface, MsgBoxShowsItsStyleAndReturnsTheButton) {
  using B = QMessageBox;
  const BoxCase cases[] = {
      {0, B::NoIcon, {B::Ok}, B::Ok, Qt::Key_Return, B::NoButton, BoxAnswer::kOk},
      {16, B::Critical, {B::Ok}, B::Ok, Qt::Key_Escape, B::NoButton, BoxAnswer::kOk},
      {48, B::Warning, {B::Ok}, B::Ok, 0, B::Ok, BoxAnswer::kOk},
      {64, B::Information, {B::Ok}, B::Ok, 0, B::Ok, BoxAnswer::kOk},
      {4 + 32 + 256,
       B::Question,
       {B::Yes, B::No},
       B::No,
       Qt::Key_Return,
       B::NoButton,
       BoxAnswer::kNo},
      {4 + 32 + 256, B::Question, {B::Yes, B::No}, B::No, 0, B::Yes, BoxAnswer::kYes},
      {4 + 32 + 256,
       B::Question,
       {B::Yes, B::No},
       B::No,
       Qt::Key_Escape,
       B::NoButton,
       BoxAnswer::kNo},
      {4 + 32, B::Question, {B::Yes, B::No}, B::Yes, Qt::Key_Return, B::NoButton, BoxAnswer::kYes},
  };
  // Markup and line feeds are the message's own characters, shown as they are.
  const QString text = QStringLiteral("Overwrite <b>c:\\config.sys</b>?\nSecond line");
  for (const BoxCase& c : cases) {
    SCOPED_TRACE(c.flags);
    WhenOpen<QMessageBox>([&](QMessageBox& box) {
      EXPECT_EQ(box.windowTitle(), QStringLiteral("Confirm"));
      EXPECT_EQ(box.text(), text);
      EXPECT_EQ(box.textFormat(), Qt::PlainText);
      EXPECT_EQ(box.icon(), c.icon);
      QList<QMessageBox::StandardButton> shown;
      for (QAbstractButton* button : box.buttons()) shown.append(box.standardButton(button));
      std::sort(shown.begin(), shown.end());
      QList<QMessageBox::StandardButton> expected = c.buttons;
      std::sort(expected.begin(), expected.end());
      EXPECT_EQ(shown, expected);
      EXPECT_EQ(box.defaultButton(), box.button(c.defaultButton));
      if (c.key != 0) {
        QTest::keyClick(&box, Qt::Key(c.key));
      } else {
        box.button(c.click)->click();
      }
    });
    EXPECT_EQ(QtUserInterface().MsgBox(text, ::bootdeck::testing::StyleOfWindowsFlags(c.flags),
                                       QStringLiteral("Confirm")),
              c.answer);
  }
}

TEST(QtUserInterface, InputBoxReturnsTheTextOrEmptyOnCancel) {
  QtUserInterface ui;
  WhenOpen<QInputDialog>([](QInputDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("SaveAs"));
    EXPECT_EQ(dialog.labelText(), QStringLiteral("Enter a new file name"));
    EXPECT_EQ(dialog.textValue(), QStringLiteral("AUTOEXEC."));
    dialog.setTextValue(QStringLiteral("AUTOEXEC.OLD"));
    dialog.accept();
  });
  EXPECT_EQ(ui.InputBox("Enter a new file name", "SaveAs", "AUTOEXEC."), "AUTOEXEC.OLD");

  WhenOpen<QInputDialog>([](QInputDialog& dialog) { dialog.reject(); });
  EXPECT_EQ(ui.InputBox("Enter a new file name", "SaveAs", "AUTOEXEC."), QString());
}

}  // namespace
}  // namespace bootdeck
