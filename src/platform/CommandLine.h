#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace bootdeck {

// Splits a command as a POSIX shell would split words (blanks, single and double quotes,
// backslash escapes), without running a shell or expanding anything. Nothing on an
// unbalanced quote.
std::optional<QStringList> SplitCommand(const QString& command);

// The program to run for a program name: a path as it is, a name found on PATH, or, for
// "NotePad.Exe" (any case, no directory) not on PATH, the desktop's text editor ($VISUAL, then
// the first installed of a short list). Empty when nothing can be run.
QString FindProgram(const QString& name);

}  // namespace bootdeck
