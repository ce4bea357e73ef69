#include "layouts/Icons.h"

namespace bootdeck {
QPixmap ApplicationIcon() { return QPixmap(32, 32); }
QPixmap FieldIcon() { return QPixmap(32, 32); }
QPixmap CommandIcon() { return QPixmap(32, 32); }
QPixmap FileIcon() { return QPixmap(32, 32); }
}  // namespace bootdeck
