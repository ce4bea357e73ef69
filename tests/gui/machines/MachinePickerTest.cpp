#include "gui/machines/MachinePicker.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <optional>

#include "gui/layouts/ClassicLook.h"
#include "gui/layouts/LayoutTable.h"
#include "gui/layouts/ThreeDControls.h"
#include "support/CaseNames.h"
#include "support/ScopedEnvironment.h"

namespace bootdeck {
namespace {

using ::bootdeck::testing::PrintTo;
using ::bootdeck::testing::ScopedEnvironment;

const QList<MachineOffer> kOffers = {
    {kDefaultMachineName, QString(), "/home/me/.local/share/bootdeck/drive_c"},
    {"486dx", "/m/486dx", "/vm/486/disk.img"},
    {"dosbox", "/m/dosbox", "/games/dos"},
    {"pentium", "/m/pentium", "not ready"},
};

struct Picker {
  Picker() {
    list = dialog.findChild<QTreeWidget*>("machineList");
    open = dialog.findChild<QPushButton*>("openButton");
    cancel = dialog.findChild<QPushButton*>("cancelButton");
  }
  QPoint RowCentre(int row) const { return list->visualItemRect(list->topLevelItem(row)).center(); }
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
  }

  MachinePicker dialog{kOffers};
  QTreeWidget* list = nullptr;
  QPushButton* open = nullptr;
  QPushButton* cancel = nullptr;
};

// What the user does in the picker, and the machine that opens then (nothing: the picker was
// cancelled and the program ends).
struct DrivingCase {
  const char* name;
  std::function<void(Picker&)> act;
  std::optional<QString> opened;
};

class Driving : public ::testing::TestWithParam<DrivingCase> {};

TEST_P(Driving, OpensTheRowTheUserChoseOrNothing) {
  Picker picker;
  ASSERT_NE(picker.list, nullptr);
  ASSERT_NE(picker.open, nullptr);
  ASSERT_NE(picker.cancel, nullptr);
  ASSERT_NO_FATAL_FAILURE(testing::ShowAndActivate(&picker.dialog));
  ASSERT_EQ(QApplication::focusWidget(), picker.list);
  GetParam().act(picker);
  // An access key clicks its button a moment later.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !picker.dialog.isVisible(); }));
  const std::optional<QString>& opened = GetParam().opened;
  EXPECT_EQ(picker.dialog.result(), opened ? QDialog::Accepted : QDialog::Rejected);
  if (opened) {
    EXPECT_EQ(picker.dialog.Chosen().name, *opened);
  }
}

INSTANTIATE_TEST_SUITE_P(
    MachinePicker, Driving,
    ::testing::Values(
        DrivingCase{"EnterOpensTheDefaultMachine", [](Picker& p) { p.Key(Qt::Key_Return); },
                    kDefaultMachineName},
        DrivingCase{"KeypadEnterOpensToo", [](Picker& p) { p.Key(Qt::Key_Enter); },
                    kDefaultMachineName},
        DrivingCase{"ArrowsThenEnter",
                    [](Picker& p) {
                      p.Key(Qt::Key_Down);
                      p.Key(Qt::Key_Down);
                      p.Key(Qt::Key_Down);
                      p.Key(Qt::Key_Up);
                      p.Key(Qt::Key_Return);
                    },
                    "dosbox"},
        DrivingCase{"EndThenEnter",
                    [](Picker& p) {
                      p.Key(Qt::Key_End);
                      p.Key(Qt::Key_Return);
                    },
                    "pentium"},
        DrivingCase{"AltOOpensTheSelectedRow",
                    [](Picker& p) {
                      p.Key(Qt::Key_Down);
                      p.Key(Qt::Key_O, Qt::AltModifier);
                    },
                    "486dx"},
        DrivingCase{"DoubleClickOpensTheRowItLandsOn",
                    [](Picker& p) {
                      QWidget* viewport = p.list->viewport();
                      QTest::mouseClick(viewport, Qt::LeftButton, {}, p.RowCentre(2));
                      QTest::mouseDClick(viewport, Qt::LeftButton, {}, p.RowCentre(2));
                      QTest::mouseRelease(viewport, Qt::LeftButton, {}, p.RowCentre(2));
                    },
                    "dosbox"},
        DrivingCase{"ClickARowThenOpen",
                    [](Picker& p) {
                      QTest::mouseClick(p.list->viewport(), Qt::LeftButton, {}, p.RowCentre(3));
                      QTest::mouseClick(p.open, Qt::LeftButton);
                    },
                    "pentium"},
        DrivingCase{"EscEndsIt",
                    [](Picker& p) {
                      p.Key(Qt::Key_Down);
                      p.Key(Qt::Key_Escape);
                    },
                    std::nullopt},
        DrivingCase{"AltCEndsIt", [](Picker& p) { p.Key(Qt::Key_C, Qt::AltModifier); },
                    std::nullopt},
        DrivingCase{"CancelEndsIt",
                    [](Picker& p) {
                      p.Key(Qt::Key_Down);
                      QTest::mouseClick(p.cancel, Qt::LeftButton);
                    },
                    std::nullopt},
        // Enter presses the button that has the focus, as in every dialog.
        DrivingCase{"EnterOnTheFocusedCancel",
                    [](Picker& p) {
                      p.Key(Qt::Key_Tab);
                      p.Key(Qt::Key_Tab);
                      p.Key(Qt::Key_Return);
                    },
                    std::nullopt},
        DrivingCase{"TheCloseBoxEndsIt", [](Picker& p) { p.dialog.close(); }, std::nullopt}),
    ::bootdeck::testing::CaseName());

// A classic list box keeps its one row selected, so Open always has a machine to open; a
// double-click below the rows opens none.
TEST(MachinePicker, TheSelectionStaysOnARow) {
  Picker picker;
  ASSERT_NO_FATAL_FAILURE(testing::ShowAndActivate(&picker.dialog));
  QWidget* viewport = picker.list->viewport();
  picker.Key(Qt::Key_Down);
  QTest::mouseClick(viewport, Qt::LeftButton, Qt::ControlModifier, picker.RowCentre(1));
  EXPECT_EQ(picker.list->selectedItems(), QList{picker.list->topLevelItem(1)});
  const QPoint below = picker.RowCentre(3) + QPoint(0, 40);
  ASSERT_EQ(picker.list->itemAt(below), nullptr);
  QTest::mouseClick(viewport, Qt::LeftButton, {}, below);
  QTest::mouseDClick(viewport, Qt::LeftButton, {}, below);
  QTest::mouseRelease(viewport, Qt::LeftButton, {}, below);
  EXPECT_TRUE(picker.dialog.isVisible());
  EXPECT_EQ(picker.list->selectedItems(), QList{picker.list->topLevelItem(1)});
  EXPECT_TRUE(picker.open->isEnabled());
  picker.Key(Qt::Key_Return);
  EXPECT_FALSE(picker.dialog.isVisible());
  EXPECT_EQ(picker.dialog.Chosen().name, "486dx");
}

TEST(MachinePicker, ShowsEveryOfferInOrderWithItsDriveC) {
  Picker picker;
  EXPECT_EQ(picker.dialog.windowTitle(), "Bootdeck - Machines");
  EXPECT_EQ(picker.dialog.minimumSize(), picker.dialog.maximumSize());
  EXPECT_EQ(picker.dialog.palette().color(QPalette::Window), kLightGrey);
  EXPECT_TRUE(picker.open->isDefault());
  EXPECT_EQ(picker.list->headerItem()->text(0), "Name");
  EXPECT_EQ(picker.list->headerItem()->text(1), "Drive C");
  ASSERT_EQ(picker.list->topLevelItemCount(), kOffers.size());
  for (int row = 0; row < kOffers.size(); ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(picker.list->topLevelItem(row)->text(0), kOffers[row].name);
    EXPECT_EQ(picker.list->topLevelItem(row)->text(1), kOffers[row].driveC);
  }
  EXPECT_EQ(picker.list->selectedItems(), QList{picker.list->topLevelItem(0)});
}

// Tab goes round the list and the two buttons; Alt+M, the caption's key, comes back to the
// list.
TEST(MachinePicker, TabAndTheCaptionsKeyMoveTheFocus) {
  Picker picker;
  ASSERT_NO_FATAL_FAILURE(testing::ShowAndActivate(&picker.dialog));
  EXPECT_EQ(testing::TabRound(picker.list, 3), "machineList openButton cancelButton machineList");
  picker.cancel->setFocus();
  picker.Key(Qt::Key_M, Qt::AltModifier);
  EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == picker.list; }));
  EXPECT_TRUE(picker.dialog.isVisible());
}

// A screen reader tells each row by its name and its drive C, the list by its caption, and
// no two controls share an access key.
TEST(MachinePicker, AScreenReaderTellsTheRowsApart) {
  Picker picker;
  picker.dialog.show();
  QAccessibleInterface* list = QAccessible::queryAccessibleInterface(picker.list);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->text(QAccessible::Name), "Machine to open");
  QSet<QString> heard;
  int cells = 0;
  for (int i = 0; i < list->childCount(); ++i) {
    QAccessibleInterface* cell = list->child(i);
    // The header's cells come first; the rows' are tree items.
    if (cell == nullptr || cell->role() != QAccessible::TreeItem) continue;
    ++cells;
    const QString told =
        cell->text(QAccessible::Name) + " / " + cell->text(QAccessible::Description);
    EXPECT_FALSE(heard.contains(told)) << told.toStdString();
    heard.insert(told);
  }
  EXPECT_EQ(cells, 2 * kOffers.size());
  EXPECT_TRUE(heard.contains("486dx / Drive C: /vm/486/disk.img"));
  EXPECT_TRUE(heard.contains("Drive C: not ready / pentium"));
  EXPECT_EQ(QAccessible::queryAccessibleInterface(picker.open)->text(QAccessible::Name), "Open");
  EXPECT_EQ(QAccessible::queryAccessibleInterface(picker.cancel)->text(QAccessible::Name),
            "Cancel");

  QSet<QChar> keys;
  for (const QString& caption : {picker.dialog.findChild<QLabel*>("machineLabel")->text(),
                                 picker.open->text(), picker.cancel->text()}) {
    const qsizetype marker = caption.indexOf(u'&');
    ASSERT_GE(marker, 0) << caption.toStdString();
    const QChar key = caption.at(marker + 1).toLower();
    EXPECT_FALSE(keys.contains(key)) << caption.toStdString();
    keys.insert(key);
  }
}

// The longest name a machine may have fits its column; the headers fit theirs.
TEST(MachinePicker, TheColumnsFitTheirTexts) {
  const QString longest = "abcdefghijklmnopqrstuvwxyzABCDEF";
  MachinePicker dialog({{kDefaultMachineName, QString(), "/x"}, {longest, "/m", "/y"}});
  auto* list = dialog.findChild<QTreeWidget*>("machineList");
  ASSERT_NE(list, nullptr);
  EXPECT_GE(list->columnWidth(0), list->fontMetrics().horizontalAdvance(longest));
  for (int column = 0; column < 2; ++column) {
    EXPECT_GE(list->header()->sectionSize(column),
              list->header()->fontMetrics().horizontalAdvance(list->headerItem()->text(column)));
  }
}

// A machine folder of registered machines in a temporary data home, and no prefix.
class Registered : public ::testing::Test {
 protected:
  void Register(const QString& name, const QString& driveC) {
    const QString devices = data_.path() + "/bootdeck/machines/" + name + "/dosdevices";
    ASSERT_TRUE(QDir().mkpath(devices));
    ASSERT_TRUE(QDir().mkpath(driveC));
    ASSERT_TRUE(QFile::link(driveC, devices + "/c:"));
  }
  QString Data() const { return data_.path(); }

  QTemporaryDir data_;
  ScopedEnvironment xdg_{"XDG_DATA_HOME", data_.path().toLocal8Bit()};
  ScopedEnvironment prefix_{"BOOTDECK_PREFIX", std::nullopt};
};

TEST_F(Registered, TheDefaultMachineComesFirstThenTheNames) {
  ASSERT_NO_FATAL_FAILURE(Register("pcem", Data() + "/pcem_c"));
  ASSERT_NO_FATAL_FAILURE(Register("86box", Data() + "/86box_c"));
  const QList<MachineOffer> offers = MachineOffers();
  ASSERT_EQ(offers.size(), 3);
  EXPECT_EQ(offers[0].name, "(default)");
  EXPECT_EQ(offers[0].directory, "");
  EXPECT_EQ(offers[0].driveC, "not ready");  // never opened yet
  EXPECT_EQ(offers[1].name, "86box");
  EXPECT_EQ(offers[1].directory, Data() + "/bootdeck/machines/86box");
  EXPECT_EQ(offers[1].driveC, Data() + "/86box_c");
  EXPECT_EQ(offers[2].name, "pcem");
  EXPECT_EQ(offers[2].driveC, Data() + "/pcem_c");
}

// The picker that MachineToOpen shows, driven from inside its own loop; whether one was
// shown at all.
struct Answer {
  std::function<void(MachinePicker&)> act;
  bool shown = false;
};

std::optional<QString> MachineToOpenAnswering(const QString& given, Answer& answer) {
  QTimer timer;
  timer.setInterval(10);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    for (QWidget* window : QApplication::topLevelWidgets()) {
      auto* picker = qobject_cast<MachinePicker*>(window);
      if (picker == nullptr || !picker->isVisible()) continue;
      answer.shown = true;
      answer.act(*picker);
    }
  });
  timer.start();
  return MachineToOpen(given);
}

TEST_F(Registered, ThePickedMachineOpensAndCancelOpensNone) {
  ASSERT_NO_FATAL_FAILURE(Register("486", Data() + "/c486"));
  ASSERT_NO_FATAL_FAILURE(Register("dosbox", Data() + "/cdosbox"));
  const struct {
    const char* what;
    std::function<void(MachinePicker&)> act;
    std::optional<QString> opened;
  } cases[] = {
      {"Enter", [](MachinePicker& p) { QTest::keyClick(&p, Qt::Key_Return); }, QString()},
      {"End, Enter",
       [](MachinePicker& p) {
         auto* list = p.findChild<QTreeWidget*>("machineList");
         QTest::keyClick(list, Qt::Key_End);
         QTest::keyClick(list, Qt::Key_Return);
       },
       Data() + "/bootdeck/machines/dosbox"},
      {"Esc", [](MachinePicker& p) { QTest::keyClick(&p, Qt::Key_Escape); }, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Answer answer{c.act};
    EXPECT_EQ(MachineToOpenAnswering(QString(), answer), c.opened);
    EXPECT_TRUE(answer.shown);
  }
}

TEST_F(Registered, NoPickerWhenAMachineIsGivenOrNoneIsRegistered) {
  Answer answer{[](MachinePicker& p) { p.reject(); }};
  // Nothing registered: the default machine, as always.
  EXPECT_EQ(MachineToOpenAnswering(QString(), answer), QString());
  ASSERT_NO_FATAL_FAILURE(Register("486", Data() + "/c486"));
  EXPECT_EQ(MachineToOpenAnswering("/some/machine", answer), "/some/machine");
  prefix_.Set(QFile::encodeName(Data() + "/prefix"));
  EXPECT_EQ(MachineToOpenAnswering(QString(), answer), QString());
  EXPECT_FALSE(answer.shown);
}

}  // namespace
}  // namespace bootdeck
