#include "core/dos/TextLines.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>

namespace bootdeck {
namespace {

QStringList Strings(const QList<QStringView>& lines) {
  QStringList strings;
  for (const QStringView line : lines) strings.append(line.toString());
  return strings;
}

TEST(TextLinesTest, SplitsAtEachLineFeedAndDropsOneCarriageReturnBeforeIt) {
  const struct {
    const char* text;
    QStringList lines;
  } cases[] = {
      {"", {""}},
      {"DEVICE=HIMEM.SYS", {"DEVICE=HIMEM.SYS"}},
      {"A\r\nB\nC", {"A", "B", "C"}},
      {"A\r\n", {"A", ""}},
      {"A\r\r\nB\r", {"A\r", "B"}},
      {"\r\n\r\n", {"", "", ""}},
      {"A\rB", {"A\rB"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const QString text = QString::fromLatin1(c.text);
    EXPECT_EQ(Strings(TextLines(text)), c.lines);
  }
}

// The lines that hold a wanted byte are exactly those of TextLines that hold one, each once.
TEST(TextLinesTest, LinesHoldingGivesTheSplitLinesThatHoldAWantedByte) {
  const char* const texts[] = {
      "",
      "DEVICE=HIMEM.SYS",
      "REM one\r\nDEVICE=C:\\DOS\\HIMEM.SYS\r\nREM two\r\n",
      "C:\\A.EXE\nREM\nD:\\B.EXE",    // first and last line, no line end at the end
      "X=1\r\r\nY=2\r",               // the one carriage return before each line feed goes
      "A:B\\C:D\n:\n\\\n",            // several wanted bytes on a line, lines of one byte
      "REM\nREM\nREM\\\nREM\nREM\\",  // a wanted byte that never occurs beside one that does
      "\n\n=\n\n",
  };
  const char* const wanted[] = {"=", "\\:", ":\\", "#"};
  for (const char* text : texts) {
    for (const char* bytes : wanted) {
      SCOPED_TRACE((QByteArray(text) + " / " + bytes).toStdString());
      QList<QByteArrayView> expected;
      for (const QByteArrayView line : TextLines(QByteArrayView(text))) {
        if (std::any_of(line.begin(), line.end(),
                        [&](char c) { return QByteArrayView(bytes).contains(c); })) {
          expected.append(line);
        }
      }
      const QList<QByteArrayView> holding = TextLinesHolding(QByteArrayView(text), bytes);
      ASSERT_EQ(holding.size(), expected.size());
      for (qsizetype i = 0; i < holding.size(); ++i) {
        EXPECT_EQ(holding.at(i).toByteArray().toStdString(),
                  expected.at(i).toByteArray().toStdString());
        EXPECT_EQ(static_cast<const void*>(holding.at(i).data()),
                  static_cast<const void*>(expected.at(i).data()));  // views into the text
      }
    }
  }
}

}  // namespace
}  // namespace bootdeck
