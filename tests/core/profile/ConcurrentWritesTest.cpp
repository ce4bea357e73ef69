#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "core/dos/Machine.h"
#include "core/profile/PrivateProfile.h"
#include "support/TempMachine.h"

namespace bootdeck::testing {
namespace {

// Writers of different keys at the same moment, each with a profile of its own (as two
// Bootdecks on one machine have): every key written is in the file afterwards.
TEST(ConcurrentWrites, NoWriterLosesAnotherWritersKey) {
  TempMachine tm;
  tm.PutIni("[Preferences]\r\nConfirm=Yes\r\n");
  constexpr int kWriters = 8;
  constexpr int kKeysEach = 6;
  std::vector<std::thread> writers;
  std::vector<int> failures(kWriters, 0);
  for (int w = 0; w < kWriters; ++w) {
    writers.emplace_back([&tm, &failures, w] {
      const Machine machine(tm.Root());
      const PrivateProfile profile(machine);
      for (int k = 0; k < kKeysEach; ++k) {
        const QString key = QStringLiteral("W%1K%2").arg(w).arg(k);
        if (profile.WritePrivateProfileString("Button " + QString::number(w % 3), key, key,
                                              "Bootdeck.Ini") == 0) {
          ++failures[w];
        }
      }
    });
  }
  for (std::thread& writer : writers) writer.join();

  QStringList lost;
  for (int w = 0; w < kWriters; ++w) {
    EXPECT_EQ(failures[w], 0) << "writer " << w;
    for (int k = 0; k < kKeysEach; ++k) {
      const QString key = QStringLiteral("W%1K%2").arg(w).arg(k);
      QString value;
      tm.profile().GetPrivateProfileString("Button " + QString::number(w % 3), key, "", value, 20,
                                           "Bootdeck.Ini");
      if (value != key) lost.append(key);
    }
  }
  EXPECT_TRUE(lost.isEmpty()) << lost.join(' ').toStdString();
  EXPECT_TRUE(tm.Ini().startsWith("[Preferences]\r\nConfirm=Yes\r\n"));
}

}  // namespace
}  // namespace bootdeck::testing
