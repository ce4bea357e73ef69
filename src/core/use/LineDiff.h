#pragma once

#include <QByteArray>
#include <QString>

namespace bootdeck {

// The text shown when two files have the same lines.
inline const QString kFilesIdentical = QStringLiteral("The files are identical.");

// The line differences that turn oldText into newText, in unified form: "--- " oldName and
// "+++ " newName, then hunks of "-" and "+" lines with three lines of context. Lines are
// compared without their endings, so a file with LF endings equals its CR LF copy. Returns
// kFilesIdentical when no line differs. Bytes are Windows ANSI text, shown one a character.
QString UnifiedLineDiff(const QByteArray& oldText, const QByteArray& newText,
                        const QString& oldName, const QString& newName);

}  // namespace bootdeck
