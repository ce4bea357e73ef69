#include "gui/Application.h"

#include <cstdio>
#include <exception>

#include "core/dos/DosError.h"
#include "core/system/UserInterface.h"

namespace bootdeck {

bool Application::notify(QObject* receiver, QEvent* event) {
  return DeliverShowingErrors(ui_, [&] { return QApplication::notify(receiver, event); });
}

bool Application::DeliverShowingErrors(UserInterface* ui, const std::function<bool()>& deliver) {
  QString text;
  QString details;
  try {
    return deliver();
  } catch (const DosError& error) {
    text = NumberedErrorMessage(error.number);
    details = error.HostDetails();
  } catch (const std::exception& error) {
    text = QStringLiteral("Unexpected error: ") + QString::fromLocal8Bit(error.what());
  } catch (...) {
    text = QStringLiteral("Unexpected error: an exception of unknown type");
  }
  if (ui == nullptr) {
    std::fprintf(stderr, "%s\n", qUtf8Printable(text));
  } else {
    ui->MsgBox(text, MsgBoxFlag::kStop, ApplicationTitle(), details);
  }
  return false;
}

}  // namespace bootdeck
