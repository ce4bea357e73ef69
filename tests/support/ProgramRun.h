#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace bootdeck::testing {

// What a run of the real program gave: its exit status and what it wrote.
struct ProgramResult {
  int exitCode = -1;
  QString out;
  QString err;
};

// Runs bootdeck with arguments in environment, its standard input closed at once (never a
// terminal), and waits up to 30 s for its end.
ProgramResult RunBootdeck(const QStringList& arguments, const QProcessEnvironment& environment);

}  // namespace bootdeck::testing
