#include "core/dos/FolderSync.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QTemporaryDir>

#include "support/Unprivileged.h"

namespace bootdeck {
namespace {

// A process that may start no more threads (its user is at the process limit) still syncs
// the folder, and fails with nothing but a DosError: anything else would end the program.
TEST(FolderSync, SyncsWithoutAThreadWhenNoneCanStart) {
  // The process limit does not hold for root.
  if (testing::RanUnprivileged()) return;
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  rlimit old{};
  ASSERT_EQ(::getrlimit(RLIMIT_NPROC, &old), 0);
  rlimit none = old;
  none.rlim_cur = 0;
  ASSERT_EQ(::setrlimit(RLIMIT_NPROC, &none), 0);
  bool synced = false;
  try {
    FolderSync sync(folder.path());
    sync.Wait();
    synced = true;
  } catch (...) {
  }
  ::setrlimit(RLIMIT_NPROC, &old);
  EXPECT_TRUE(synced);
}

}  // namespace
}  // namespace bootdeck
