#pragma once

namespace bootdeck {

// Read-only as DOS sees it: no write permission for anyone, the way a FAT read-only
// attribute shows on Linux. It holds whoever runs the program, root included, so a file or
// folder that the user marked read-only is never written by a program that could.
constexpr bool IsReadOnlyMode(unsigned mode) {
  return (mode & 0222) == 0;
}

}  // namespace bootdeck
