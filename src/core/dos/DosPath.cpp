#include "core/dos/DosPath.h"

#include "core/dos/DosError.h"

namespace bootdeck {

namespace {

// Appends the "\"- or "/"-separated parts of text to components, applying "." and ".." so
// that the result never climbs above the drive's root. DOS ignores trailing blanks of a
// name, so "DIR \FILE " names DIR\FILE. Tabs and other white space go too, as Parse trims
// them from the end of a path: otherwise "DIR\FILE\t\" would name a FILE\t that the path's
// own text, "C:\DIR\FILE\t", no longer reaches.
void AppendParts(QStringList& components, const QString& text) {
  QString separated = text;
  separated.replace(QLatin1Char('/'), QLatin1Char('\\'));
  for (QString& part : separated.split(QLatin1Char('\\'), Qt::SkipEmptyParts)) {
    while (!part.isEmpty() && part.back().isSpace()) part.chop(1);
    if (part.isEmpty() || part == QLatin1String(".")) continue;
    if (part == QLatin1String("..")) {
      if (!components.isEmpty()) components.removeLast();
      continue;
    }
    components.append(part);
  }
}

bool IsAsciiLetter(QChar c) {
  return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
         (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
}

}  // namespace

DosPath DosPath::Parse(const QString& text) {
  const QString trimmed = text.trimmed();
  DosPath path{QLatin1Char('C'), {}};
  qsizetype start = 0;
  if (trimmed.size() >= 2 && trimmed.at(1) == QLatin1Char(':') && IsAsciiLetter(trimmed.at(0))) {
    path.drive = trimmed.at(0).toUpper();
    start = 2;
  }
  AppendParts(path.components, trimmed.mid(start));
  return path;
}

QString DosPath::ToString() const {
  return QString(drive) + QStringLiteral(":\\") + components.join(QLatin1Char('\\'));
}

DosPath DosPath::Parent() const {
  DosPath parent = *this;
  if (!parent.components.isEmpty()) parent.components.removeLast();
  return parent;
}

DosPath DosPath::Child(const QString& name) const {
  DosPath child = *this;
  AppendParts(child.components, name);
  return child;
}

QStringList DosPath::Normalized(QChar letter, const QStringList& components) {
  DosPath path{letter, {}};
  for (const QString& component : components) {
    if (component.contains(QChar(0))) throw DosError{DosErrorNumber::BadFileName};
    path = path.Child(component);
  }
  return path.components;
}

bool HoldsForbiddenNameCharacter(const QString& name) {
  static const QString kForbidden = QStringLiteral("\\/:*?\"<>|+,;=[]");
  for (const QChar c : name) {
    if (c.unicode() < 0x20 || kForbidden.contains(c)) return true;
  }
  return false;
}

bool IsEightDotThreeName(const QString& name) {
  const qsizetype dot = name.indexOf(QLatin1Char('.'));
  if (dot <= 0 || dot > 8 || name.size() - dot - 1 > 3) return false;
  return !name.contains(QStringLiteral("..")) && !HoldsForbiddenNameCharacter(name);
}

}  // namespace bootdeck
