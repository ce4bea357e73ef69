#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include "gui/layouts/AboutDialog.h"
#include "gui/layouts/ClassicLook.h"
#include "gui/layouts/LayoutTable.h"

namespace bootdeck {
namespace {

class AboutDialogTest : public ::testing::Test {
 protected:
  AboutDialogTest() {
    owner.setFixedSize(618, 444);
    text = about->findChild<QLineEdit*>(QStringLiteral("Text1"));
    ok = about->findChild<QPushButton*>(QStringLiteral("okButton"));
  }

  QWidget owner;
  AboutDialog* about = new AboutDialog(&owner);
  QLineEdit* text = nullptr;
  QPushButton* ok = nullptr;
};

TEST_F(AboutDialogTest, ShowsTheNameAndVersionOnAFixedGreyDialog) {
  EXPECT_EQ(about->objectName(), "About");
  EXPECT_EQ(about->windowTitle(), "About Bootdeck");
  EXPECT_EQ(about->size(), QSize(402, 262));
  EXPECT_EQ(about->minimumSize(), about->maximumSize());
  EXPECT_FALSE(about->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(about->palette().color(QPalette::Window), kLightGrey);

  ASSERT_NE(text, nullptr);
  EXPECT_EQ(TwipsGeometry(text), QRect(1320, 120, 3495, 255));
  EXPECT_EQ(text->text(), "Bootdeck v3.0");
  EXPECT_FALSE(text->hasFrame());
  EXPECT_FALSE(text->isEnabled());
  EXPECT_EQ(text->focusPolicy(), Qt::NoFocus);
  EXPECT_EQ(text->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  EXPECT_EQ(text->palette().color(QPalette::Disabled, QPalette::Base), kLightGrey);

  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(TwipsGeometry(ok), QRect(120, 3480, 1215, 375));
  EXPECT_EQ(ok->text(), "&Ok");
}

// Centred on the owner's outer frame each time it opens, also where that puts part of the
// dialog off the screen.
TEST_F(AboutDialogTest, OpensCentredOnTheOwner) {
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  const QPoint places[] = {
      {200, 150},
      {-250, -180},
      {screen.right() - 150, screen.bottom() - 100},
      {screen.right() - 650, 30},
  };
  owner.show();
  for (const QPoint& place : places) {
    SCOPED_TRACE(::testing::Message() << place.x() << "," << place.y());
    owner.move(place);
    about->show();
    const QRect outer = owner.frameGeometry();
    const QRect dialog = about->frameGeometry();
    EXPECT_EQ(dialog.left(), outer.left() + outer.width() / 2 - dialog.width() / 2);
    EXPECT_EQ(dialog.top(), outer.top() + outer.height() / 2 - dialog.height() / 2);
    about->hide();
  }
}

TEST_F(AboutDialogTest, AltOClosesIt) {
  ASSERT_NO_FATAL_FAILURE(testing::ShowAndActivate(about));
  QTest::keyClick(about, Qt::Key_O, Qt::AltModifier);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !about->isVisible(); }));
  EXPECT_EQ(about->result(), QDialog::Accepted);
}

}  // namespace
}  // namespace bootdeck
