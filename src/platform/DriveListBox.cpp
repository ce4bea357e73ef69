#include "platform/DriveListBox.h"

namespace bootdeck {
DriveListBox::DriveListBox(const DosFiles& files, QWidget* parent)
    : QComboBox(parent), files_(files), letter_('C') {}
QString DriveListBox::drive() const { return QString(letter_.toLower()) + ':'; }
void DriveListBox::setDrive(const QString&) {}
}  // namespace bootdeck
