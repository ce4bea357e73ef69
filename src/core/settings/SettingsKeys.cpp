#include "core/settings/SettingsKeys.h"

namespace bootdeck::settings {

QString PresetSection(int presetNumber) {
  return QStringLiteral("Button ") + QString::number(presetNumber);
}

QString DefaultPresetLabel(int presetNumber) {
  return (presetNumber < 10 ? QStringLiteral("Preset &") : QStringLiteral("Preset ")) +
         QString::number(presetNumber);
}

QString LabelAsShown(const QString& label) {
  QString shown;
  shown.reserve(label.size());
  for (qsizetype i = 0; i < label.size(); ++i) {
    if (label.at(i) == QLatin1Char('&') && i + 1 < label.size()) ++i;
    shown += label.at(i);
  }
  return shown;
}

bool IsPlaceholder(const QString& fieldText) {
  return fieldText.startsWith(QLatin1Char('('));
}

QString MainWindowNumber(int number) {
  return number >= 0 ? QStringLiteral(" ") + QString::number(number) : QString::number(number);
}

}  // namespace bootdeck::settings
