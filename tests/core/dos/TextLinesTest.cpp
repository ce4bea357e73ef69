#include "core/dos/TextLines.h"

#include <gtest/gtest.h>

#include <QStringList>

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

}  // namespace
}  // namespace bootdeck
