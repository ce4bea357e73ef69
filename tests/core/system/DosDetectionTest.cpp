#include "core/system/DosDetection.h"

#include <gtest/gtest.h>

#include "support/ScriptedSystem.h"

namespace bootdeck::testing {
namespace {

struct DosCase {
  QStringList environment;
  DosVersion version;
  const char* osName;
  int dosVersion;
  bool versionSet = false;  // the version is the machine's own, not the platform's default
};

TEST(DosDetectionTest, TellsTheDosKindFromTheEnvironmentAndTheVersion) {
  const DosCase cases[] = {
      {{"PATH=C:\\DOS"}, {6, 22}, "MSDOS", 6},
      {{"PATH=C:\\DOS"}, {5, 0}, "MSDOS", 5},
      {{"PATH=C:\\DOS", "OS=NWDOS"}, {6, 0}, "NWDOS", 7},
      {{"OS=NWDOS7"}, {5, 0}, "NWDOS", 7},
      {{"os=nwdos"}, {6, 22}, "MSDOS", 6},
      {{"", "OS=NWDOS"}, {6, 22}, "MSDOS", 6},  // the search stops at the first empty string
      // FreeDOS reports 7.10 unless the machine sets a version of its own.
      {{"PATH=C:\\FDOS\\BIN", "OS=FreeDOS"}, {6, 22}, "FREEDOS", 7},
      {{"OS=FREEDOS"}, {5, 0}, "FREEDOS", 5, true},
      {{"OS=FreeDOS 1.3"}, {6, 22}, "FREEDOS", 7},
      {{"OS=NWDOS", "OS=FreeDOS"}, {6, 22}, "NWDOS", 7},  // the first marker found counts
      {{"OS=freedos"}, {6, 22}, "MSDOS", 6},
      // DR-DOS and Windows 9x are 7 unless the machine says its version; PC DOS is its own.
      {{"OS=DRDOS"}, {6, 22}, "DRDOS", 7},
      {{"OS=DRDOS"}, {6, 0}, "DRDOS", 6, true},
      {{"OS=PCDOS"}, {6, 22}, "PCDOS", 6},
      {{"OS=PCDOS"}, {7, 10}, "PCDOS", 7, true},
      {{"OS=WIN9X"}, {6, 22}, "WIN9X", 7},
      {{"OS=WIN9X"}, {7, 10}, "WIN9X", 7, true},
      {{"OS=drdos"}, {6, 22}, "MSDOS", 6},
      {{"OS=FreeDos"}, {6, 22}, "MSDOS", 6},
  };
  for (const DosCase& test : cases) {
    SCOPED_TRACE(test.environment.join(',').toStdString());
    ScriptedSystem system;
    system.environment = test.environment;
    system.version = test.version;
    system.versionSet = test.versionSet;
    const DosInfo dos = DetectOperatingSystem(system);
    EXPECT_EQ(dos.OsName(), test.osName);
    EXPECT_EQ(dos.dosVersion, test.dosVersion);
  }
}

}  // namespace
}  // namespace bootdeck::testing
