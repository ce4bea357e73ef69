#pragma once

#include "core/interfaces/UserInterface.h"
#include "gui/controls/ModalForms.h"

namespace bootdeck {

// Message and input boxes with QMessageBox and QInputDialog, QApplication::beep, and the
// window's modal forms with exec().
class QtUserInterface : public UserInterface, public ModalForms {
 public:
  using UserInterface::MsgBox;
  void Beep() override;
  BoxAnswer MsgBox(const QString& text, BoxStyle style, const QString& title,
                   const QString& details) override;
  QString InputBox(const QString& prompt, const QString& title,
                   const QString& defaultText) override;
  void ShowModal(QDialog& form) override;

  // From now on nobody answers: messages go to the standard error and every question is
  // answered No (for a program asked to terminate, which must not wait for a user).
  void StopAsking() { asking_ = false; }
  bool Answering() const override { return asking_; }

 private:
  bool asking_ = true;
};

}  // namespace bootdeck
