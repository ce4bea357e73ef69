#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QStyledItemDelegate>
#include <array>
#include <optional>

namespace bootdeck {

// Draws a file list entry as the standard delegate does, but without kerning (as the list
// boxes of DOS-era Windows drew), and sizes it cheaply: a directory may hold thousands of
// entries. Unkerned, a name of printable ASCII characters (every DOS name) is exactly as
// wide as the sum of its characters' advances, each looked up once per font; any
// other name gets the full text measure.
class FileNameDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

 private:
  // The advance of a name in font without kerning, rounded up to whole pixels.
  int TextWidth(const QFont& font, const QString& name) const;

  static constexpr char16_t kFirstPrintable = u' ';
  static constexpr char16_t kLastPrintable = u'~';
  static constexpr qreal kUnknown = -1;           // an advance not looked up yet
  mutable std::optional<QFont> measuredFont_;     // the font that advances_ holds
  mutable std::optional<QFontMetricsF> metrics_;  // of measuredFont_, unkerned
  mutable std::array<qreal, kLastPrintable - kFirstPrintable + 1> advances_{};
  mutable std::optional<QFontMetrics> heightMetrics_;  // the metrics that height_ is of
  mutable int height_ = 0;
};

}  // namespace bootdeck
