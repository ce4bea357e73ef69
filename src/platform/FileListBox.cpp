#include "platform/FileListBox.h"

#include <QMouseEvent>

namespace bootdeck {
FileListBox::FileListBox(const DosFiles& files, QWidget* parent)
    : QListWidget(parent), files_(files), path_(QStringLiteral("C:\\")) {}
QString FileListBox::path() const { return path_; }
void FileListBox::setPath(const QString&) {}
QString FileListBox::pattern() const { return pattern_.Text(); }
void FileListBox::setPattern(const QString&) {}
QString FileListBox::fileName() const { return QString(); }
void FileListBox::refresh() {}
void FileListBox::mousePressEvent(QMouseEvent* event) { QListWidget::mousePressEvent(event); }
}  // namespace bootdeck
