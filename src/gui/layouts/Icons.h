#pragma once

#include <QIcon>
#include <QPixmap>

namespace bootdeck {

// The program's four 32 by 32, 16-colour icons, drawn by us and kept as XPM text.
QPixmap ApplicationIcon();
QPixmap FieldIcon();    // a hand pointing to the right: drag over a configuration field
QPixmap CommandIcon();  // a hand pressing a push-button: drag over a command button
QPixmap FileIcon();     // a hand holding a page of text: drag over a file target
// The directory list's two 16 by 16 folders, in the colours of the classic file manager.
QPixmap OpenFolderIcon();    // the current folder and the folders on its way
QPixmap ClosedFolderIcon();  // a subfolder of the current one

}  // namespace bootdeck
