#include "platform/FileListBox.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>

#include "platform/DosError.h"
#include "platform/ListDirectory.h"

namespace bootdeck {

FileListBox::FileListBox(const DosFiles& files, QWidget* parent)
    : QListWidget(parent), files_(files), path_(QStringLiteral("C:\\")) {
  setAccessibleName(QStringLiteral("Files"));
  setSelectionMode(QAbstractItemView::SingleSelection);
  connect(this, &QAbstractItemView::doubleClicked, this, &FileListBox::fileDoubleClicked);
  refresh();
}

QString FileListBox::path() const {
  return path_;
}

void FileListBox::setPath(const QString& path) {
  const QString resolved = ResolveListDirectory(files_, path);
  const QStringList names = listing(resolved);
  const QString selected = resolved == path_ ? fileName() : QString();
  path_ = resolved;
  showNames(names, selected);
}

QString FileListBox::pattern() const {
  return pattern_.Text();
}

void FileListBox::setPattern(const QString& patternList) {
  pattern_ = WildcardPattern(patternList);
  refresh();
}

QString FileListBox::fileName() const {
  const QList<QListWidgetItem*> selected = selectedItems();
  return selected.isEmpty() ? QString() : selected.first()->text();
}

void FileListBox::refresh() {
  const QString selected = fileName();
  QStringList names;
  try {
    names = listing(path_);
  } catch (const DosError&) {
  }
  showNames(names, selected);
}

void FileListBox::mousePressEvent(QMouseEvent* event) {
  QListWidget::mousePressEvent(event);
  // Events reach an item view through its viewport, in the viewport's coordinates.
  const QPoint viewportPos = event->position().toPoint();
  if (event->button() == Qt::LeftButton && itemAt(viewportPos) != nullptr &&
      !fileName().isEmpty()) {
    emit fileClicked();
  }
  emit mouseButtonDown(event->button(), viewport()->mapTo(this, viewportPos));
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

QStringList FileListBox::listing(const QString& directory) const {
  QStringList names;
  for (const QString& name : files_.Files(directory)) {
    if (!name.startsWith(u'.') && pattern_.Matches(name)) names.append(name);
  }
  // One sort of the whole list; names equal but for case keep a fixed order.
  std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
    const int folded = a.compare(b, Qt::CaseInsensitive);
    return folded != 0 ? folded < 0 : a < b;
  });
  return names;
}

void FileListBox::showNames(const QStringList& names, const QString& selected) {
  setUpdatesEnabled(false);
  clear();
  addItems(names);
  const qsizetype row = selected.isEmpty() ? -1 : names.indexOf(selected);
  if (row >= 0) setCurrentRow(static_cast<int>(row));
  setUpdatesEnabled(true);
}

}  // namespace bootdeck
