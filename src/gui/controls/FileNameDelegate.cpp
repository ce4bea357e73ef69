#include "gui/controls/FileNameDelegate.h"

#include <QFontMetricsF>
#include <cmath>

namespace bootdeck {

namespace {
QFont Unkerned(QFont font) {
  font.setKerning(false);
  return font;
}
}  // namespace

QSize FileNameDelegate::sizeHint(const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
  constexpr int kMargin = 3;  // the style's text margin on either side
  const QString name = index.data(Qt::DisplayRole).toString();
  return {TextWidth(option.font, name) + 2 * kMargin + 1, option.fontMetrics.height()};
}

void FileNameDelegate::initStyleOption(QStyleOptionViewItem* option,
                                       const QModelIndex& index) const {
  QStyledItemDelegate::initStyleOption(option, index);
  option->font = Unkerned(option->font);
  option->fontMetrics = QFontMetrics(option->font);
}

int FileNameDelegate::TextWidth(const QFont& font, const QString& name) const {
  // The list asks once per entry with the same font: the advances are looked up only when
  // that font changes.
  if (!measuredFont_ || !(*measuredFont_ == font)) {
    const QFontMetricsF metrics(Unkerned(font));
    for (char16_t c = kFirstPrintable; c <= kLastPrintable; ++c) {
      advances_[c - kFirstPrintable] = metrics.horizontalAdvance(QChar(c));
    }
    measuredFont_ = font;
  }
  qreal width = 0;
  for (const QChar c : name) {
    if (c.unicode() < kFirstPrintable || c.unicode() > kLastPrintable) {
      return static_cast<int>(std::ceil(QFontMetricsF(Unkerned(font)).horizontalAdvance(name)));
    }
    width += advances_[c.unicode() - kFirstPrintable];
  }
  return static_cast<int>(std::ceil(width));
}

}  // namespace bootdeck
