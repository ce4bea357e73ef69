#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

namespace bootdeck {

// A DOS path taken apart: a drive letter (upper case) and the components below the drive's
// root, with "." dropped, ".." applied (never above the root), "/" read as "\", repeated
// "\" collapsed and blanks around the path removed. A path without a drive is on drive C,
// and a relative path is relative to the root of drive C.
struct DosPath {
  QChar drive;
  QStringList components;

  static DosPath Parse(const QString& text);
  // "C:\" for a root, otherwise "C:\DIR\FILE.EXT" with the components as written.
  QString ToString() const;
  bool IsRoot() const { return components.isEmpty(); }
  DosPath Parent() const;
  DosPath Child(const QString& name) const;
  // Components that a drive is handed, run through these rules once more, so that a caller's
  // ".." or a "/" inside a name can never step out of the drive. Throws DosError 64 for a NUL
  // in a name.
  static QStringList Normalized(QChar letter, const QStringList& components);
};

// Whether a name holds a character that no DOS file name may hold: a control character, the
// path separators and the drive colon, the wildcards, and the rest that DOS refuses in a name.
bool HoldsForbiddenNameCharacter(const QString& name);

// A name of the 8.3 form that Save As asks for: a dot, 1 to 8 characters before the first one
// and at most 3 after it, no "..", no forbidden character. Refusing such names before a copy
// keeps an answer from reaching another folder or drive, or from making a host file that DOS
// could never name.
bool IsEightDotThreeName(const QString& name);

}  // namespace bootdeck
