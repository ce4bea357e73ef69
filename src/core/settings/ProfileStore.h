#pragma once

#include <QString>
#include <cstdint>

#include "core/profile/PrivateProfile.h"
#include "core/settings/SettingsKeys.h"

namespace bootdeck {

// Which kind of settings access a failure comes from: each is refused in its own words.
enum class SettingsAccess { kReadNumber, kReadText, kWrite };

// A settings access that did not succeed, as its caller reports it (ProfileMessages.h): the
// access, the section and the key. The store itself tells the user nothing, so that a
// command and the window report the same failure the same way.
struct SettingsFailure {
  SettingsAccess access = SettingsAccess::kReadText;
  QString section;
  QString key;
  // No valid file name was set: the file was not looked at.
  bool refused = false;
};

// A text value as read. Every reader takes a value that reads empty (a blank key, an absent
// one with an empty default) as not found; a refused read delivers nothing. failure names
// the read for the caller's message either way.
struct TextRead {
  QString value;
  SettingsFailure failure;

  bool found() const { return !value.isEmpty(); }
  explicit operator bool() const { return found(); }
};

// A number as read: the default while the key is absent, 0 for a text that is no number and
// when refused.
struct NumberRead {
  int16_t value = 0;
  SettingsFailure failure;
};

// One entry written, or not.
struct EntryWrite {
  bool written = false;
  SettingsFailure failure;

  explicit operator bool() const { return written; }
};

// The only way to the settings file: keeps its name for the whole program and wraps the
// private-profile functions. Refuses to work while no valid name is set; trims and cuts text
// values.
class ProfileStore {
 public:
  explicit ProfileStore(const PrivateProfile& profile) : profile_(profile) {}

  // Stores the name without its surrounding blanks, or empties it when the name is empty or
  // holds a tab or an inner blank.
  void SetProfileFile(const QString& name);
  QString ProfileFile() const { return fileName_; }

  // Reads by a key's row: its name, default and maximum length. A text is cut at its first
  // NUL, without surrounding blanks, at most the key's maximum length.
  NumberRead Read(const QString& section, const settings::NumberKey& key) const;
  TextRead Read(const QString& section, const settings::TextKey& key) const;
  EntryWrite Write(const QString& section, const QString& key, const QString& value);
  // Several keys of one section in one write of the file: all of them, or none. A failure
  // names the first entry that cannot be written as a line, else the first entry.
  EntryWrite Write(const QString& section, const QList<PrivateProfile::Entry>& entries);
  QString SystemDirectoryPath() const;
  // Reads that see the file as the first of them did, while the snapshot lives
  // (PrivateProfile::Snapshot).
  PrivateProfile::Snapshot HoldReads() const { return PrivateProfile::Snapshot(profile_); }

 private:
  bool Refuses() const;

  const PrivateProfile& profile_;
  QString fileName_;
};

}  // namespace bootdeck
