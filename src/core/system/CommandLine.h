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
// is; a DOS path (a drive letter or a "\") resolved through the machine when one is given; a
// name found on PATH; or, for "NotePad.Exe" (any case, no directory) not on PATH, the
// desktop's text editor ($VISUAL, then the first installed of a short list). Empty when
// nothing can be run. An existing file that is not executable is returned all the same: the
// caller tells "missing" from "cannot be run".
QString FindProgram(const QString& name, const Machine* machine = nullptr);

// As FindProgram, followed by the arguments that come with the program found ($VISUAL may
// hold a command such as "emacsclient -c"). Empty when nothing can be run.
QStringList FindProgramCommand(const QString& name, const Machine* machine = nullptr);

}  // namespace bootdeck
