#include "platform/DirListBox.h"

namespace bootdeck {
DirListBox::DirListBox(const DosFiles& files, QWidget* parent)
    : QListWidget(parent), files_(files), path_(QStringLiteral("C:\\")) {}
QString DirListBox::path() const { return path_; }
void DirListBox::setPath(const QString&) {}
void DirListBox::refresh() {}
}  // namespace bootdeck
