#include "gui/controls/DriveListBox.h"

#include "core/dos/DosError.h"
#include "core/dos/ListDirectory.h"

namespace bootdeck {

namespace {
QString EntryText(QChar letter) {
  return QString(letter.toLower()) + u':';
}
}  // namespace

DriveListBox::DriveListBox(const DosFiles& files, QWidget* parent)
    : QComboBox(parent), files_(files), letter_('C') {
  setAccessibleName(tr("Drives"));
  refresh();
  // Only a pick by the user arrives here; the program's own changes go through setDrive.
  connect(this, &QComboBox::activated, this, &DriveListBox::pick);
}

QString DriveListBox::drive() const {
  return EntryText(letter_);
}

void DriveListBox::setDrive(const QString& drive) {
  const QChar letter = drive.isEmpty() ? QChar() : drive[0].toUpper();
  if (!letter.isLetter() || letter.unicode() > 'Z') {
    throw DosError{DosErrorNumber::DeviceUnavailable};
  }
  // Throws 68 or 71 for the drive itself, or the error of its unreadable root.
  ResolveListDirectory(files_, QString(letter) + QStringLiteral(":\\"));
  if (findText(EntryText(letter)) < 0) refresh();
  const bool changed = letter != letter_;
  letter_ = letter;
  showCurrent();
  if (changed) emit driveChanged(this->drive());
}

void DriveListBox::refresh() {
  QStringList entries;
  for (const QChar letter : files_.machine().DriveLetters()) entries.append(EntryText(letter));
  // The current drive stays listed even when its entry is gone, so the list never shows a
  // drive other than the one it holds.
  if (!entries.contains(drive())) {
    entries.append(drive());
    entries.sort();
  }
  QStringList shown;
  for (int i = 0; i < count(); ++i) shown.append(itemText(i));
  if (entries != shown) {
    clear();
    addItems(entries);
  }
  showCurrent();
}

void DriveListBox::showPopup() {
  refresh();
  QComboBox::showPopup();
}

void DriveListBox::pick(int index) {
  const QChar before = letter_;
  try {
    setDrive(itemText(index));
  } catch (const DosError& error) {
    // Back to the drive the list holds; a failure after the change (in a handler of
    // driveChanged) leaves the new drive, which was readable.
    if (letter_ == before) showCurrent();
    emit accessFailed(error.number, itemText(index), error.HostDetails());
  }
}

void DriveListBox::showCurrent() {
  setCurrentIndex(findText(drive()));
}

}  // namespace bootdeck
