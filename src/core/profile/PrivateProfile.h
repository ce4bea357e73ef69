#pragma once

#include <QList>
#include <QString>
#include <optional>
#include <utility>

#include "core/dos/Machine.h"

namespace bootdeck {

// The private-profile (INI file) functions with the observable behaviour of Windows' own:
// sections and keys case-insensitive, blanks around names and values ignored, one pair of
// surrounding quotes removed from a value, ";" comment lines, a file name without a
// directory placed in the Windows directory. A write keeps every other byte of the file,
// adds a new key at the end of its section and a new section at the end of the file, ends
// new lines with CR LF and replaces the file atomically. No cache: each call reads the file,
// but while a Snapshot is held.
class PrivateProfile {
 public:
  explicit PrivateProfile(const Machine& machine) : machine_(machine) {}
  PrivateProfile(const PrivateProfile&) = delete;
  PrivateProfile& operator=(const PrivateProfile&) = delete;

  // While one lives, the reads of a file see it as the first of them read it (missing, when it
  // was), and a write through this profile as it wrote it: for a run of many reads that
  // belong together (a menu reads ten presets, each three keys), one read of the file instead
  // of thirty, and values that were all in the file at one moment. One file is held, the
  // last one read; reads on one thread only.
  class Snapshot {
   public:
    explicit Snapshot(const PrivateProfile& profile);
    ~Snapshot();
    Snapshot(const Snapshot&) = delete;
    Snapshot& operator=(const Snapshot&) = delete;

   private:
    const PrivateProfile& profile_;
  };

  // The value as a decimal integer (blanks ignored, leading digits only, 0 for text without
  // them), cut to 16 bits; the default when the key or the file is missing.
  int GetPrivateProfileInt(const QString& section, const QString& key, int defaultValue,
                           const QString& fileName) const;
  // Copies the value (or the default when the key or file is missing) into buffer, at most
  // size - 1 characters, and returns the number copied; buffer then holds exactly those
  // characters. The value may hold NULs.
  int GetPrivateProfileString(const QString& section, const QString& key,
                              const QString& defaultValue, QString& buffer, int size,
                              const QString& fileName) const;
  // Non-zero on success, 0 when the file cannot be written (it is then unchanged): a missing
  // directory (the Windows directory itself is made when drive C lacks it, on a machine
  // opened for the window), an unmapped drive, a read-only or unreadable file or directory,
  // or an entry that does not fit on one line (a line break in a name or the value, "=" in
  // the key).
  int WritePrivateProfileString(const QString& section, const QString& key, const QString& value,
                                const QString& fileName) const;
  // Several keys of one section written as WritePrivateProfileString writes them one after
  // the other, in one replace of the file: all of them or, on any failure, none.
  using Entry = std::pair<QString, QString>;  // key, value
  int WritePrivateProfileStrings(const QString& section, const QList<Entry>& entries,
                                 const QString& fileName) const;
  // Copies the system directory into buffer when size exceeds its length and returns its
  // length; otherwise returns the size the path needs, with its terminating NUL.
  int GetSystemDirectory(QString& buffer, int size) const;

  // The DOS path of a profile file name (a bare name lands in the Windows directory).
  QString ProfilePath(const QString& fileName) const;

 private:
  // The profile file on its drive; nullopt for an empty name or an unmapped drive.
  struct ProfileFile {
    Drive* drive;
    QStringList components;
  };
  std::optional<ProfileFile> FileOf(const QString& fileName) const;
  // The stored value, quotes removed; nullopt when the file, section or key is missing.
  std::optional<QString> StoredValue(const QString& section, const QString& key,
                                     const QString& fileName) const;

  const Machine& machine_;
  // The file as a snapshot's first read found it: its name and bytes (null when missing).
  struct HeldFile {
    QString fileName;
    std::optional<QByteArray> text;
  };
  mutable int snapshots_ = 0;
  mutable std::optional<HeldFile> held_;
};

}  // namespace bootdeck
