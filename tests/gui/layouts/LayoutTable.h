#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include "gui/layouts/ThreeDControls.h"
#include "gui/layouts/Twips.h"

namespace bootdeck::testing {

// One row of a window's layout table: the control, its kind (a class it must be), its
// container, its geometry in twips, its caption and whether it is shown as created.
struct LayoutRow {
  const char* name;
  const char* kind;
  const char* parent;
  int left;
  int top;
  int width;
  int height;
  const char* caption;
  bool visible;
};

inline QString CaptionOf(const QWidget* w) {
  if (auto* panel = qobject_cast<const Panel3D*>(w)) return panel->caption();
  if (auto* button = qobject_cast<const QAbstractButton*>(w)) return button->text();
  if (auto* frame = qobject_cast<const QGroupBox*>(w)) return frame->title();
  if (auto* label = qobject_cast<const QLabel*>(w)) return label->text();
  if (auto* edit = qobject_cast<const QLineEdit*>(w)) return edit->text();
  return {};
}

inline void ExpectLayout(QWidget* window, const LayoutRow& row) {
  SCOPED_TRACE(row.name);
  auto* w = window->findChild<QWidget*>(QString::fromLatin1(row.name));
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->inherits(row.kind)) << w->metaObject()->className();
  if (QByteArray(row.kind) == "QLabel") {
    EXPECT_FALSE(w->inherits("bootdeck::Panel3D"));
  }
  ASSERT_NE(w->parentWidget(), nullptr);
  EXPECT_EQ(w->parentWidget()->objectName(), QString::fromLatin1(row.parent));
  EXPECT_EQ(TwipsGeometry(w), QRect(row.left, row.top, row.width, row.height));
  EXPECT_EQ(CaptionOf(w), QString::fromLatin1(row.caption));
  EXPECT_EQ(w->isVisibleTo(window), row.visible);
  // Nothing sticks out of its container.
  EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry())) << row.parent;
}

inline void ShowAndActivate(QWidget* window) {
  window->show();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
}

// Names joined by blanks, so that a failure shows them readably.
inline std::string Joined(const QStringList& names) {
  return names.join(' ').toStdString();
}

// The controls that the Tab key visits from first on, by name: count steps and one more, so
// that the wrap-around is seen too.
inline std::string TabRound(QWidget* first, qsizetype count) {
  first->setFocus(Qt::TabFocusReason);
  QStringList visited;
  for (qsizetype i = 0; i <= count; ++i) {
    QWidget* focus = QApplication::focusWidget();
    visited << (focus != nullptr ? focus->objectName() : QStringLiteral("(none)"));
    if (focus == nullptr) break;
    QTest::keyClick(focus, Qt::Key_Tab);
  }
  return Joined(visited);
}

}  // namespace bootdeck::testing
