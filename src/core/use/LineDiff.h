#pragma once

#include <QByteArray>
#include <QString>

namespace bootdeck {

// The text shown when two files have the same lines, in the language of the texts.
QString FilesIdenticalText();

// The line differences that turn oldText into newText, in unified form: "--- " oldName and
// "+++ " newName, then hunks of "-" and "+" lines with three lines of context. Lines are
// compared without their endings, so a file with LF endings equals its CR LF copy. Returns
// FilesIdenticalText() when no line differs. Bytes are Windows ANSI text, shown one a character.
QString UnifiedLineDiff(const QByteArray& oldText, const QByteArray& newText,
                        const QString& oldName, const QString& newName);

}  // namespace bootdeck
