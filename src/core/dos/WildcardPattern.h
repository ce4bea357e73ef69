#pragma once

#include <QString>
#include <QStringList>

namespace bootdeck {

// DOS wildcard patterns separated by ";", matched case-insensitively. "*" matches any run of
// characters (dots included) and "?" exactly one. As in DOS, "*.*" matches every name, with
// or without a dot: a pattern ending in ".*" also matches the names its part before the dot
// matches ("AUTO.*" matches "AUTO"), and a pattern ending in "." matches names without a dot
// ("*." matches "README"). Blanks around each pattern and empty pieces are ignored; a list
// without any pattern matches nothing.
class WildcardPattern {
 public:
  explicit WildcardPattern(const QString& patternList = QStringLiteral("*.*"));
  bool Matches(const QString& fileName) const;
  QString Text() const { return text_; }

 private:
  QString text_;
  // Case-folded, so that a match folds only the name.
  QStringList patterns_;
  // One of them ("*.*", "*") matches every name: the default, shown on thousands of names.
  bool matchesEverything_ = false;
};

}  // namespace bootdeck
