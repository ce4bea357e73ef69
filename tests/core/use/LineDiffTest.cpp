#include <gtest/gtest.h>

#include <QStringList>

#include "core/use/LineDiff.h"

namespace bootdeck {
namespace {

struct DiffCase {
  const char* name;
  QByteArray oldText;
  QByteArray newText;
  QString expected;
};

TEST(LineDiff, UnifiedForm) {
  const QString header = "--- c:\\config.sys\n+++ C:\\CFG\\NET.SYS\n";
  const DiffCase cases[] = {
      {"same lines, other endings", "FILES=30\r\nBUFFERS=20\r\n", "FILES=30\nBUFFERS=20",
       "The files are identical."},
      {"both empty", "", "", "The files are identical."},
      {"one line changed, context around it", "A\r\nB\r\nC\r\nD\r\nE\r\nF\r\nG\r\nH\r\n",
       "A\r\nB\r\nC\r\nD\r\nX\r\nF\r\nG\r\nH\r\n",
       header + "@@ -2,7 +2,7 @@\n B\n C\n D\n-E\n+X\n F\n G\n H\n"},
      {"a new file", "", "FILES=60\r\nDEVICE=C:\\DOS\\HIMEM.SYS\r\n",
       header + "@@ -0,0 +1,2 @@\n+FILES=60\n+DEVICE=C:\\DOS\\HIMEM.SYS\n"},
      {"a line added at the end", "A\r\n", "A\r\nB\r\n", header + "@@ -1 +1,2 @@\n A\n+B\n"},
      {"changes far apart make two hunks", "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n",
       "0\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n13\n",
       header + "@@ -1,4 +1,4 @@\n-1\n+0\n 2\n 3\n 4\n@@ -9,4 +9,4 @@\n 9\n 10\n 11\n-12\n+13\n"},
      {"changes six lines apart share a hunk", "1\n2\n3\n4\n5\n6\n7\n8\n",
       "0\n2\n3\n4\n5\n6\n7\n9\n",
       header + "@@ -1,8 +1,8 @@\n-1\n+0\n 2\n 3\n 4\n 5\n 6\n 7\n-8\n+9\n"},
      {"ANSI bytes shown one a character", "REM \xe9t\xe9\r\n", "REM ete\r\n",
       header + "@@ -1 +1 @@\n-REM \u00e9t\u00e9\n+REM ete\n"},
  };
  for (const DiffCase& test : cases) {
    SCOPED_TRACE(test.name);
    EXPECT_EQ(UnifiedLineDiff(test.oldText, test.newText, "c:\\config.sys", "C:\\CFG\\NET.SYS")
                  .toStdString(),
              test.expected.toStdString());
  }
}

// Two large unrelated files are not searched edit by edit; the result still turns one into
// the other.
TEST(LineDiff, UnrelatedLargeFilesGiveAllLinesRemovedThenAdded) {
  QByteArray oldText;
  QByteArray newText;
  for (int i = 0; i < 3000; ++i) {
    oldText += "OLD " + QByteArray::number(i) + "\r\n";
    newText += "NEW " + QByteArray::number(i) + "\r\n";
  }
  const QStringList lines = UnifiedLineDiff(oldText, newText, "a", "b").split('\n');
  EXPECT_EQ(lines.at(2), "@@ -1,3000 +1,3000 @@");
  EXPECT_EQ(lines.at(3), "-OLD 0");
  EXPECT_EQ(lines.at(3003), "+NEW 0");
  EXPECT_EQ(lines.size(), 3 + 6000 + 1);
}

}  // namespace
}  // namespace bootdeck
