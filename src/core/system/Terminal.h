#pragma once

#include <QString>

namespace bootdeck {

// The terminal a command runs in, if any: its questions are answered there.
bool StandardInputIsTerminal();
// One line typed on standard input, without its line ending; empty at its end.
QString ReadStandardInputLine();

}  // namespace bootdeck
