#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>

#include "core/dos/HistoryFolder.h"

namespace bootdeck {

// What made a change of the live files. A Use and a restore are the changes an undo
// reverses; an undo is reversed by a redo.
enum class HistoryKind {
  kUse,      // a Use of a preset (or of a manual selection)
  kUndo,     // of: the Use or restore it reversed
  kRedo,     // of: the undo it reversed
  kRestore,  // of: the entry whose kept files it put back
};

// One change of the live files, as the history keeps it: what was there before, so that an
// undo can put it back.
struct HistoryEntry {
  QString name;  // its folder: the time, with "-2", "-3" for a second taken
  QDateTime time;
  HistoryKind kind = HistoryKind::kUse;
  QString of;  // the entry an undo, redo or restore concerns
  int16_t preset = 0;
  QString label;
  QString autoexecSource;
  QString configSource;
  QStringList files;    // the live files it puts back, as the questions spell them
  QStringList created;  // of those, the ones that did not exist before: undo removes them
};

// An entry just made, and the sync that puts it on the disk: it runs on while the change
// prepares its first copy, and no live file may be touched before onDisk->Wait() returned.
struct RecordedEntry {
  HistoryEntry entry;
  std::unique_ptr<FolderSync> onDisk;
};

// The history of the live pair: entries newest first, the newest 50 kept.
class History {
 public:
  static constexpr int kKeptEntries = 50;

  explicit History(const Machine& machine) : machine_(machine), folder_(machine) {}

  // Every entry, newest first; an entry whose use.ini cannot be read is left out.
  QList<HistoryEntry> Entries() const;
  std::optional<HistoryEntry> Newest() const;

  // Makes an entry from entry's description that keeps each live file of files as it is now
  // (a file that does not exist is recorded as created). Returns it with its name, files and
  // created filled in. Nothing is left behind when it fails.
  RecordedEntry Record(HistoryEntry entry, const QStringList& files) const;
  // Writes entry's use.ini again (after files left the entry).
  void Rewrite(const HistoryEntry& entry) const;
  // Drops a live file the change did not replace after all, and writes use.ini again.
  void Forget(HistoryEntry& entry, const QString& file) const;
  void Remove(const HistoryEntry& entry) const;
  // Puts a kept file back over its live file.
  void PutBack(const HistoryEntry& entry, const QString& file) const;
  // The bytes entry keeps of a live file it does not list as created.
  QByteArray Kept(const HistoryEntry& entry, const QString& file) const;
  // Removes the entries a crash cut short before their use.ini (never offered, they would
  // only take the place of real ones) and all but the newest kKeptEntries of the others.
  void Prune() const;

  // The name a live file is kept under: its DOS name (AUTOEXEC.BAT).
  static QString KeptName(const QString& file);

 private:
  std::optional<HistoryEntry> Load(const QString& name) const;
  // Its use.ini first: an entry half removed by a crash is never offered.
  void RemoveEntry(const QString& name) const;

  const Machine& machine_;
  HistoryFolder folder_;
};

}  // namespace bootdeck
