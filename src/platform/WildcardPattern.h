#pragma once

#include <QString>
#include <QStringList>

namespace bootdeck {

// DOS wildcard patterns separated by ";", matched case-insensitively. "*.*" matches every
// name, with or without a dot; "*" and "?" behave as in DOS 6 for names without an 8.3 limit.
class WildcardPattern {
 public:
  explicit WildcardPattern(const QString& patternList = QStringLiteral("*.*"));
  bool Matches(const QString& fileName) const;
  QString Text() const { return text_; }

 private:
  QString text_;
  QStringList patterns_;
};

}  // namespace bootdeck
