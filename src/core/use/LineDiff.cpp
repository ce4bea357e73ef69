#include "core/use/LineDiff.h"

#include <QByteArrayView>
#include <QCoreApplication>
#include <QList>
#include <algorithm>
#include <vector>

namespace bootdeck {

QString FilesIdenticalText() {
  return QCoreApplication::translate("LineDiff", "The files are identical.");
}

namespace {

constexpr int kContext = 3;
// Beyond this many differing lines the shortest edit is not searched for: the changed middle
// is shown as removed, then added. Boot files differ by a handful of lines; this bounds the
// work for two unrelated large files.
constexpr int kMaxSearchedEdits = 1000;

QList<QByteArrayView> SplitLines(const QByteArray& text) {
  QList<QByteArrayView> lines;
  qsizetype start = 0;
  while (start < text.size()) {
    qsizetype end = text.indexOf('\n', start);
    const qsizetype next = end < 0 ? text.size() : end + 1;
    if (end < 0) end = text.size();
    qsizetype cut = end;
    if (cut > start && text.at(cut - 1) == '\r') --cut;
    lines.append(QByteArrayView(text.constData() + start, cut - start));
    start = next;
  }
  return lines;
}

enum class Op { kKeep, kRemove, kAdd };

// Myers' shortest edit script between a[aBegin, aEnd) and b[bBegin, bEnd), appended to ops;
// false when it needs more than kMaxSearchedEdits edits.
bool ShortestEdit(const QList<QByteArrayView>& a, const QList<QByteArrayView>& b, int aBegin,
                  int aEnd, int bBegin, int bEnd, std::vector<Op>& ops) {
  const int n = aEnd - aBegin;
  const int m = bEnd - bBegin;
  const int max = std::min(n + m, kMaxSearchedEdits);
  const int offset = max + 1;
  std::vector<int> v(2 * static_cast<size_t>(max) + 3, 0);
  std::vector<std::vector<int>> trace;
  int found = -1;
  for (int d = 0; d <= max && found < 0; ++d) {
    trace.push_back(v);
    for (int k = -d; k <= d; k += 2) {
      int x = (k == -d || (k != d && v[offset + k - 1] < v[offset + k + 1]))
                  ? v[offset + k + 1]
                  : v[offset + k - 1] + 1;
      int y = x - k;
      while (x < n && y < m && a[aBegin + x] == b[bBegin + y]) {
        ++x;
        ++y;
      }
      v[offset + k] = x;
      if (x >= n && y >= m) {
        found = d;
        break;
      }
    }
  }
  if (found < 0) return false;

  // Walk back through the saved rounds, then reverse.
  std::vector<Op> reversed;
  int x = n;
  int y = m;
  for (int d = found; d > 0; --d) {
    const std::vector<int>& previous = trace[d];
    const int k = x - y;
    const bool down = k == -d || (k != d && previous[offset + k - 1] < previous[offset + k + 1]);
    const int previousK = down ? k + 1 : k - 1;
    const int previousX = previous[offset + previousK];
    const int previousY = previousX - previousK;
    while (x > previousX && y > previousY) {
      reversed.push_back(Op::kKeep);
      --x;
      --y;
    }
    reversed.push_back(down ? Op::kAdd : Op::kRemove);
    x = previousX;
    y = previousY;
  }
  while (x > 0 && y > 0) {
    reversed.push_back(Op::kKeep);
    --x;
    --y;
  }
  ops.insert(ops.end(), reversed.rbegin(), reversed.rend());
  return true;
}

QString Text(QByteArrayView line) {
  return QString::fromLatin1(line.data(), line.size());
}

// "@@ -l,s +l,s @@" as diff writes it: a range of one line without its count, an empty
// range by the line before it.
QString Range(int start, int count) {
  const int shown = count == 0 ? start : start + 1;
  return count == 1 ? QString::number(shown)
                    : QString::number(shown) + QLatin1Char(',') + QString::number(count);
}

}  // namespace

QString UnifiedLineDiff(const QByteArray& oldText, const QByteArray& newText,
                        const QString& oldName, const QString& newName) {
  const QList<QByteArrayView> a = SplitLines(oldText);
  const QList<QByteArrayView> b = SplitLines(newText);
  const int n = static_cast<int>(a.size());
  const int m = static_cast<int>(b.size());
  int prefix = 0;
  while (prefix < n && prefix < m && a[prefix] == b[prefix]) ++prefix;
  int suffix = 0;
  while (suffix < n - prefix && suffix < m - prefix && a[n - 1 - suffix] == b[m - 1 - suffix]) {
    ++suffix;
  }
  if (prefix == n && prefix == m) return FilesIdenticalText();

  std::vector<Op> ops(static_cast<size_t>(prefix), Op::kKeep);
  if (!ShortestEdit(a, b, prefix, n - suffix, prefix, m - suffix, ops)) {
    ops.insert(ops.end(), static_cast<size_t>(n - suffix - prefix), Op::kRemove);
    ops.insert(ops.end(), static_cast<size_t>(m - suffix - prefix), Op::kAdd);
  }
  ops.insert(ops.end(), static_cast<size_t>(suffix), Op::kKeep);

  QString out =
      QStringLiteral("--- ") + oldName + QStringLiteral("\n+++ ") + newName + QLatin1Char('\n');
  const int total = static_cast<int>(ops.size());
  int i = 0;
  int ai = 0;  // line of a at ops[i]
  int bi = 0;
  while (i < total) {
    // Skip to the next change, keeping up to kContext lines before it.
    int next = i;
    while (next < total && ops[next] == Op::kKeep) ++next;
    if (next == total) break;
    const int lead = std::min(kContext, next - i);
    ai += next - i - lead;
    bi += next - i - lead;
    i = next - lead;
    // The hunk ends after the last change that is followed by more than two context widths.
    int end = next;
    for (int keeps = 0; end < total; ++end) {
      if (ops[end] == Op::kKeep) {
        if (++keeps > 2 * kContext) break;
      } else {
        keeps = 0;
      }
    }
    int last = end;
    while (last > i && ops[last - 1] == Op::kKeep) --last;
    end = std::min(total, last + kContext);

    QString body;
    int aCount = 0;
    int bCount = 0;
    const int aStart = ai;
    const int bStart = bi;
    for (; i < end; ++i) {
      switch (ops[i]) {
        case Op::kKeep:
          body += QLatin1Char(' ') + Text(a[ai++]) + QLatin1Char('\n');
          ++bi;
          ++aCount;
          ++bCount;
          break;
        case Op::kRemove:
          body += QLatin1Char('-') + Text(a[ai++]) + QLatin1Char('\n');
          ++aCount;
          break;
        case Op::kAdd:
          body += QLatin1Char('+') + Text(b[bi++]) + QLatin1Char('\n');
          ++bCount;
          break;
      }
    }
    out += QStringLiteral("@@ -") + Range(aStart, aCount) + QStringLiteral(" +") +
           Range(bStart, bCount) + QStringLiteral(" @@\n") + body;
  }
  return out;
}

}  // namespace bootdeck
