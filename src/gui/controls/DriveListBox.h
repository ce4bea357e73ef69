#pragma once

#include <QComboBox>

#include "core/dos/DosFiles.h"

namespace bootdeck {

// The drive list: a drop-down of the machine's mapped drives ("c:" and so on).
class DriveListBox : public QComboBox {
  Q_OBJECT
 public:
  DriveListBox(const DosFiles& files, QWidget* parent = nullptr);

  // The current drive as "c:" (lower-case letter and colon).
  QString drive() const;
  // Takes the first character of the text as the drive letter. Throws DosError 68 for an
  // unmapped drive and 71 for one that is not ready, leaving the drive as it was. Emits
  // driveChanged only when the drive really changes.
  void setDrive(const QString& drive);
  // Reads the machine's drive map again (drives mapped or removed since).
  void refresh();

  void showPopup() override;

 signals:
  void driveChanged(const QString& drive);
  // The user picked a drive that cannot be read; the list went back to the previous one.
  void accessFailed(DosErrorNumber dosError, const QString& drive, const QString& details);

 private:
  void pick(int index);
  void showCurrent();

  const DosFiles& files_;
  QChar letter_;
};

}  // namespace bootdeck
