#pragma once

#include <QString>
#include <functional>

namespace bootdeck {

// The window's program is a library of its own, loaded only when the window opens, so that a
// command run never maps the widget libraries (about half of its start-up time and memory).
// The library's entry point, by this name: it runs the whole window's life and returns the
// exit status. argc is a reference for QApplication, which keeps it.
inline constexpr char kWindowEntryPoint[] = "BootdeckWindowMain";
using WindowEntryPoint = int (*)(int& argc, char** argv, const QString& machineDirectory);

// Loads the library at relativePath from the folder of the running executable and runs its
// entry point, after beforeEntry (which ends the command line's application object: the
// window makes its own). When the library cannot be loaded, says why on the standard error,
// in the user's language, and returns 1.
int RunWindowLibrary(const char* relativePath, int& argc, char** argv,
                     const QString& machineDirectory, const std::function<void()>& beforeEntry);

}  // namespace bootdeck
