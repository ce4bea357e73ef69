#pragma once

#include <QListWidget>

#include "platform/DosFiles.h"
#include "platform/WildcardPattern.h"

namespace bootdeck {

// The file list: the files of a directory whose names match the ";"-separated DOS wildcard
// patterns, case-insensitively, sorted; dot-files are hidden.
class FileListBox : public QListWidget {
  Q_OBJECT
 public:
  FileListBox(const DosFiles& files, QWidget* parent = nullptr);

  QString path() const;
  // Throws DosError like DirListBox::setPath; lists the directory anew.
  void setPath(const QString& path);
  QString pattern() const;
  void setPattern(const QString& patternList);
  // The selected file name as the host spells it, empty when none is selected.
  QString fileName() const;
  // Reads the directory again, keeping the selected name when it is still listed.
  void refresh();

 signals:
  // The user clicked a file (after the selection moved to it).
  void fileClicked();
  void fileDoubleClicked();
  // A mouse button went down on the list; pos is in the list's own coordinates.
  void mouseButtonDown(Qt::MouseButton button, const QPoint& pos);

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  const DosFiles& files_;
  QString path_;
  WildcardPattern pattern_;
};

}  // namespace bootdeck
