#include "layouts/SetupDialogLayout.h"

namespace bootdeck {
SetupDialogControls BuildSetupDialogLayout(QWidget*) { return {}; }
}  // namespace bootdeck
