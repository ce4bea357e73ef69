#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <thread>

#include "core/dos/MachineLock.h"
#include "support/DosErrorOf.h"

namespace bootdeck::testing {
namespace {

// The same thread takes its lock again at once; another one (as another process would)
// waits a few seconds and is then told the file is open.
TEST(MachineLock, IsTakenAgainByItsHolderAndRefusedToOthersAfterAWait) {
  QTemporaryDir machine;
  const MachineLock outer(machine.path());
  EXPECT_EQ(ErrorOf([&] { const MachineLock inner(machine.path()); }), 0);
  int other = -1;
  std::thread([&] { other = ErrorOf([&] { const MachineLock lock(machine.path()); }); }).join();
  EXPECT_EQ(other, DosErrorNumber::kFileAlreadyOpen);
}

TEST(MachineLock, IsFreeOnceTheLastHolderLetsGo) {
  QTemporaryDir machine;
  { const MachineLock lock(machine.path()); }
  int other = -1;
  std::thread([&] { other = ErrorOf([&] { const MachineLock lock(machine.path()); }); }).join();
  EXPECT_EQ(other, 0);
}

}  // namespace
}  // namespace bootdeck::testing
