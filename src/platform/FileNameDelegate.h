#pragma once

#include <QFont>
#include <QStyledItemDelegate>
#include <array>

namespace bootdeck {

// Draws a file list entry as the standard delegate does, but sizes it cheaply: an entry is
// one line of plain text, and a directory may hold thousands of them. A name of printable
// ASCII characters (every DOS name) is measured by the sum of its characters' advances,
// which are looked up once per font; any other name gets the full text measure.
class FileNameDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  // The advance of a name in option's font, rounded up to whole pixels.
  int TextWidth(const QStyleOptionViewItem& option, const QString& name) const;

  static constexpr char16_t kFirstPrintable = u' ';
  static constexpr char16_t kLastPrintable = u'~';
  mutable QFont measuredFont_;
  mutable bool measured_ = false;
  mutable std::array<qreal, kLastPrintable - kFirstPrintable + 1> advances_{};
};

}  // namespace bootdeck
