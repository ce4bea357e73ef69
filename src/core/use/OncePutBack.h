#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

#include "core/interfaces/Platform.h"

namespace bootdeck {

// The put-back that use --once owes: from its Use until the pair that was live before is
// back, a small file in the machine directory (once-pending, written through the atomic
// replace) says which Use it undoes and what that Use wrote, and which processes still have
// the machine (the --once itself and what it started). A --once ended by a signal or a kill
// is so finished by the next start on the machine, once those have ended.
struct OncePutBack {
  struct Written {
    QString file;     // the live file, a DOS path
    QByteArray hash;  // SHA-256 of what the Use left in it, hex; empty: no such file
  };
  struct Holder {
    qint64 pid = 0;
    QByteArray start;  // Process::StartOf, so that a reused process id is not taken for it
    bool Runs() const;
  };

  QString entry;  // the history entry of the Use
  QList<Written> written;
  Holder owner;    // the --once
  Holder started;  // the emulator or restart command it started

  // The put-back of the Use entry, the live files as they are now, owned by this process.
  // Throws DosError when a live file cannot be read.
  static OncePutBack Of(const Platform& platform, const QString& entry);

  // Writes, reads and removes the record. Write and Remove throw DosError; Read gives
  // nothing for a missing or unreadable record.
  void Write(const Machine& machine) const;
  static std::optional<OncePutBack> Read(const Machine& machine);
  static void Remove(const Machine& machine);

  // Whether the live files are still as the Use left them. Throws DosError as a read does.
  bool LiveAsWritten(const Platform& platform) const;
};

// Puts back the pair that was live before the Use, as undo does (history entry included),
// when the live files are still as it wrote them; otherwise tells so and changes nothing.
// The record goes either way; it stays when the put-back failed (a message told why), for
// the next start to try again. True when the files were put back.
bool FinishOnce(const Platform& platform, const OncePutBack& putBack);

// At a start on the machine: finishes the put-back that an earlier --once left, saying so,
// unless its process still runs (it is on it) or the emulator still has the machine (then
// it says that the put-back waits).
void FinishLeftPutBack(const Platform& platform);

}  // namespace bootdeck
