#pragma once

#include <QString>
#include <QStringList>

namespace bootdeck {

// Starts a program (an existing path, no search) with its arguments, detached: in a new
// session, not a child that Bootdeck must wait for, its standard input /dev/null, and with no
// descriptor of Bootdeck's but standard output and error. An empty workingDirectory keeps
// the current one. Returns 0 once the program runs, else the errno of the failed start
// (ENOENT for a missing program, EACCES for one that cannot be run, ...).
int StartDetached(const QString& program, const QStringList& arguments,
                  const QString& workingDirectory = {});

}  // namespace bootdeck
