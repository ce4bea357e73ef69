#pragma once

#include <QListWidget>

#include "core/dos/DosFiles.h"

namespace bootdeck {

// The directory list: the folders of its path from the drive's root down (open-folder
// entries) and the path's subfolders below them. A double-click, or Enter, opens an entry.
class DirListBox : public QListWidget {
  Q_OBJECT
 public:
  DirListBox(const DosFiles& files, QWidget* parent = nullptr);

  // The current path, "C:\" for a root, otherwise "C:\DIR\SUB" without a trailing "\", the
  // names spelled as on the host.
  QString path() const;
  // Sets a DOS path (any case; a bare drive "D:" means that drive's root). Throws DosError
  // (76 missing, 75 unreadable, 68 unmapped, 71 not ready) and keeps the path as it was.
  // Emits pathChanged only when the path really changes; the entries are read again on every
  // call.
  void setPath(const QString& path);
  // Reads the entries of the current path again. Never throws: a folder that can no longer
  // be read shows no subfolders.
  void refresh();

  // The DOS path an entry opens.
  static QString entryPath(const QListWidgetItem* item);
  // The folder as setPath or refresh read it last: the file list shows the same listing
  // instead of reading the folder again.
  const DosFiles::ListedFolder& listedFolder() const { return listed_; }

 signals:
  void pathChanged(const QString& path);
  // The user opened a folder that cannot be read; the list stays where it was.
  void accessFailed(DosErrorNumber dosError, const QString& path, const QString& details);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void open(const QListWidgetItem* item);
  void showEntries(const QStringList& subfolders);

  const DosFiles& files_;
  QString path_;
  DosFiles::ListedFolder listed_;
};

}  // namespace bootdeck
