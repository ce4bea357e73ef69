#include "core/use/PairReview.h"

#include <gtest/gtest.h>

#include "support/TempMachine.h"

namespace bootdeck::testing {
namespace {

// A selection that vanished after the usability check is told by its DOS path, as Use tells
// it; the host path goes into the details only.
TEST(PairReviewTest, ASelectionThatCannotBeReadIsNamedByItsDosPath) {
  TempMachine tm;
  tm.Put("C:\\CFG\\NET.BAT", "@ECHO OFF\r\n");
  tm.Put("C:\\CFG\\NET.SYS", "FILES=40\r\n");

  const std::optional<PairSelection> pair =
      ReadPairSelection(tm.platform(), "C:\\CFG\\NET.BAT", "C:\\CFG\\NET.SYS");
  ASSERT_TRUE(pair);
  EXPECT_EQ(pair->autoexecBytes, "@ECHO OFF\r\n");
  EXPECT_EQ(pair->configBytes, "FILES=40\r\n");

  for (const char* autoexec : {"c:\\cfg\\gone.bat", "c:\\gone\\net.bat"}) {
    SCOPED_TRACE(autoexec);
    tm.ui.Clear();
    EXPECT_FALSE(ReadPairSelection(tm.platform(), autoexec, "C:\\CFG\\NET.SYS"));
    ASSERT_EQ(tm.ui.boxes.size(), 1);
    EXPECT_EQ(tm.ui.boxes[0].text,
              "The file " + QString(autoexec).toUpper() + " could not be located. \nUse Aborted.");
    EXPECT_EQ(tm.ui.boxes[0].flags, MsgBoxFlag::kExclamation);
    EXPECT_TRUE(tm.ui.boxes[0].details.startsWith(tm.DriveC()))
        << tm.ui.boxes[0].details.toStdString();
  }
}

}  // namespace
}  // namespace bootdeck::testing
