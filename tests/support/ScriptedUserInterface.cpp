#include "support/ScriptedUserInterface.h"

namespace bootdeck::testing {

int ScriptedUserInterface::MsgBox(const QString& text, int flags, const QString& title,
                                  const QString& details) {
  const Box box{text, flags, title, details};
  boxes.append(box);
  if (onBox) onBox(box);
  if (withdrawn) return (flags & MsgBoxFlag::kYesNo) ? kAnswerNo : kAnswerOk;
  if (!answers.empty()) {
    const int answer = answers.front();
    answers.pop_front();
    return answer;
  }
  return (flags & MsgBoxFlag::kYesNo) ? kAnswerNo : kAnswerOk;
}

QString ScriptedUserInterface::InputBox(const QString& prompt, const QString& title,
                                        const QString& defaultText) {
  inputs.append({prompt, title, defaultText});
  if (typed.empty()) return defaultText;
  const QString answer = typed.front();
  typed.pop_front();
  return answer;
}

void ScriptedUserInterface::ShowModal(QDialog& form) {
  modalForms.append(form.objectName());
  form.show();
  if (!modalActions.empty()) {
    auto action = std::move(modalActions.front());
    modalActions.pop_front();
    action(form);
  }
  if (form.isVisible()) form.reject();
}

QStringList ScriptedUserInterface::Texts() const {
  QStringList texts;
  for (const Box& box : boxes) texts.append(box.text);
  return texts;
}

}  // namespace bootdeck::testing
