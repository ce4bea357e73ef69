#include "gui/layouts/Icons.h"

// The pictures are XPM text, compiled in as they are.
#include "gui/layouts/icons/application.xpm"
#include "gui/layouts/icons/command.xpm"
#include "gui/layouts/icons/field.xpm"
#include "gui/layouts/icons/file.xpm"
#include "gui/layouts/icons/folder_closed.xpm"
#include "gui/layouts/icons/folder_open.xpm"

namespace bootdeck {

QPixmap ApplicationIcon() {
  return QPixmap(application_xpm);
}
QPixmap FieldIcon() {
  return QPixmap(field_xpm);
}
QPixmap CommandIcon() {
  return QPixmap(command_xpm);
}
QPixmap FileIcon() {
  return QPixmap(file_xpm);
}
QPixmap OpenFolderIcon() {
  return QPixmap(folder_open_xpm);
}
QPixmap ClosedFolderIcon() {
  return QPixmap(folder_closed_xpm);
}

}  // namespace bootdeck
