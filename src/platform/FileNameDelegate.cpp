#include "platform/FileNameDelegate.h"

#include <QFontMetricsF>
#include <cmath>

namespace bootdeck {

QSize FileNameDelegate::sizeHint(const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
  constexpr int kMargin = 3;  // the style's text margin on either side
  const QString name = index.data(Qt::DisplayRole).toString();
  return {TextWidth(option, name) + 2 * kMargin + 1, option.fontMetrics.height()};
}

int FileNameDelegate::TextWidth(const QStyleOptionViewItem& option, const QString& name) const {
  if (!measured_ || !(option.font == measuredFont_)) {
    const QFontMetricsF metrics(option.font);
    for (char16_t c = kFirstPrintable; c <= kLastPrintable; ++c) {
      advances_[c - kFirstPrintable] = metrics.horizontalAdvance(QChar(c));
    }
    measuredFont_ = option.font;
    measured_ = true;
  }
  qreal width = 0;
  for (const QChar c : name) {
    if (c.unicode() < kFirstPrintable || c.unicode() > kLastPrintable) {
      return option.fontMetrics.horizontalAdvance(name);
    }
    width += advances_[c.unicode() - kFirstPrintable];
  }
  // Kerning can only narrow the text a little; the sum never cuts a name short.
  return static_cast<int>(std::ceil(width));
}

}  // namespace bootdeck
