#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <optional>

class QPushButton;
class QTreeWidget;

namespace bootdeck {

// A machine the picker offers.
struct MachineOffer {
  // "(default)" for the default machine, else the registered name.
  QString name;
  // What --machine NAME opens; empty for the default machine.
  QString directory;
  // Where its drive C leads, or kDriveCNotReady (DriveCDescription), which the list shows
  // translated.
  QString driveC;
};

// The name the default machine is listed under (in English; the list shows it translated).
inline const QString kDefaultMachineName = QStringLiteral("(default)");

// The default machine first, then the registered ones in the order of their names.
QList<MachineOffer> MachineOffers();

// "Bootdeck - Machines": which machine the window opens, as a list of the offers with their
// drive C, and Open (the default button) and Cancel. A double-click or Enter on a row opens
// it; Esc, Cancel and the close box reject the dialog.
class MachinePicker : public QDialog {
  Q_OBJECT
 public:
  // offers: at least one, the default machine's first.
  explicit MachinePicker(QList<MachineOffer> offers, QWidget* parent = nullptr);

  // The offer of the selected row (the first one before the list has any).
  const MachineOffer& Chosen() const;

 private:
  QList<MachineOffer> offers_;
  QTreeWidget* list_ = nullptr;
  QPushButton* open_ = nullptr;
};

// The machine directory the window opens: the one given on the command line; else, while
// machines are registered and BOOTDECK_PREFIX is not set, the one the user picks (empty for
// the default machine), or nothing when the user cancels; else empty, the default machine.
std::optional<QString> MachineToOpen(const QString& given);

}  // namespace bootdeck
