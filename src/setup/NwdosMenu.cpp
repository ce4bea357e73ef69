#include "setup/NwdosMenu.h"

namespace bootdeck {
bool BuildNwdosMenu(const QString&, const DefaultConfigSelection&, ProfileStore&, const Machine&,
                    UserInterface&) {
  return false;
}
}  // namespace bootdeck
