#pragma once

#include <QString>

namespace bootdeck {

// Message box flags and answers, with their Windows values.
namespace MsgBoxFlag {
constexpr int kOkOnly = 0;
constexpr int kYesNo = 4;
constexpr int kStop = 16;
constexpr int kQuestion = 32;
constexpr int kExclamation = 48;
constexpr int kInformation = 64;
constexpr int kDefaultButton2 = 256;
// The program's questions: Yes and No, question icon, No as the default button.
constexpr int kConfirmQuestion = kYesNo + kQuestion + kDefaultButton2;
}  // namespace MsgBoxFlag
constexpr int kAnswerOk = 1;
constexpr int kAnswerYes = 6;
constexpr int kAnswerNo = 7;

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
  // Returns the answer (kAnswerOk, kAnswerYes, kAnswerNo). details, when not empty, is the
  // box's detailed text (its "Show Details..." part): what a user needs to tell causes apart.
  virtual int MsgBox(const QString& text, int flags, const QString& title,
                     const QString& details) = 0;
  int MsgBox(const QString& text, int flags, const QString& title) {
    return MsgBox(text, flags, title, QString());
  }
  int MsgBox(const QString& text, int flags = MsgBoxFlag::kOkOnly) {
    return MsgBox(text, flags, ApplicationTitle());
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
