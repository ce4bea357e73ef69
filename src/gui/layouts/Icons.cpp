#include "gui/layouts/Icons.h"

// The pictures are XPM text, compiled in as they are.
#include "gui/layouts/icons/application.xpm"
#include "gui/layouts/icons/command.xpm"
#include "gui/layouts/icons/field.xpm"
#include "gui/layouts/icons/file.xpm"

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

}  // namespace bootdeck
