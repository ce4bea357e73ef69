#include <gtest/gtest.h>

#include <QImage>
#include <QSet>

#include "gui/layouts/Icons.h"

namespace bootdeck {
namespace {

TEST(Icons, FourDistinct32By32PicturesOfAtMost16Colours) {
  const QImage icons[] = {ApplicationIcon().toImage(), FieldIcon().toImage(),
                          CommandIcon().toImage(), FileIcon().toImage()};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const QImage& icon = icons[i];
    ASSERT_EQ(icon.size(), QSize(32, 32));
    QSet<QRgb> colours;
    for (int y = 0; y < 32; ++y) {
      for (int x = 0; x < 32; ++x) {
        if (qAlpha(icon.pixel(x, y)) != 0) colours.insert(icon.pixel(x, y));
      }
    }
    EXPECT_GE(colours.size(), 3);
    EXPECT_LE(colours.size(), 16);
    for (int j = 0; j < i; ++j) {
      EXPECT_NE(icon, icons[j]) << j;
    }
  }
}

}  // namespace
}  // namespace bootdeck
