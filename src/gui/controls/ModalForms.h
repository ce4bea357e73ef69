#pragma once

class QDialog;

namespace bootdeck {

// Opens the window's modal forms (Setup, About). It is the window's alone: the core talks to
// the user through UserInterface, which knows no widget. The Qt implementation runs the
// form's own loop; tests script what happens while the form is open.
class ModalForms {
 public:
  virtual ~ModalForms() = default;
  // Shows the form modally and returns when it has closed.
  virtual void ShowModal(QDialog& form) = 0;
};

}  // namespace bootdeck
