#pragma once

#include <QString>

#include "core/dos/DosError.h"
#include "core/interfaces/UserInterface.h"

namespace bootdeck {

// The Use command's messages for a file error. ReportUseError tells the user about a file
// that cannot be used and returns true when the command may go on checking (the file is
// missing), false when it must end.
// details: the host's side of the error, for the box's "Show Details..." part.
// step: what failed, for a command's message ("copying C:\\CFG\\NET.SYS over c:\\config.sys").
bool ReportUseError(UserInterface& ui, DosErrorNumber dosError, const QString& path,
                    const QString& details = QString(), const QString& step = QString());
// "Error during Use: " + number + ": " + description: any error other than a missing or an
// open file, and every failure to keep the history. The window asks for a report of each; a
// command names the step that failed after the description (its details give the host path
// and the system's reason) and asks nobody to report a full disk.
void ReportUseFailure(UserInterface& ui, DosErrorNumber dosError,
                      const QString& details = QString(), const QString& step = QString());

}  // namespace bootdeck
