#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace bootdeck {

class Machine;

// Splits a command as a POSIX shell would split words (blanks, single and double quotes,
// backslash escapes), without running a shell or expanding anything. Nothing on an
// unbalanced quote. One difference: outside quotes a backslash before a letter or a digit
// stays as it is, so that a DOS path such as C:\TOOLS\EDIT.EXE survives unquoted.
std::optional<QStringList> SplitCommand(const QString& command);

// The program to run for a program name: a host path (with a "/") to an existing file as it
// is; a DOS path (a drive letter or a "\") resolved through the machine when one is given; or
// a name found on PATH. Empty when there is no such program. An existing file that is not
// executable is returned all the same: the caller tells "missing" from "cannot be run".
QString FindProgram(const QString& name, const Machine* machine = nullptr);

}  // namespace bootdeck
