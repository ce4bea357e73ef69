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
  // Asked once per entry with the same metrics: their height is looked up when they change.
  if (!heightMetrics_ || !(*heightMetrics_ == option.fontMetrics)) {
    heightMetrics_ = option.fontMetrics;
    height_ = option.fontMetrics.height();
  }
  return {TextWidth(option.font, name) + 2 * kMargin + 1, height_};
}

void FileNameDelegate::initStyleOption(QStyleOptionViewItem* option,
                                       const QModelIndex& index) const {
  QStyledItemDelegate::initStyleOption(option, index);
  option->font = Unkerned(option->font);
  option->fontMetrics = QFontMetrics(option->font);
}

int FileNameDelegate::TextWidth(const QFont& font, const QString& name) const {
  // The list asks once per entry with the same font: the advances are forgotten only when
  // that font changes, and each is looked up when a name first needs it (looking one up
  // loads its glyph).
  if (!measuredFont_ || !(*measuredFont_ == font)) {
    metrics_.emplace(Unkerned(font));
    advances_.fill(kUnknown);
    measuredFont_ = font;
  }
  qreal width = 0;
  for (const QChar c : name) {
    if (c.unicode() < kFirstPrintable || c.unicode() > kLastPrintable) {
      return static_cast<int>(std::ceil(metrics_->horizontalAdvance(name)));
    }
    qreal& advance = advances_[c.unicode() - kFirstPrintable];
    if (advance == kUnknown) advance = metrics_->horizontalAdvance(c);
    width += advance;
  }
  return static_cast<int>(std::ceil(width));
}

}  // namespace bootdeck
