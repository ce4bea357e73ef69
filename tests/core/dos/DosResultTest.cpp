#include "core/dos/DosResult.h"

#include <gtest/gtest.h>

#include <QString>
#include <cerrno>

#include "support/DosErrorOf.h"

namespace bootdeck {
namespace {

using testing::ErrorOf;

TEST(DosResultTest, HoldsTheValueOfAnActionThatSucceeds) {
  DosResult<QString> result = Attempt([] { return QStringLiteral("AUTOEXEC.BAT"); });
  ASSERT_TRUE(result.has_value());
  EXPECT_TRUE(static_cast<bool>(result));
  EXPECT_EQ(*result, "AUTOEXEC.BAT");
  EXPECT_EQ(result->size(), 12);
  EXPECT_EQ(result.value_or(QStringLiteral("none")), "AUTOEXEC.BAT");
  EXPECT_EQ(std::move(result).value(), "AUTOEXEC.BAT");
}

// A failed result keeps the whole error (number, host path, errno), and value() raises it
// again as it was thrown, so a caller that cannot decide passes it on unchanged.
TEST(DosResultTest, HoldsTheErrorOfAnActionThatThrows) {
  const auto failing = [] {
    throw DosError(DosErrorNumber::PathNotFound, QStringLiteral("/m/drive_c/NONE"), ENOTDIR);
    return 0;
  };
  const DosResult<int> result = Attempt(failing);
  ASSERT_FALSE(result.has_value());
  EXPECT_FALSE(static_cast<bool>(result));
  EXPECT_EQ(result.error().number, DosErrorNumber::PathNotFound);
  EXPECT_EQ(result.error().hostPath, "/m/drive_c/NONE");
  EXPECT_EQ(result.error().hostErrno, ENOTDIR);
  EXPECT_EQ(result.value_or(7), 7);
  EXPECT_EQ(ErrorOf([&] { (void)result.value(); }), DosErrorNumber::PathNotFound);
  try {
    (void)result.value();
  } catch (const DosError& error) {
    EXPECT_EQ(error.HostDetails(), result.error().HostDetails());
  }
}

}  // namespace
}  // namespace bootdeck
