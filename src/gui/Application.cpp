#include "gui/Application.h"

#include <QTranslator>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

#include "core/dos/DosError.h"
#include "core/dos/Environment.h"
#include "core/dos/Process.h"
#include "core/interfaces/UserInterface.h"
#include "core/system/Translations.h"

namespace bootdeck {

namespace {

// A message of the platform plugin, held while the display is being opened.
struct HeldMessage {
  QtMsgType type;
  std::string category;
  QString text;
};

QtMessageHandler previousHandler = nullptr;
std::vector<HeldMessage>* heldMessages = nullptr;
// The user's language for the texts told before the application (and its translators) exists.
QTranslator* displayTexts = nullptr;

QString DisplayText(const char* text) {
  if (displayTexts != nullptr) {
    QString translated = displayTexts->translate("bootdeck::DisplayOpening", text);
    if (!translated.isEmpty()) return translated;
  }
  return QString::fromUtf8(text);
}

bool IsPlatformCategory(const char* category) {
  return category != nullptr && std::strncmp(category, "qt.qpa.", 7) == 0;
}

// Why the display could not be opened: the platform's own word for it (its plugin's, such
// as "could not connect to display :1", before the loader's "Could not load ..."), else the
// fatal message's first line.
QString FailureReason(const QString& fatalText) {
  const HeldMessage* reason = nullptr;
  for (const HeldMessage& message : *heldMessages) {
    const bool loader = message.category == "qt.qpa.plugin";
    if (reason == nullptr || (!loader && reason->category == "qt.qpa.plugin")) reason = &message;
  }
  QString text = reason != nullptr ? reason->text.trimmed() : fatalText.section(u'\n', 0, 0);
  if (text.endsWith(QStringLiteral("display")) && !environment::DisplayIsSet()) {
    text += DisplayText(QT_TRANSLATE_NOOP("bootdeck::DisplayOpening", " (DISPLAY is not set)"));
  }
  return text;
}

void WatchDisplayOpening(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    const char* const message = QT_TRANSLATE_NOOP(
        "bootdeck::DisplayOpening",
        "cannot open a display: %1; the commands (bootdeck --help) work without one");
    std::fprintf(stderr, "bootdeck: %s\n",
                 qUtf8Printable(DisplayText(message).arg(FailureReason(text))));
    std::fflush(nullptr);
    std::_Exit(1);
  }
  if (IsPlatformCategory(context.category)) {
    heldMessages->push_back({type, context.category, text});
    return;
  }
  previousHandler(type, context, text);
}

}  // namespace

DisplayOpening::DisplayOpening() {
  heldMessages = new std::vector<HeldMessage>;
  displayTexts = ChosenTranslation().release();
  previousHandler = qInstallMessageHandler(WatchDisplayOpening);
}

DisplayOpening::~DisplayOpening() {
  Opened();
}

void DisplayOpening::Opened() {
  if (heldMessages == nullptr) return;
  qInstallMessageHandler(previousHandler);
  for (const HeldMessage& message : *heldMessages) {
    const QMessageLogContext context(nullptr, 0, nullptr, message.category.c_str());
    previousHandler(message.type, context, message.text);
  }
  delete heldMessages;
  heldMessages = nullptr;
  delete displayTexts;
  displayTexts = nullptr;
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
  Process::SetWaitHooks([] { QApplication::setOverrideCursor(Qt::BusyCursor); },
                        [] { QApplication::restoreOverrideCursor(); });
}

Application::~Application() {
  Process::SetWaitHooks({}, {});
}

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
    text = tr("Unexpected error: %1").arg(QString::fromLocal8Bit(error.what()));
  } catch (...) {
    text = tr("Unexpected error: an exception of unknown type");
  }
  if (ui == nullptr) {
    std::fprintf(stderr, "%s\n", qUtf8Printable(text));
  } else {
    ui->MsgBox(text, BoxStyle::kStop, ApplicationTitle(), details);
  }
  return false;
}

}  // namespace bootdeck
