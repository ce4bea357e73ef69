#include "core/menus/ImportNames.h"

#include "core/settings/SettingsKeys.h"

namespace bootdeck {

namespace {

constexpr int kBaseLength = 8;

// Letters, digits and the marks DOS allows in a name; no blank, no dot, nothing beyond ASCII.
bool FitsShortName(QChar c) {
  static const QString kMarks = QStringLiteral("!#$%&'()-@^_`{}~");
  return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
         (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || kMarks.contains(c);
}

}  // namespace

QString ShortBaseName(const QString& choiceName) {
  QString base;
  for (const QChar c : choiceName.toUpper()) {
    if (base.size() == kBaseLength) break;
    if (FitsShortName(c)) base.append(c);
  }
  return base.isEmpty() ? QStringLiteral("CHOICE") : base;
}

QString NumberedBaseName(const QString& base, int number) {
  if (number <= 0) return base;
  const QString digits = QString::number(number);
  return base.left(kBaseLength - digits.size()) + digits;
}

QString ImportedLabel(int16_t presetNumber, const QString& text) {
  if (text.trimmed().isEmpty()) return settings::DefaultPresetLabel(presetNumber);
  QString label = presetNumber < 10 ? QLatin1Char('&') + QString::number(presetNumber)
                                    : QString::number(presetNumber);
  label += QStringLiteral(" - ");
  const qsizetype maxLength = settings::kLabel.maxLength;
  for (const QChar c : text.trimmed()) {
    const QString shown = c == QLatin1Char('&') ? QStringLiteral("&&") : QString(c);
    if (label.size() + shown.size() > maxLength) break;
    label += shown;
  }
  // A text cut after a word ends in a blank that the button would show.
  while (label.endsWith(QLatin1Char(' '))) label.chop(1);
  return label;
}

}  // namespace bootdeck
