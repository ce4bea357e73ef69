#include "core/settings/ProfileMessages.h"

#include <QCoreApplication>

#include "core/interfaces/UserInterface.h"

namespace bootdeck::settings {

namespace {

QString RefusedAccessName(SettingsAccess access) {
  switch (access) {
    case SettingsAccess::kReadNumber:
      return QStringLiteral("getprofileint");
    case SettingsAccess::kReadText:
      return QStringLiteral("getprofilestring");
    case SettingsAccess::kWrite:
      return QStringLiteral("writeprofilestring");
  }
  return QString();
}

}  // namespace

QString FailureMessage(const SettingsFailure& failure, FailureWording wording) {
  const QString sectionAndKey = failure.section + u':' + failure.key;
  switch (wording) {
    case FailureWording::kGet:
      return QCoreApplication::translate("ProfileMessages", "Could not get : %1")
          .arg(sectionAndKey);
    case FailureWording::kWrite:
      return QCoreApplication::translate("ProfileMessages", "Could not write : %1")
          .arg(sectionAndKey);
    case FailureWording::kGetProfile:
      return QCoreApplication::translate("ProfileMessages", "Could not get profile: %1")
          .arg(sectionAndKey);
    case FailureWording::kGetProfileStringKey:
      return QCoreApplication::translate("ProfileMessages", "Could not get profile string: %1")
          .arg(failure.key);
    case FailureWording::kGetProfileString:
      return QCoreApplication::translate("ProfileMessages", "Could not get profile string: %1")
          .arg(sectionAndKey);
    case FailureWording::kWriteProfileString:
      return QCoreApplication::translate("ProfileMessages", "Could not write profile string: %1")
          .arg(sectionAndKey);
  }
  return QString();
}

void ReportRefusal(UserInterface& ui, const SettingsFailure& failure) {
  if (!failure.refused) return;
  ui.Beep();
  ui.MsgBox(QCoreApplication::translate("ProfileMessages", "Application name not specified in %1")
                .arg(RefusedAccessName(failure.access)),
            BoxStyle::kExclamation, QCoreApplication::translate("ProfileMessages", "ERROR"));
}

void ReportSettingsFailure(UserInterface& ui, const SettingsFailure& failure,
                           FailureWording wording) {
  ReportRefusal(ui, failure);
  ui.MsgBox(FailureMessage(failure, wording));
}

}  // namespace bootdeck::settings
