#include "core/dos/WildcardPattern.h"

#include <QVarLengthArray>

#include "core/dos/HostNames.h"

namespace bootdeck {

namespace {

// Plain glob match of a folded pattern against a folded name: the classic two-pointer scan
// that backtracks only to the last "*", linear for the patterns people type.
bool Glob(QStringView pattern, QStringView name) {
  qsizetype p = 0;
  qsizetype n = 0;
  qsizetype starP = -1;
  qsizetype starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == u'*') {
      starP = p++;
      starN = n;
    } else if (p < pattern.size() && (pattern[p] == u'?' || pattern[p] == name[n])) {
      ++p;
      ++n;
    } else if (starP >= 0) {
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == u'*') ++p;
  return p == pattern.size();
}

bool MatchesOne(QStringView pattern, QStringView name) {
  if (Glob(pattern, name)) return true;
  // "X.*": the extension may be missing altogether.
  if (pattern.endsWith(u".*")) return MatchesOne(pattern.chopped(2), name);
  // "X.": a name without an extension.
  if (pattern.endsWith(u'.') && !name.contains(u'.')) return Glob(pattern.chopped(1), name);
  return false;
}

}  // namespace

WildcardPattern::WildcardPattern(const QString& patternList) : text_(patternList) {
  for (const QString& piece : patternList.split(u';')) {
    const QString pattern = piece.trimmed();
    if (pattern.isEmpty()) continue;
    patterns_.append(FoldedName(pattern));
    matchesEverything_ = matchesEverything_ || pattern == QStringLiteral("*.*") ||
                         pattern.count(u'*') == pattern.size();
  }
}

bool WildcardPattern::Matches(const QString& fileName) const {
  if (matchesEverything_) return true;
  // A plain ASCII name, nearly every one, is folded on the stack as FoldedName folds it: a
  // list matches thousands of names, and a folded copy of each would be one allocation more.
  QVarLengthArray<char16_t, 64> ascii;
  QString folded;
  QStringView name;
  for (const QChar c : fileName) {
    if (c.unicode() >= 0x80) break;
    ascii.append(FoldedAscii(c.unicode()));
  }
  if (ascii.size() == fileName.size()) {
    name = QStringView(ascii.constData(), ascii.size());
  } else {
    folded = FoldedName(fileName);
    name = folded;
  }
  for (const QString& pattern : patterns_) {
    if (MatchesOne(pattern, name)) return true;
  }
  return false;
}

}  // namespace bootdeck
