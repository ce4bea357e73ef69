#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <deque>
#include <functional>

#include "core/interfaces/UserInterface.h"
#include "gui/controls/ModalForms.h"

namespace bootdeck {

// The Windows numbers of the message box styles: the scripted user records each box's style
// by them, and the tests compare and print the boxes so.
namespace MsgBoxFlag {
constexpr int kOkOnly = 0;
constexpr int kYesNo = 4;
constexpr int kStop = 16;
constexpr int kQuestion = 32;
constexpr int kExclamation = 48;
constexpr int kInformation = 64;
constexpr int kDefaultButton2 = 256;
constexpr int kConfirmQuestion = kYesNo + kQuestion + kDefaultButton2;
}  // namespace MsgBoxFlag

}  // namespace bootdeck

namespace bootdeck::testing {

int WindowsFlagsOf(BoxStyle style);
BoxStyle StyleOfWindowsFlags(int flags);

// The user, scripted: records every beep, message box, input box and modal form, and
// answers from queues. A message box without a queued answer answers OK (or No for a
// question); an input box without one answers with its default text.
class ScriptedUserInterface : public UserInterface, public ModalForms {
 public:
  struct Box {
    QString text;
    int flags;
    QString title;
    // The detailed text; compared on its own, so that a test of a message's text, flags and
    // title need not spell its details.
    QString details = {};
    bool operator==(const Box& other) const {
      return text == other.text && flags == other.flags && title == other.title;
    }
  };
  struct Input {
    QString prompt;
    QString title;
    QString defaultText;
  };

  using UserInterface::MsgBox;
  void Beep() override { ++beeps; }
  BoxAnswer MsgBox(const QString& text, BoxStyle style, const QString& title,
                   const QString& details) override;
  QString InputBox(const QString& prompt, const QString& title,
                   const QString& defaultText) override;
  void ShowModal(QDialog& form) override;

  // Queue answers: AnswerYes(), AnswerNo(), Type("NEW.BAT").
  void AnswerYes() { answers.push_back(BoxAnswer::kYes); }
  void AnswerNo() { answers.push_back(BoxAnswer::kNo); }
  void Type(const QString& text) { typed.push_back(text); }
  // From now on nobody answers, as when the program is asked to end while a box is open:
  // called from onBox, that box and every later one answer No (or OK).
  void Withdraw() { withdrawn = true; }
  bool Answering() const override { return !withdrawn; }
  bool IsCommandLine() const override { return commandLine; }
  // What happens while a modal form is open (the form is closed afterwards if still open).
  void WhileModal(std::function<void(QDialog&)> action) {
    modalActions.push_back(std::move(action));
  }

  QStringList Texts() const;
  void Clear() {
    boxes.clear();
    inputs.clear();
    beeps = 0;
  }

  QList<Box> boxes;
  QList<Input> inputs;
  QList<QString> modalForms;  // objectName of each form shown
  int beeps = 0;
  std::deque<BoxAnswer> answers;
  std::deque<QString> typed;
  std::deque<std::function<void(QDialog&)>> modalActions;
  bool withdrawn = false;
  bool commandLine = false;  // messages as a command's, not the window's boxes
  // Called at each message box, before it answers (to look at the window meanwhile).
  std::function<void(const Box&)> onBox;
};

}  // namespace bootdeck::testing
