#include "layouts/Icons.h"

// The pictures are XPM text, compiled in as they are.
#include "layouts/icons/application.xpm"
#include "layouts/icons/command.xpm"
#include "layouts/icons/field.xpm"
#include "layouts/icons/file.xpm"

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
