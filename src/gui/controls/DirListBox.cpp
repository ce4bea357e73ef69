#include "gui/controls/DirListBox.h"

#include <QKeyEvent>
#include <QStyle>
#include <QStyledItemDelegate>

#include "core/dos/DosError.h"
#include "core/dos/ListDirectory.h"

namespace bootdeck {

namespace {

constexpr int kPathRole = Qt::UserRole;
constexpr int kLevelRole = Qt::UserRole + 1;

// Indents each entry by its depth below the root, as a tree without the tree widget.
class IndentDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    QStyleOptionViewItem indented(option);
    indented.rect.adjust(Indent(option, index), 0, 0, 0);
    QStyledItemDelegate::paint(painter, indented, index);
  }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return QStyledItemDelegate::sizeHint(option, index) + QSize(Indent(option, index), 0);
  }

 private:
  static int Indent(const QStyleOptionViewItem& option, const QModelIndex& index) {
    return index.data(kLevelRole).toInt() * option.fontMetrics.horizontalAdvance(u'0') * 2;
  }
};

QStringList Visible(const QStringList& names) {
  QStringList visible;
  visible.reserve(names.size());
  for (const QString& name : names) {
    if (!name.startsWith(u'.')) visible.append(name);
  }
  return visible;
}

}  // namespace

DirListBox::DirListBox(const DosFiles& files, QWidget* parent)
    : QListWidget(parent), files_(files), path_(QStringLiteral("C:\\")) {
  setAccessibleName(tr("Directories"));
  setSelectionMode(QAbstractItemView::SingleSelection);
  setItemDelegate(new IndentDelegate(this));
  connect(this, &QListWidget::itemDoubleClicked, this, &DirListBox::open);
  refresh();
}

QString DirListBox::path() const {
  return path_;
}

void DirListBox::setPath(const QString& path) {
  DosFiles::ListedFolder folder = files_.ListFolder(path);
  const bool changed = folder.path != path_;
  path_ = folder.path;
  listed_ = std::move(folder);
  showEntries(listed_.listing.folders);
  if (changed) emit pathChanged(path_);
}

void DirListBox::refresh() {
  try {
    listed_ = files_.ListFolder(path_);
  } catch (const DosError&) {
    listed_ = {path_, {}};
  }
  showEntries(listed_.listing.folders);
}

QString DirListBox::entryPath(const QListWidgetItem* item) {
  return item != nullptr ? item->data(kPathRole).toString() : QString();
}

void DirListBox::keyPressEvent(QKeyEvent* event) {
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentItem()) {
    open(currentItem());
    event->accept();
    return;
  }
  QListWidget::keyPressEvent(event);
}

void DirListBox::open(const QListWidgetItem* item) {
  if (item == nullptr) return;
  // Runs inside a Qt event: the error must end here.
  try {
    setPath(entryPath(item));
  } catch (const DosError& error) {
    emit accessFailed(error.number, entryPath(item), error.HostDetails());
  }
}

void DirListBox::showEntries(const QStringList& subfolders) {
  const QIcon openIcon = style()->standardIcon(QStyle::SP_DirOpenIcon);
  const QIcon closedIcon = style()->standardIcon(QStyle::SP_DirClosedIcon);
  const QStringList components = ListDirectoryComponents(path_);

  auto add = [this](const QString& text, const QString& path, int level, const QIcon& icon) {
    auto* item = new QListWidgetItem(icon, text);
    item->setData(kPathRole, path);
    item->setData(kLevelRole, level);
    addItem(item);
    return item;
  };

  setUpdatesEnabled(false);
  clear();
  QString path = path_.left(3);
  // The root as DOS lists it, "c:\".
  QListWidgetItem* current = add(path.toLower(), path, 0, openIcon);
  for (int i = 0; i < components.size(); ++i) {
    path = ListDirectoryChild(path, components[i]);
    current = add(components[i], path, i + 1, openIcon);
  }
  const int level = static_cast<int>(components.size()) + 1;
  for (const QString& name : Visible(subfolders)) {
    add(name, ListDirectoryChild(path_, name), level, closedIcon);
  }
  setCurrentItem(current);
  setUpdatesEnabled(true);
}

}  // namespace bootdeck
