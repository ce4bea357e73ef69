#include "core/settings/SettingsKeys.h"

namespace bootdeck::settings {

QString PresetSection(int presetNumber) {
  return QStringLiteral("Button ") + QString::number(presetNumber);
}

QString DefaultPresetLabel(int presetNumber) {
  return (presetNumber < 10 ? QStringLiteral("Preset &") : QStringLiteral("Preset ")) +
         QString::number(presetNumber);
}

bool IsPlaceholder(const QString& fieldText) {
  return fieldText.startsWith(QLatin1Char('('));
}

QString MainWindowNumber(int number) {
  return number >= 0 ? QStringLiteral(" ") + QString::number(number) : QString::number(number);
}

}  // namespace bootdeck::settings
