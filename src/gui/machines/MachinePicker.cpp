#include "gui/machines/MachinePicker.h"

#include <QAbstractEventDispatcher>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QWindow>
#include <algorithm>
#include <cstdlib>

#include "core/dos/Environment.h"
#include "core/dos/Machine.h"
#include "core/machines/MachineRegistry.h"
#include "core/machines/MachineSummary.h"
#include "gui/layouts/ClassicLook.h"
#include "gui/layouts/Icons.h"
#include "gui/layouts/LayoutBuilder.h"

namespace bootdeck {

namespace {

constexpr int kWidthTwips = 7200;
constexpr int kHeightTwips = 3840;
// Room on either side of a column's text.
constexpr int kColumnMarginPixels = 12;

enum Column { kNameColumn, kDriveColumn };

// Drive C as the row shows it: a path as it is, "not ready" in the user's language.
QString ShownDriveC(const MachineOffer& offer) {
  if (offer.driveC != kDriveCNotReady) return offer.driveC;
  return MachinePicker::tr("not ready");
}

QTreeWidgetItem* RowFor(const MachineOffer& offer) {
  const QString shown = ShownDriveC(offer);
  auto* row = new QTreeWidgetItem({offer.name, shown});
  // A screen reader tells the rows apart by both: the name, and whose drive C a path is.
  const QString driveC = MachinePicker::tr("Drive C: %1").arg(shown);
  row->setData(kNameColumn, Qt::AccessibleTextRole, offer.name);
  row->setData(kNameColumn, Qt::AccessibleDescriptionRole, driveC);
  row->setData(kDriveColumn, Qt::AccessibleTextRole, driveC);
  row->setData(kDriveColumn, Qt::AccessibleDescriptionRole, offer.name);
  // A long path is cut in its middle; its tip shows it whole.
  row->setToolTip(kDriveColumn, shown);
  return row;
}

}  // namespace

QList<MachineOffer> MachineOffers() {
  QList<MachineOffer> offers{
      {MachinePicker::tr("(default)"), QString(), DriveCDescription(Machine::DefaultDirectory())}};
  for (const RegisteredMachine& machine : RegisteredMachines()) {
    offers.append({machine.name, machine.directory, DriveCDescription(machine.directory)});
  }
  return offers;
}

MachinePicker::MachinePicker(QList<MachineOffer> offers, QWidget* parent)
    : QDialog(parent), offers_(std::move(offers)) {
  setObjectName(QStringLiteral("MachinePicker"));
  SetFixedWindow(this, kWidthTwips, kHeightTwips, tr("Bootdeck - Machines"),
                 QIcon(ApplicationIcon()), MinimizeButton::kNo);

  QLabel* caption = layout::AddLabel(this, QStringLiteral("machineLabel"), tr("&Machine to open:"),
                                     {120, 120, 3000, 255});
  list_ = layout::Add<QTreeWidget>(this, QStringLiteral("machineList"), {120, 405, 6960, 2760});
  layout::LabelControl(caption, list_);
  list_->setAccessibleName(tr("Machine to open"));
  list_->setColumnCount(2);
  list_->setHeaderLabels({tr("Name"), tr("Drive C")});
  list_->setRootIsDecorated(false);
  list_->setItemsExpandable(false);
  list_->setUniformRowHeights(true);
  list_->setAllColumnsShowFocus(true);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setTextElideMode(Qt::ElideMiddle);
  list_->header()->setSectionsMovable(false);
  list_->header()->setSectionsClickable(false);
  for (const MachineOffer& offer : offers_) list_->addTopLevelItem(RowFor(offer));

  open_ =
      layout::AddButton(this, QStringLiteral("openButton"), tr("&Open"), {4530, 3315, 1215, 375});
  QPushButton* cancel = layout::AddButton(this, QStringLiteral("cancelButton"), tr("&Cancel"),
                                          {5865, 3315, 1215, 375});
  open_->setDefault(true);
  layout::ChainTabOrder({list_, open_, cancel});
  connect(open_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  // Enter reaches the default button; a double-click opens the row it lands on.
  connect(list_, &QTreeWidget::itemDoubleClicked, this, [this] { open_->click(); });
  // As a classic list box, the list always has its one row selected: a Ctrl+click on it or a
  // click below the rows leaves it so, and Open always has a machine to open.
  connect(list_, &QTreeWidget::itemSelectionChanged, this, [this] {
    if (list_->selectedItems().isEmpty() && list_->currentItem() != nullptr) {
      list_->currentItem()->setSelected(true);
    }
  });
  ApplyClassicLook(this);

  // The names' column as wide as its widest text (at most half the list), the drive C the
  // rest; both at the font the look has just set.
  const QFontMetrics metrics = list_->fontMetrics();
  int nameWidth = list_->header()->fontMetrics().horizontalAdvance(list_->headerItem()->text(0));
  for (const MachineOffer& offer : offers_) {
    nameWidth = std::max(nameWidth, metrics.horizontalAdvance(offer.name));
  }
  list_->header()->setStretchLastSection(true);
  list_->setColumnWidth(kNameColumn,
                        std::min(nameWidth + 2 * kColumnMarginPixels, list_->width() / 2));
  if (!offers_.isEmpty()) list_->setCurrentItem(list_->topLevelItem(0));
  list_->setFocus();
}

const MachineOffer& MachinePicker::Chosen() const {
  const QList<QTreeWidgetItem*> selected = list_->selectedItems();
  const int row = selected.isEmpty() ? 0 : list_->indexOfTopLevelItem(selected.first());
  return offers_.at(std::max(row, 0));
}

std::optional<QString> MachineToOpen(const QString& given) {
  if (!given.isEmpty() || !environment::MachinePrefix().isEmpty()) return given;
  QList<MachineOffer> offers = MachineOffers();
  if (offers.size() == 1) return QString();  // nothing registered: the default machine, unasked
  MachinePicker picker(std::move(offers));
  // For the tests of the real program (and the start-up benchmark): end at once, as the main
  // window does, when the event loop first waits with the picker on screen.
  if (environment::QuitWhenIdle()) {
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                     &picker, [&picker] {
                       if (picker.windowHandle() != nullptr && picker.windowHandle()->isExposed()) {
                         std::_Exit(0);
                       }
                     });
  }
  if (picker.exec() != QDialog::Accepted) return std::nullopt;
  return picker.Chosen().directory;
}

}  // namespace bootdeck
