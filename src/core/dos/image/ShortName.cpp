#include "core/dos/image/ShortName.h"

namespace bootdeck {

namespace {

bool IsShortNameCharacter(QChar c) {
  if ((c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
      (c >= QLatin1Char('0') && c <= QLatin1Char('9'))) {
    return true;
  }
  return QStringLiteral("!#$%&'()-@^_`{}~").contains(c);
}

bool IsPart(const QString& part, qsizetype maximum) {
  if (part.size() > maximum) return false;
  for (QChar c : part) {
    if (!IsShortNameCharacter(c)) return false;
  }
  return true;
}

QString AsciiUpper(const QString& name) {
  QString upper = name;
  for (QChar& c : upper) {
    if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = QChar(c.unicode() - 'a' + 'A');
  }
  return upper;
}

}  // namespace

QString PlainShortName(const QString& name) {
  const QString upper = AsciiUpper(name);
  const qsizetype dot = upper.indexOf(QLatin1Char('.'));
  const QString base = dot < 0 ? upper : upper.left(dot);
  const QString extension = dot < 0 ? QString() : upper.mid(dot + 1);
  if (base.isEmpty() || !IsPart(base, 8) || !IsPart(extension, 3)) return {};
  if (dot >= 0 && extension.isEmpty()) return base;  // "NAME." is NAME, as DOS reads it
  return upper;
}

bool IsMtoolsPathStep(const QString& name) {
  if (name.isEmpty()) return false;
  for (QChar c : name) {
    if (c.unicode() < 0x20 || QStringLiteral("/\\*?[]:").contains(c)) return false;
  }
  return true;
}

}  // namespace bootdeck
