#pragma once

#include <QString>

namespace bootdeck {

// The terminal a command runs in, if any: its questions are answered there.
bool StandardInputIsTerminal();
// One line typed on standard input, without its line ending; empty at its end and when an
// interrupt that DeferInterrupts holds back ends the read.
QString ReadStandardInputLine();

// From now on the first interrupt (Ctrl+C), hang-up or termination request does not end the
// process: it ends a read of standard input under way and is kept for InterruptRequested, so
// that a command can decline its questions and leave its files whole. A second one ends the
// process as usual.
void DeferInterrupts();
bool InterruptRequested();

}  // namespace bootdeck
