#pragma once

#include <QListWidget>

#include "core/dos/DosFiles.h"
#include "core/dos/WildcardPattern.h"

namespace bootdeck {

// The file list: the files of a directory whose names match the ";"-separated DOS wildcard
// patterns, case-insensitively, sorted; dot-files are hidden.
class FileListBox : public QListWidget {
  Q_OBJECT
 public:
  FileListBox(const DosFiles& files, QWidget* parent = nullptr);

  // "C:\" for a root, otherwise "C:\DIR\SUB", spelled as on the host.
  QString path() const;
  // Throws DosError like DirListBox::setPath and keeps path and entries as they were; lists
  // the directory anew. A new path leaves no file selected; the same path keeps the selection.
  void setPath(const QString& path);
  // As setPath, with the folder already listed (by the directory list).
  void showFolder(const DosFiles::ListedFolder& folder);
  QString pattern() const;
  // Lists the directory again with the new patterns, keeping the selected name when listed.
  void setPattern(const QString& patternList);
  // The selected file name as the host spells it, empty when none is selected.
  QString fileName() const;
  // Reads the directory again (unless no name in it changed since it was read), keeping the
  // selected name when it is still listed. Never throws: a directory that can no longer be
  // read lists nothing.
  void refresh();

 signals:
  // The user selected a file with the mouse (on the press, after the selection moved to it,
  // and as a held button moves it on) or moved the selection with the keyboard. Changes by
  // the program emit nothing.
  void fileClicked();
  // A double-click on a file, or Enter on the selected file.
  void fileDoubleClicked();
  // A mouse button went down on the list, after the selection followed it; pos is in the
  // list's own coordinates (not its viewport's).
  void mouseButtonDown(Qt::MouseButton button, const QPoint& pos);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // The matching names among those read from the directory last.
  QStringList matching() const;
  void showNames(const QStringList& names, const QString& selected);

  const DosFiles& files_;
  QString path_;
  WildcardPattern pattern_;
  DosFiles::ListedFolder listed_;  // path_ as last read
};

}  // namespace bootdeck
