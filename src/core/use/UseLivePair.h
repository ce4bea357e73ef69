#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "core/interfaces/Platform.h"

namespace bootdeck {

// What a Use makes live, and what its history entry says about it.
struct UseRequest {
  QString autoexec;  // the Autoexec selection: a DOS path or a placeholder
  QString config;
  int16_t preset = 0;  // the preset shown, 0 for a manual selection
  QString label;
  bool confirm = true;  // the Confirm preference: ask before each overwrite
  // A file the new pair would load is missing: end with the list of them instead of asking
  // "Use anyway?" (the command's --strict).
  bool refuseMissingFiles = false;
  // On a Windows 9x machine: BootGUI= for MSDOS.SYS (the preset's BootGUI key), written with
  // the pair; nothing leaves MSDOS.SYS as it is.
  std::optional<bool> bootGui;
  // Where given, the name of the history entry the Use made (it stays empty when the Use
  // copied nothing).
  QString* entryName = nullptr;
};

// Whether a Use goes without the Config: a Config of (None) on a DOSBox machine, which boots
// no CONFIG.SYS (its memory keys are then left as they are). Elsewhere a Use needs both.
bool ConfigLeftOut(const Platform& platform, const QString& config);

// True when both selections name files that exist and are not empty. Tells the user
// otherwise, as Use does: the placeholder message, a not-located message for each missing
// file, nothing for an empty one.
bool SelectionUsable(const Platform& platform, const QString& autoexec, const QString& config);

// The Use command up to its copies: the selections checked, the files the new pair would
// load looked for (one question lists the missing ones), the live pair kept in the history,
// an Overwrite question for each file when confirm is on (its details show the changes), and
// both copies, all or nothing: when the second fails the first is put back. Holds the
// machine's lock throughout. True when the command goes on to its restart or Exit Win (also
// when the user declined an overwrite), false when it ended early.
bool UseLivePair(const Platform& platform, const UseRequest& request);

}  // namespace bootdeck
