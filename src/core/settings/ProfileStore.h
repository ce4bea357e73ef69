#pragma once

#include <QString>
#include <cstdint>

#include "core/profile/PrivateProfile.h"
#include "core/settings/SettingsKeys.h"
#include "core/system/UserInterface.h"

namespace bootdeck {

// The only way to the settings file: keeps its name for the whole program and wraps the
// private-profile functions. Refuses to work, with a beep and a message, while no valid
// name is set; trims and cuts text values; reports success as a length or non-zero result.
class ProfileStore {
 public:
  ProfileStore(const PrivateProfile& profile, UserInterface& ui) : profile_(profile), ui_(ui) {}

  // Stores the name without its surrounding blanks, or empties it when the name is empty or
  // holds a tab or an inner blank.
  void SetProfileFile(const QString& name);
  QString ProfileFile() const { return fileName_; }

  int16_t ReadProfileInt(const QString& section, const QString& key, int16_t defaultValue);
  // Delivers the value cut at its first NUL, without surrounding blanks, at most maxLength
  // characters, and returns its length; 0 on refusal (value untouched).
  int16_t ReadProfileString(const QString& section, const QString& key, const QString& defaultValue,
                            QString& value, int16_t maxLength);
  // The same reads by a key's row: its name, default and maximum length.
  int16_t Read(const QString& section, const settings::NumberKey& key);
  int16_t Read(const QString& section, const settings::TextKey& key, QString& value);
  int16_t WriteProfileEntry(const QString& section, const QString& key, const QString& value);
  QString SystemDirectoryPath() const;

 private:
  bool Refused(const QString& message);

  const PrivateProfile& profile_;
  UserInterface& ui_;
  QString fileName_;
};

}  // namespace bootdeck
