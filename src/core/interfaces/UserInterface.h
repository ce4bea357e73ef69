#pragma once

#include <QString>
#include <cstdint>

namespace bootdeck {

// How a message box looks: its buttons, its icon, and whether No (the second button) is the
// default one rather than the first.
struct BoxStyle {
  enum class Buttons : uint8_t { kOk, kYesNo };
  enum class Icon : uint8_t { kNone, kStop, kQuestion, kExclamation, kInformation };

  Buttons buttons = Buttons::kOk;
  Icon icon = Icon::kNone;
  bool noIsDefault = false;

  bool operator==(const BoxStyle&) const = default;
  bool AsksYesOrNo() const { return buttons == Buttons::kYesNo; }

  // The styles the program shows: OK alone, with one of the icons, or Yes and No.
  static const BoxStyle kOkOnly;
  static const BoxStyle kStop;
  static const BoxStyle kQuestion;
  static const BoxStyle kExclamation;
  static const BoxStyle kInformation;
  static const BoxStyle kYesNo;
  // The program's questions: Yes and No, question icon, No as the default button.
  static const BoxStyle kConfirmQuestion;
};
inline constexpr BoxStyle BoxStyle::kOkOnly{};
inline constexpr BoxStyle BoxStyle::kStop{Buttons::kOk, Icon::kStop};
inline constexpr BoxStyle BoxStyle::kQuestion{Buttons::kOk, Icon::kQuestion};
inline constexpr BoxStyle BoxStyle::kExclamation{Buttons::kOk, Icon::kExclamation};
inline constexpr BoxStyle BoxStyle::kInformation{Buttons::kOk, Icon::kInformation};
inline constexpr BoxStyle BoxStyle::kYesNo{Buttons::kYesNo};
inline constexpr BoxStyle BoxStyle::kConfirmQuestion{Buttons::kYesNo, Icon::kQuestion, true};

// The button that closed a message box; Cancel when none did (a box closed otherwise).
enum class BoxAnswer : uint8_t { kOk, kCancel, kYes, kNo };

// The title of a message box that states none.
inline QString ApplicationTitle() {
  return QStringLiteral("Bootdeck");
}

// Beep, message box and input box: everything that talks to the user. The Qt
// implementation shows real dialogs; tests use a scripted double that records each call.
class UserInterface {
 public:
  virtual ~UserInterface() = default;
  virtual void Beep() = 0;
  // Returns the answer. details, when not empty, is the
  // box's detailed text (its "Show Details..." part): what a user needs to tell causes apart.
  virtual BoxAnswer MsgBox(const QString& text, BoxStyle style, const QString& title,
                           const QString& details) = 0;
  BoxAnswer MsgBox(const QString& text, BoxStyle style, const QString& title) {
    return MsgBox(text, style, title, QString());
  }
  BoxAnswer MsgBox(const QString& text, BoxStyle style = BoxStyle::kOkOnly) {
    return MsgBox(text, style, ApplicationTitle());
  }
  // The text typed; empty on Cancel.
  virtual QString InputBox(const QString& prompt, const QString& title,
                           const QString& defaultText) = 0;
  // False once nobody answers any more (the program was asked to end, Ctrl+C at a terminal):
  // a question answered No since then was no choice of the user's.
  virtual bool Answering() const { return true; }
  // True where the messages go to a command's standard error (a script or a terminal reads
  // them) rather than into the window's boxes. The window keeps its texts and their order; a
  // command names a failure's cause more exactly and tells of no success after a failure.
  virtual bool IsCommandLine() const { return false; }
};

}  // namespace bootdeck
