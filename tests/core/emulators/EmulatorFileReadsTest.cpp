#include "core/emulators/EmulatorFileReads.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "support/DosErrorOf.h"

namespace bootdeck::testing {
namespace {

void Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// A run reads each file once: a change on the disk meanwhile is not seen until the program's
// own write forgets it, a file that was missing stays missing, and once the run is over every
// read goes to the disk again.
TEST(EmulatorFileReads, ARunReadsEachFileOnce) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString conf = dir.path() + "/dosbox.conf";
  const QString later = dir.path() + "/later.conf";
  Write(conf, "[sblaster]\nirq=7\n");
  {
    const EmulatorFileReads run;
    EXPECT_EQ(ReadEmulatorFile(conf), "[sblaster]\nirq=7\n");
    EXPECT_EQ(ErrorOf([&] { ReadEmulatorFile(later); }), DosErrorNumber::FileNotFound);
    Write(conf, "[sblaster]\nirq=5\n");
    Write(later, "[gus]\n");
    {
      const EmulatorFileReads nested;  // ends without dropping what the outer run kept
    }
    EXPECT_EQ(ReadEmulatorFile(conf), "[sblaster]\nirq=7\n");
    EXPECT_EQ(ErrorOf([&] { ReadEmulatorFile(later); }), DosErrorNumber::FileNotFound);
    ForgetEmulatorFile(conf);
    EXPECT_EQ(ReadEmulatorFile(conf), "[sblaster]\nirq=5\n");
  }
  Write(conf, "[sblaster]\nirq=10\n");
  EXPECT_EQ(ReadEmulatorFile(conf), "[sblaster]\nirq=10\n");
  EXPECT_EQ(ReadEmulatorFile(later), "[gus]\n");
}

}  // namespace
}  // namespace bootdeck::testing
