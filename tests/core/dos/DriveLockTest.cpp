#include "core/dos/DriveLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <chrono>
#include <future>
#include <optional>
#include <thread>

#include "core/dos/Flock.h"
#include "support/CaseNames.h"
#include "support/DosErrorOf.h"
#include "support/ScopedEnvironment.h"
#include "support/TempMachine.h"

namespace bootdeck::testing {
namespace {

// Cases print as their names in the test listing.
using ::bootdeck::testing::PrintTo;

using Mode = DriveLock::Mode;

// What another process would get: a thread holds its locks apart from this one's.
testing::ThrownError ElsewhereTaking(const QString& target, Mode mode) {
  testing::ThrownError error{-1};
  std::thread([&] { error = ErrorOf([&] { const DriveLock lock(target, mode); }); }).join();
  return error;
}

struct Exclusion {
  const char* name;
  Mode held;
  Mode wanted;
  int expected;
};

class DriveLockExclusion : public ::testing::TestWithParam<Exclusion> {};

// Readers share the drive; a writer has it alone and another waits, then is told the file is
// open. The lock names the folder, not the path that reached it.
TEST_P(DriveLockExclusion, FollowsTheModes) {
  const QTemporaryDir drive;
  const QString link = drive.path() + "/../" + QFileInfo(drive.path()).fileName();
  const DriveLock lock(drive.path(), GetParam().held);
  EXPECT_EQ(ElsewhereTaking(link, GetParam().wanted), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, DriveLockExclusion,
    ::testing::Values(Exclusion{"SharedBesideShared", Mode::kShared, Mode::kShared, 0},
                      Exclusion{"ExclusiveBesideShared", Mode::kShared, Mode::kExclusive, 55},
                      Exclusion{"SharedBesideExclusive", Mode::kExclusive, Mode::kShared, 55},
                      Exclusion{"ExclusiveBesideExclusive", Mode::kExclusive, Mode::kExclusive,
                                55}),
    ::bootdeck::testing::CaseName());

// Within one thread the lock is taken again at once, exclusive inside shared too while
// nobody else shares it; once the last holder lets go, its file is gone and others may write.
TEST(DriveLock, IsTakenAgainByItsHolderAndItsFileGoesWithTheLast) {
  const QTemporaryDir drive;
  const QString file = DriveLock::LockFileFor(drive.path());
  {
    const DriveLock reading(drive.path(), Mode::kShared);
    {
      const DriveLock writing(drive.path(), Mode::kExclusive);
      EXPECT_TRUE(DriveLock::HeldExclusively(drive.path()));
      EXPECT_EQ(ElsewhereTaking(drive.path(), Mode::kShared), DosErrorNumber::FileAlreadyOpen);
    }
    EXPECT_FALSE(DriveLock::HeldExclusively(drive.path()));
    EXPECT_EQ(ElsewhereTaking(drive.path(), Mode::kShared), 0);
    EXPECT_TRUE(QFileInfo::exists(file));
  }
  EXPECT_FALSE(QFileInfo::exists(file));
  EXPECT_EQ(ElsewhereTaking(drive.path(), Mode::kExclusive), 0);
}

// Another reader shares the drive: the exclusive lock cannot be had at once, and the shared
// one this thread held is still held.
TEST(DriveLock, ExclusiveInsideSharedIsRefusedWhileOthersShare) {
  const QTemporaryDir drive;
  const DriveLock reading(drive.path(), Mode::kShared);
  std::promise<void> shared;
  std::promise<void> done;
  std::thread other([&] {
    const DriveLock lock(drive.path(), Mode::kShared);
    shared.set_value();
    done.get_future().wait();
  });
  shared.get_future().wait();
  EXPECT_EQ(DriveLock::TryExclusive(drive.path()), nullptr);
  EXPECT_EQ(ErrorOf([&] { const DriveLock writing(drive.path(), Mode::kExclusive); }),
            DosErrorNumber::FileAlreadyOpen);
  EXPECT_TRUE(DriveLock::Held(drive.path()));
  done.set_value();
  other.join();
  EXPECT_NE(DriveLock::TryExclusive(drive.path()), nullptr);
  EXPECT_EQ(ElsewhereTaking(drive.path(), Mode::kExclusive), DosErrorNumber::FileAlreadyOpen);
}

// Other Bootdecks take the drive one after another, each for less than a waiter waits for
// one of them, all together for longer: the waiter waits through the line as the lock
// changes hands (each last holder removes the file; the next one makes it anew).
TEST(DriveLock, AWaiterWaitsThroughALineOfHolders) {
  const QTemporaryDir drive;
  const QByteArray file = QFile::encodeName(DriveLock::LockFileFor(drive.path()));
  ASSERT_TRUE(QDir().mkpath(QFileInfo(QFile::decodeName(file)).path()));
  const auto hold = [&file] {
    const int fd = ::open(file.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    EXPECT_EQ(::flock(fd, LOCK_EX), 0);
    return fd;
  };
  int holder = hold();
  const auto start = std::chrono::steady_clock::now();
  std::future<testing::ThrownError> waiter = std::async(std::launch::async, [&] {
    return ErrorOf([&] { const DriveLock lock(drive.path(), Mode::kExclusive); });
  });
  // The holders' turns end at three fifths and six fifths of the wait.
  for (int turn = 1; turn <= 2; ++turn) {
    std::this_thread::sleep_until(start + kLockWait * 3 * turn / 5);
    ::unlink(file.constData());
    const int next = turn == 1 ? hold() : -1;
    ::close(holder);
    holder = next;
  }
  EXPECT_EQ(waiter.get(), 0);
}

// No lock folder can be made: a write is refused rather than done unlocked, a read goes on.
TEST(DriveLock, WithoutALockFolderAWriteIsRefused) {
  const QTemporaryDir drive;
  const QTemporaryDir runtime;
  QFile blocker(runtime.path() + "/bootdeck");
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  const ScopedEnvironment environment("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
  EXPECT_EQ(ErrorOf([&] { const DriveLock lock(drive.path(), Mode::kExclusive); }),
            DosErrorNumber::FileAlreadyOpen);
  EXPECT_EQ(ErrorOf([&] { const DriveLock lock(drive.path(), Mode::kShared); }), 0);
}

// The lock folder: the runtime folder's, else beside the machine directories.
TEST(DriveLock, LivesInTheRuntimeFolderElseBesideTheMachines) {
  const ScopedEnvironment runtime("XDG_RUNTIME_DIR", "/run/user/7");
  EXPECT_EQ(DriveLock::Folder(), "/run/user/7/bootdeck");
  runtime.Set(std::nullopt);
  const ScopedEnvironment data("XDG_DATA_HOME", "/home/me/data");
  EXPECT_EQ(DriveLock::Folder(), "/home/me/data/bootdeck/runtime");
}

// Two letters on one folder are locked once, exclusively when either is written; the drives
// written are held alone, the others shared.
TEST(DriveLocks, LockEachDriveOnceAndTheWrittenOnesAlone) {
  TempMachine m;
  const QString d = m.MapDrive(QChar('D'));
  ASSERT_TRUE(QFile::link(m.DriveC(), m.Root() + "/dosdevices/e:"));
  {
    const DriveLocks locks(m.machine(), {QChar('e')});
    EXPECT_TRUE(DriveLock::HeldExclusively(m.DriveC()));
    EXPECT_TRUE(DriveLock::Held(d));
    EXPECT_FALSE(DriveLock::HeldExclusively(d));
    EXPECT_EQ(ElsewhereTaking(d, Mode::kShared), 0);
    EXPECT_EQ(ElsewhereTaking(m.DriveC(), Mode::kShared), DosErrorNumber::FileAlreadyOpen);
  }
  EXPECT_FALSE(DriveLock::Held(m.DriveC()));
  EXPECT_FALSE(DriveLock::Held(d));
}

}  // namespace
}  // namespace bootdeck::testing
