#include "core/dos/TextLines.h"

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

QByteArrayView TextDosReads(const QByteArray& text) {
  const qsizetype end = text.indexOf(kDosEndOfText);
  return QByteArrayView(text).first(end < 0 ? text.size() : end);
}

}  // namespace bootdeck
