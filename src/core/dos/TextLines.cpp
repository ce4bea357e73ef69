#include "core/dos/TextLines.h"

namespace bootdeck {

QList<QStringView> TextLines(const QString& text) {
  QList<QStringView> lines;
  qsizetype start = 0;
  for (;;) {
    const qsizetype end = text.indexOf(QLatin1Char('\n'), start);
    QStringView line = QStringView(text).sliced(start, (end < 0 ? text.size() : end) - start);
    if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    lines.append(line);
    if (end < 0) return lines;
    start = end + 1;
  }
}

}  // namespace bootdeck
