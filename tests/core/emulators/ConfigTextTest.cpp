#include "core/emulators/ConfigText.h"

#include <gtest/gtest.h>

namespace bootdeck {
namespace {

QByteArray Reassembled(const ConfigText& text, int skipSectionBody = -1) {
  QByteArray bytes = text.Bytes().left(text.LineCount() > 0 ? text.LineAt(0).offset : 0);
  for (int line = 0; line < text.LineCount(); ++line) {
    if (skipSectionBody >= 0) {
      const ConfigText::Section& section = text.Sections().at(skipSectionBody);
      if (line >= section.first && line < section.end) continue;
    }
    const ConfigText::Line& at = text.LineAt(line);
    bytes += text.Bytes().mid(at.offset, at.length + at.endingLength);
  }
  return bytes;
}

// Every byte is in exactly one line, so that a writer that puts the lines back, one section's
// body replaced, keeps the rest of the file as it was: endings mixed, a last line without one,
// a byte order mark.
TEST(ConfigText, LinesKeepEveryByteInItsPlace) {
  const QByteArray bytes =
      "\xEF\xBB\xBF# top\r\n[sdl]\nfullscreen=false\r\n\r\n  [ AutoExec ]  \r\nmount c .\nc:";
  const ConfigText text(bytes, "#");
  ASSERT_EQ(text.LineCount(), 7);
  EXPECT_EQ(Reassembled(text), bytes);
  EXPECT_EQ(text.Text(0), "# top");
  EXPECT_EQ(text.LineAt(0).endingLength, 2);
  EXPECT_EQ(text.LineAt(1).endingLength, 1);
  EXPECT_EQ(text.LineAt(6).endingLength, 0);
  EXPECT_EQ(text.Text(6), "c:");

  ASSERT_EQ(text.Sections().size(), 3);
  const ConfigText::Section& lead = text.Sections().at(0);
  EXPECT_EQ(lead.header, -1);
  EXPECT_EQ(lead.first, 0);
  EXPECT_EQ(lead.end, 1);
  const ConfigText::Section* autoexec = text.Find(u"autoexec");
  ASSERT_NE(autoexec, nullptr);
  EXPECT_EQ(autoexec->name, QStringLiteral("AutoExec"));
  EXPECT_EQ(autoexec->header, 4);
  EXPECT_EQ(autoexec->first, 5);
  EXPECT_EQ(autoexec->end, 7);
  EXPECT_EQ(Reassembled(text, 2),
            "\xEF\xBB\xBF# top\r\n[sdl]\nfullscreen=false\r\n\r\n  [ AutoExec ]  \r\n");
  EXPECT_EQ(text.Find(u"sdl")->end, 4);
  EXPECT_EQ(text.Find(u"dos"), nullptr);
}

TEST(ConfigText, ValuesAsTheEmulatorsReadThem) {
  const ConfigText text(
      "model = ibmat\r\n"
      "[Hard disks]\n"
      "\thdd_01_fn\t=\t\"/vm/dos disk.img\"  \r\n"
      "; hdd_02_fn = /vm/commented.img\n"
      "# hdd_03_fn = /vm/commented.img\n"
      "HDD_04_FN=/vm/upper.img\n"
      "hdd_04_fn = /vm/second.img\n"
      "no equals sign here\n"
      "hdd_05_fn =\n"
      "[hard DISKS]\n"
      "hdd_06_fn = /vm/later-section.img\n",
      "#;");
  const struct {
    const char16_t* section;
    const char* key;
    std::optional<QByteArray> value;
  } cases[] = {
      {u"", "model", "ibmat"},
      {u"Hard disks", "hdd_01_fn", "/vm/dos disk.img"},
      {u"hard disks", "HDD_01_FN", "/vm/dos disk.img"},
      {u"Hard disks", "hdd_02_fn", std::nullopt},
      {u"Hard disks", "hdd_03_fn", std::nullopt},
      // The first line of a key counts, as 86Box and PCem find it.
      {u"Hard disks", "hdd_04_fn", "/vm/upper.img"},
      {u"Hard disks", "hdd_05_fn", ""},
      // Only the first section of a name is looked in.
      {u"Hard disks", "hdd_06_fn", std::nullopt},
      {u"", "hdd_01_fn", std::nullopt},
      {u"Machine", "model", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(text.Value(QStringView(c.section), c.key), c.value) << c.key;
  }
  const QList<ConfigText::Entry> entries = text.Entries(*text.Find(u"Hard disks"));
  ASSERT_EQ(entries.size(), 4);
  EXPECT_EQ(entries.at(0).line, 2);
  EXPECT_EQ(entries.at(1).key, "HDD_04_FN");
}

}  // namespace
}  // namespace bootdeck
