#pragma once

#include "core/dos/DosFiles.h"
#include "core/dos/Machine.h"
#include "core/interfaces/SystemServices.h"
#include "core/interfaces/UserInterface.h"
#include "core/profile/PrivateProfile.h"

namespace bootdeck {

// Every platform service the windows use, handed to them in one piece.
struct Platform {
  const Machine& machine;
  const DosFiles& files;
  const PrivateProfile& profile;
  UserInterface& ui;
  SystemServices& system;
};

}  // namespace bootdeck
