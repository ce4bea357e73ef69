#include <gtest/gtest.h>

#include <QFile>

#include "core/dos/HostNames.h"

namespace bootdeck {
namespace {

// The ASCII short cuts must give exactly what the general routes give, for every kind of
// name a host directory can hold.
TEST(HostNamesTest, ShortCutsAgreeWithTheGeneralRoute) {
  const char* const names[] = {
      "",
      "AUTOEXEC.BAT",
      "Config.Sys",
      "mixed_Case-09 ~1.[x]",
      "@#$%^&()",
      "\xc3\x84rger.bat",          // UTF-8 "Ärger"
      "\xce\xa3\xce\x91\xce\xa3",  // Greek capitals
      "\xe6\x97\xa5\xe6\x9c\xac",  // CJK
      "caf\xe9.txt",               // Latin-1 bytes, not UTF-8
      "Z\x7f",
  };
  for (const char* bytes : names) {
    SCOPED_TRACE(bytes);
    const QString decoded = DecodeHostName(bytes);
    EXPECT_EQ(decoded, QFile::decodeName(bytes));
    EXPECT_EQ(FoldedName(decoded), decoded.toCaseFolded());
  }
}

TEST(HostNamesTest, FoldingLeavesTheOriginalAlone) {
  const QString name = QStringLiteral("AUTO.BAT");
  const QString copy = name;  // shares its data with name
  EXPECT_EQ(FoldedName(copy), QStringLiteral("auto.bat"));
  EXPECT_EQ(name, QStringLiteral("AUTO.BAT"));
  EXPECT_EQ(copy, QStringLiteral("AUTO.BAT"));
}

}  // namespace
}  // namespace bootdeck
