#include "core/dos/image/MtoolsListing.h"

#include <gtest/gtest.h>

namespace bootdeck {
namespace {

TEST(MtoolsListingTest, ReadsEntriesAndJoinsTheReadOnlyAttribute) {
  const QByteArray mdir =
      " Volume in drive : is FLOPPY     \n"
      " Volume Serial Number is 67AB-5F72\n"
      "Directory for ::/WINDOWS\n"
      "\n"
      ".            <DIR>     2026-12-20  12:24 \n"
      "..           <DIR>     2026-12-20  12:24 \n"
      "bootdeck ini         7 2026-12-20  12:24 \n"
      "SYSTEM       <DIR>     1994-05-31   6:22 \n"
      "NOEXT                1 2026-12-20  12:27 \n"
      "BIGF     DAT  123456789 2026-12-20  23:59 \n"
      "CAF\xc3\x89     TXT         1 2026-12-20  12:27 \n"
      "LONGFI~1 TXT         7 2026-12-20  12:24  Long File Name.txt\n"
      "A B      TXT         2 1980-00-00   0:00 \n"
      "        6 files             123 456 792 bytes\n"
      "                          1 455 616 bytes free\n";
  const QByteArray mattrib =
      "  A    R     ::/WINDOWS/bootdeck.ini\n"
      "             ::/WINDOWS/SYSTEM\n"
      "  A          ::/WINDOWS/NOEXT\n"
      "  A  SHR     ::/WINDOWS/BIGF.DAT\n"
      "  A          ::/WINDOWS/CAF\xc3\x89.TXT\n"
      "  A    R     ::/WINDOWS/Long File Name.txt\n"
      "  A          ::/WINDOWS/A B.TXT\n";

  const QList<ImageEntry> entries = ParseMtoolsListing(mdir, mattrib);
  const struct {
    const char* name;
    bool directory;
    qint64 size;
    QDateTime modified;
    bool readOnly;
  } expected[] = {
      {"BOOTDECK.INI", false, 7, QDateTime({2026, 12, 20}, {12, 24}), true},
      {"SYSTEM", true, 0, QDateTime({1994, 5, 31}, {6, 22}), false},
      {"NOEXT", false, 1, QDateTime({2026, 12, 20}, {12, 27}), false},
      {"BIGF.DAT", false, 123456789, QDateTime({2026, 12, 20}, {23, 59}), true},
      {"CAF\xc3\x89.TXT", false, 1, QDateTime({2026, 12, 20}, {12, 27}), false},
      {"LONGFI~1.TXT", false, 7, QDateTime({2026, 12, 20}, {12, 24}), true},
      {"A B.TXT", false, 2, QDateTime(), false},  // a date no calendar has
  };
  ASSERT_EQ(entries.size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    const ImageEntry& entry = entries[qsizetype(i)];
    EXPECT_EQ(entry.name, QString::fromUtf8(expected[i].name));
    EXPECT_EQ(entry.isDirectory, expected[i].directory) << expected[i].name;
    EXPECT_EQ(entry.size, expected[i].size) << expected[i].name;
    EXPECT_EQ(entry.modified, expected[i].modified) << expected[i].name;
    EXPECT_EQ(entry.readOnly, expected[i].readOnly) << expected[i].name;
  }
}

TEST(MtoolsListingTest, EmptyAndGarbledOutputGivesNoEntries) {
  EXPECT_TRUE(ParseMtoolsListing("Directory for ::/\n\nNo files\n   1 bytes free\n", "").isEmpty());
  EXPECT_TRUE(ParseMtoolsListing(QByteArray(300, '\xff') + "\nAUTOEXEC BAT  x 2026-1-1 1:1\n",
                                 "garbage ::/")
                  .isEmpty());
}

}  // namespace
}  // namespace bootdeck
