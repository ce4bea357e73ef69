#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <thread>

#include "core/dos/MachineLock.h"
#include "support/DosErrorOf.h"

namespace bootdeck::testing {
namespace {

constexpr auto kUse = MachineLock::Guarding::kLiveFiles;

// The same thread takes its lock again at once; another one (as another process would)
// waits a few seconds and is then told the file is open.
TEST(MachineLock, IsTakenAgainByItsHolderAndRefusedToOthersAfterAWait) {
  QTemporaryDir machine;
  const MachineLock outer(machine.path(), kUse);
  EXPECT_EQ(ErrorOf([&] { const MachineLock inner(machine.path(), kUse); }), 0);
  int other = -1;
  std::thread([&] {
    other = ErrorOf([&] { const MachineLock lock(machine.path(), kUse); });
  }).join();
  EXPECT_EQ(other, DosErrorNumber::kFileAlreadyOpen);
}

TEST(MachineLock, IsFreeOnceTheLastHolderLetsGo) {
  QTemporaryDir machine;
  { const MachineLock lock(machine.path(), kUse); }
  int other = -1;
  std::thread([&] {
    other = ErrorOf([&] { const MachineLock lock(machine.path(), kUse); });
  }).join();
  EXPECT_EQ(other, 0);
}

}  // namespace
}  // namespace bootdeck::testing
