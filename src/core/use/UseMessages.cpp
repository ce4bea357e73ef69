#include "core/use/UseMessages.h"

#include <QCoreApplication>

#include "core/dos/DosError.h"

namespace bootdeck {

namespace {

const QChar kLineFeed(10);

}  // namespace

bool ReportUseError(UserInterface& ui, DosErrorNumber dosError, const QString& path,
                    const QString& details, const QString& step) {
  switch (dosError) {
    case DosErrorNumber::FileNotFound:
    case DosErrorNumber::PathNotFound:  // a missing folder: the file is just as missing
      ui.MsgBox(QCoreApplication::translate("UseMessages",
                                            "The file %1 could not be located. \nUse Aborted.")
                    .arg(path.toUpper()),
                BoxStyle::kExclamation, ApplicationTitle(), details);
      return true;
    case DosErrorNumber::FileAlreadyOpen:
      ui.MsgBox(QCoreApplication::translate("UseMessages",
                                            "Cannot copy an open file. Close it and try again."),
                BoxStyle::kExclamation, ApplicationTitle(), details);
      return false;
    default:
      ReportUseFailure(ui, dosError, details, step);
      return false;
  }
}

void ReportUseFailure(UserInterface& ui, DosErrorNumber dosError, const QString& details,
                      const QString& step) {
  QString text = QCoreApplication::translate("UseMessages", "Error during Use: %1: %2")
                     .arg(QString::number(Number(dosError)), ErrorDescription(dosError));
  const bool commandLine = ui.IsCommandLine();
  if (commandLine && !step.isEmpty()) text += QStringLiteral(", ") + step;
  // A full disk (or quota) is the machine's state, not a fault of the program.
  if (!commandLine || dosError != DosErrorNumber::DiskFull) {
    text += kLineFeed +
            QCoreApplication::translate("UseMessages", "Please report this error to the Author.");
  }
  ui.MsgBox(text, BoxStyle::kStop, ApplicationTitle(), details);
}

}  // namespace bootdeck
