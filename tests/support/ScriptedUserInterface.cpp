#include "support/ScriptedUserInterface.h"

namespace bootdeck::testing {

namespace {

constexpr struct {
  BoxStyle::Icon icon;
  int flag;
} kIconFlags[] = {
    {BoxStyle::Icon::kNone, 0},
    {BoxStyle::Icon::kStop, MsgBoxFlag::kStop},
    {BoxStyle::Icon::kQuestion, MsgBoxFlag::kQuestion},
    {BoxStyle::Icon::kExclamation, MsgBoxFlag::kExclamation},
    {BoxStyle::Icon::kInformation, MsgBoxFlag::kInformation},
};

}  // namespace

int WindowsFlagsOf(BoxStyle style) {
  int flags = style.AsksYesOrNo() ? MsgBoxFlag::kYesNo : MsgBoxFlag::kOkOnly;
  for (const auto& icon : kIconFlags) {
    if (icon.icon == style.icon) flags += icon.flag;
  }
  return flags + (style.noIsDefault ? MsgBoxFlag::kDefaultButton2 : 0);
}

BoxStyle StyleOfWindowsFlags(int flags) {
  BoxStyle style;
  style.buttons =
      (flags & 0x0F) == MsgBoxFlag::kYesNo ? BoxStyle::Buttons::kYesNo : BoxStyle::Buttons::kOk;
  for (const auto& icon : kIconFlags) {
    if (icon.flag == (flags & 0x70)) style.icon = icon.icon;
  }
  style.noIsDefault = (flags & 0x300) == MsgBoxFlag::kDefaultButton2;
  return style;
}

BoxAnswer ScriptedUserInterface::MsgBox(const QString& text, BoxStyle style, const QString& title,
                                        const QString& details) {
  const Box box{text, WindowsFlagsOf(style), title, details};
  boxes.append(box);
  if (onBox) onBox(box);
  if (withdrawn) return style.AsksYesOrNo() ? BoxAnswer::kNo : BoxAnswer::kOk;
  if (!answers.empty()) {
    const BoxAnswer answer = answers.front();
    answers.pop_front();
    return answer;
  }
  return style.AsksYesOrNo() ? BoxAnswer::kNo : BoxAnswer::kOk;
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
