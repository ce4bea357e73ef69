#include "core/dos/TextLines.h"

#include <algorithm>
#include <array>

namespace bootdeck {

namespace {

template <typename View, typename Char>
QList<View> LinesOf(View text, Char lineFeed, Char carriageReturn) {
  QList<View> lines;
  qsizetype start = 0;
  for (;;) {
    const qsizetype end = text.indexOf(lineFeed, start);
    View line = text.sliced(start, (end < 0 ? text.size() : end) - start);
    if (line.endsWith(carriageReturn)) line.chop(1);
    lines.append(line);
    if (end < 0) return lines;
    start = end + 1;
  }
}

}  // namespace

QList<QStringView> TextLines(const QString& text) {
  return LinesOf(QStringView(text), QLatin1Char('\n'), QLatin1Char('\r'));
}

QList<QByteArrayView> TextLines(QByteArrayView text) {
  return LinesOf(text, '\n', '\r');
}

QList<QByteArrayView> TextLinesHolding(QByteArrayView text, QByteArrayView anyOf) {
  QList<QByteArrayView> lines;
  const qsizetype size = text.size();
  // Where each wanted byte next stands (size when nowhere), searched again only once the
  // lines before it are done: the text is passed over once per wanted byte.
  std::array<qsizetype, 4> next{};
  const qsizetype wanted = std::min<qsizetype>(anyOf.size(), next.size());
  const auto findNext = [&](qsizetype i, qsizetype from) {
    const qsizetype at = text.indexOf(anyOf.at(i), from);
    next[i] = at < 0 ? size : at;
  };
  for (qsizetype i = 0; i < wanted; ++i) findNext(i, 0);
  qsizetype from = 0;
  for (;;) {
    const qsizetype hit = *std::min_element(next.begin(), next.begin() + wanted);
    if (wanted == 0 || hit >= size) return lines;
    const qsizetype start = text.lastIndexOf('\n', hit) + 1;  // -1 before the first line
    const qsizetype lineFeed = text.indexOf('\n', hit);
    const qsizetype end = lineFeed < 0 ? size : lineFeed;
    QByteArrayView line = text.sliced(start, end - start);
    if (line.endsWith('\r')) line.chop(1);
    lines.append(line);
    from = end + 1;
    for (qsizetype i = 0; i < wanted; ++i) {
      if (next[i] < from) findNext(i, from);
    }
  }
}

QByteArrayView TextDosReads(const QByteArray& text) {
  const qsizetype end = text.indexOf(kDosEndOfText);
  return QByteArrayView(text).first(end < 0 ? text.size() : end);
}

}  // namespace bootdeck
