#pragma once

#include "platform/DosFiles.h"
#include "platform/Machine.h"
#include "platform/PrivateProfile.h"
#include "platform/SystemServices.h"
#include "platform/UserInterface.h"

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
