#include "setup/MsdosMenu.h"

namespace bootdeck {
bool BuildMsdosMenu(const QString&, const DefaultConfigSelection&, ProfileStore&, const Machine&,
                    UserInterface&) {
  return false;
}
}  // namespace bootdeck
