#include "gui/controls/FileListBox.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>

#include "core/dos/DosError.h"
#include "core/dos/ListDirectory.h"
#include "gui/controls/FileNameDelegate.h"

namespace bootdeck {

FileListBox::FileListBox(const DosFiles& files, QWidget* parent)
    : QListWidget(parent), files_(files), path_(QStringLiteral("C:\\")) {
  setItemDelegate(new FileNameDelegate(this));
  setAccessibleName(tr("Files"));
  setSelectionMode(QAbstractItemView::SingleSelection);
  connect(this, &QAbstractItemView::doubleClicked, this, &FileListBox::fileDoubleClicked);
  refresh();
}

QString FileListBox::path() const {
  return path_;
}

void FileListBox::setPath(const QString& path) {
  showFolder(files_.ListFolder(path));
}

void FileListBox::showFolder(const DosFiles::ListedFolder& folder) {
  const QString selected = folder.path == path_ ? fileName() : QString();
  path_ = folder.path;
  listed_ = folder;
  showNames(matching(), selected);
}

QString FileListBox::pattern() const {
  return pattern_.Text();
}

// A new pattern needs no new look at the disk: it picks among the names already read.
void FileListBox::setPattern(const QString& patternList) {
  pattern_ = WildcardPattern(patternList);
  showNames(matching(), fileName());
}

QString FileListBox::fileName() const {
  const QList<QListWidgetItem*> selected = selectedItems();
  return selected.isEmpty() ? QString() : selected.first()->text();
}

void FileListBox::refresh() {
  const QString selected = fileName();
  // A folder in which no name changed since it was read keeps its listing.
  if (files_.StillHolds(listed_)) return;
  try {
    listed_ = files_.ListFolder(path_);
  } catch (const DosError&) {
    listed_ = {path_, {}};
  }
  showNames(matching(), selected);
}

void FileListBox::mousePressEvent(QMouseEvent* event) {
  QListWidget::mousePressEvent(event);
  // Events reach an item view through its viewport, in the viewport's coordinates.
  const QPoint viewportPos = event->position().toPoint();
  // Every button moves the selection here, so every button clicks: the status and the
  // selection of Manual follow the file that a press of any button picked and drags.
  if (itemAt(viewportPos) != nullptr && !fileName().isEmpty()) emit fileClicked();
  emit mouseButtonDown(event->button(), viewport()->mapTo(this, viewportPos));
}

// A held button drags the selection along, from file to file.
void FileListBox::mouseMoveEvent(QMouseEvent* event) {
  const QString before = fileName();
  QListWidget::mouseMoveEvent(event);
  const QString after = fileName();
  if (after != before && !after.isEmpty()) emit fileClicked();
}

void FileListBox::keyPressEvent(QKeyEvent* event) {
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !fileName().isEmpty()) {
    event->accept();
    emit fileDoubleClicked();
    return;
  }
  const QString before = fileName();
  QListWidget::keyPressEvent(event);
  const QString after = fileName();
  if (after != before && !after.isEmpty()) emit fileClicked();
}

QStringList FileListBox::matching() const {
  QStringList names;
  names.reserve(listed_.listing.files.size());
  for (const QString& name : listed_.listing.files) {
    if (!name.startsWith(u'.') && pattern_.Matches(name)) names.append(name);
  }
  return names;  // in the order DosFiles::Files gives: sorted without regard to case
}

void FileListBox::showNames(const QStringList& names, const QString& selected) {
  // The same names again (a refresh on activation, say): the items stay as they are, which
  // spares sizing thousands of them anew.
  bool same = count() == names.size();
  for (int row = 0; same && row < count(); ++row) same = item(row)->text() == names.at(row);
  if (same) {
    const qsizetype kept = selected.isEmpty() ? -1 : names.indexOf(selected);
    if (kept >= 0) {
      setCurrentRow(static_cast<int>(kept));
    } else {
      clearSelection();
    }
    return;
  }
  setUpdatesEnabled(false);
  clear();
  addItems(names);
  const qsizetype row = selected.isEmpty() ? -1 : names.indexOf(selected);
  if (row >= 0) setCurrentRow(static_cast<int>(row));
  setUpdatesEnabled(true);
}

}  // namespace bootdeck
