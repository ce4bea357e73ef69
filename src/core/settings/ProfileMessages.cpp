#include "core/settings/ProfileMessages.h"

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
      return QStringLiteral("Could not get : ") + sectionAndKey;
    case FailureWording::kWrite:
      return QStringLiteral("Could not write : ") + sectionAndKey;
    case FailureWording::kGetProfile:
      return QStringLiteral("Could not get profile: ") + sectionAndKey;
    case FailureWording::kGetProfileStringKey:
      return QStringLiteral("Could not get profile string: ") + failure.key;
    case FailureWording::kGetProfileString:
      return QStringLiteral("Could not get profile string: ") + sectionAndKey;
    case FailureWording::kWriteProfileString:
      return QStringLiteral("Could not write profile string: ") + sectionAndKey;
  }
  return QString();
}

void ReportRefusal(UserInterface& ui, const SettingsFailure& failure) {
  if (!failure.refused) return;
  ui.Beep();
  ui.MsgBox(
      QStringLiteral("Application name not specified in ") + RefusedAccessName(failure.access),
      BoxStyle::kExclamation, QStringLiteral("ERROR"));
}

void ReportSettingsFailure(UserInterface& ui, const SettingsFailure& failure,
                           FailureWording wording) {
  ReportRefusal(ui, failure);
  ui.MsgBox(FailureMessage(failure, wording));
}

}  // namespace bootdeck::settings
