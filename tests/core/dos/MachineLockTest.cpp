#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <optional>
#include <thread>

#include "core/dos/MachineLock.h"
#include "support/DosErrorOf.h"
#include "support/Unprivileged.h"

namespace bootdeck::testing {
namespace {

constexpr auto kUse = MachineLock::Guarding::kLiveFiles;

// The same thread takes its lock again at once; another one (as another process would)
// waits a few seconds and is then told the file is open.
TEST(MachineLock, IsTakenAgainByItsHolderAndRefusedToOthersAfterAWait) {
  QTemporaryDir machine;
  const MachineLock outer(machine.path(), kUse);
  EXPECT_EQ(ErrorOf([&] { const MachineLock inner(machine.path(), kUse); }), 0);
  testing::ThrownError other{-1};
  std::thread([&] {
    other = ErrorOf([&] { const MachineLock lock(machine.path(), kUse); });
  }).join();
  EXPECT_EQ(other, DosErrorNumber::FileAlreadyOpen);
}

TEST(MachineLock, IsFreeOnceTheLastHolderLetsGo) {
  QTemporaryDir machine;
  { const MachineLock lock(machine.path(), kUse); }
  testing::ThrownError other{-1};
  std::thread([&] {
    other = ErrorOf([&] { const MachineLock lock(machine.path(), kUse); });
  }).join();
  EXPECT_EQ(other, 0);
}

// A lock file that the user may read but not write, as a run by root leaves it behind (its
// owner root, mode 644): the lock is still taken, and still keeps others out, so that the
// user's settings writes and Uses go on as before.
TEST(MachineLock, ALockFileThatCanOnlyBeReadStillLocks) {
  if (RanUnprivileged()) return;
  for (const auto guarding : {MachineLock::Guarding::kSettingsFile, kUse}) {
    QTemporaryDir machine;
    const QByteArray path = QFile::encodeName(MachineLock::LockFile(machine.path(), guarding));
    const int made = ::open(path.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0444);
    ASSERT_GE(made, 0);
    ::close(made);
    ASSERT_EQ(::chmod(path.constData(), 0444), 0);

    std::optional<MachineLock> lock;
    EXPECT_EQ(ErrorOf([&] { lock.emplace(machine.path(), guarding); }), 0);
    const int other = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(other, 0);
    EXPECT_NE(::flock(other, LOCK_EX | LOCK_NB), 0);
    EXPECT_EQ(errno, EWOULDBLOCK);
    ::close(other);
  }
}

}  // namespace
}  // namespace bootdeck::testing
