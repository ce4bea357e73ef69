#include "core/use/OncePutBack.h"

#include <sys/stat.h>
#include <unistd.h>
#include <QCoreApplication>

#include <cerrno>

#include <QCryptographicHash>
#include <QFile>

#include "core/dos/AtomicReplace.h"
#include "core/dos/DosError.h"
#include "core/dos/DosResult.h"
#include "core/dos/FileBytes.h"
#include "core/dos/Process.h"
#include "core/use/LivePair.h"
#include "core/use/UndoLastUse.h"
#include "core/use/UseMessages.h"

namespace bootdeck {

namespace {

const QString kRecordName = QStringLiteral("once-pending");
// Far more than a record of two files needs: anything larger is not ours.
constexpr qint64 kRecordMax = qint64{64} * 1024;

HostPlace RecordPlace(const Machine& machine) {
  return machine.OwnFile({kRecordName});
}

// What the live file holds now, as the record keeps it.
QByteArray HashOfLive(const Platform& platform, const QString& file) {
  DosResult<QByteArray> bytes = Attempt([&] { return ReadLiveFile(platform.machine, file); });
  if (!bytes) {
    if (bytes.error().number == DosErrorNumber::FileNotFound) return {};
    throw bytes.error();
  }
  return QCryptographicHash::hash(*bytes, QCryptographicHash::Sha256).toHex();
}

QByteArray HolderLine(const char* key, const OncePutBack::Holder& holder) {
  return QByteArray(key) + '=' + QByteArray::number(holder.pid) + ' ' + holder.start + '\n';
}

OncePutBack::Holder HolderOf(const QByteArray& value) {
  const QList<QByteArray> parts = value.split(' ');
  OncePutBack::Holder holder;
  holder.pid = parts.value(0).toLongLong();
  holder.start = parts.value(1);
  return holder;
}

}  // namespace

bool OncePutBack::Holder::Runs() const {
  return pid > 0 && !start.isEmpty() && Process::StartOf(pid) == start;
}

OncePutBack OncePutBack::Of(const Platform& platform, const QString& entry) {
  OncePutBack putBack;
  putBack.entry = entry;
  putBack.owner.pid = ::getpid();
  putBack.owner.start = Process::StartOf(putBack.owner.pid);
  for (const HistoryEntry& change : History(platform.machine).Entries()) {
    if (change.name != entry) continue;
    for (const QString& file : change.files) {
      putBack.written.append({file, HashOfLive(platform, file)});
    }
  }
  return putBack;
}

void OncePutBack::Write(const Machine& machine) const {
  QByteArray text = "Entry=" + entry.toUtf8() + '\n';
  text += HolderLine("Owner", owner);
  if (started.pid > 0) text += HolderLine("Started", started);
  for (const Written& one : written) {
    text += "File=" + (one.hash.isEmpty() ? QByteArray("-") : one.hash) + ' ' + one.file.toUtf8() +
            '\n';
  }
  AtomicReplace file(RecordPlace(machine));
  file.Write(text);
  file.Commit();
}

std::optional<OncePutBack> OncePutBack::Read(const Machine& machine) {
  QByteArray text;
  try {
    const HostPlace place = RecordPlace(machine);
    if (!place.exists || !S_ISREG(place.status.st_mode) || place.status.st_size > kRecordMax) {
      return std::nullopt;
    }
    text = ReadHostFile(place);
  } catch (const DosError&) {
    return std::nullopt;
  }
  OncePutBack putBack;
  for (const QByteArray& line : text.split('\n')) {
    const qsizetype equals = line.indexOf('=');
    if (equals < 0) continue;
    const QByteArray key = line.left(equals);
    const QByteArray value = line.mid(equals + 1);
    if (key == "Entry") {
      putBack.entry = QString::fromUtf8(value);
    } else if (key == "Owner") {
      putBack.owner = HolderOf(value);
    } else if (key == "Started") {
      putBack.started = HolderOf(value);
    } else if (key == "File") {
      const qsizetype blank = value.indexOf(' ');
      if (blank < 0) continue;
      const QByteArray hash = value.left(blank);
      putBack.written.append(
          {QString::fromUtf8(value.mid(blank + 1)), hash == "-" ? QByteArray() : hash});
    }
  }
  if (putBack.entry.isEmpty() || putBack.written.isEmpty()) return std::nullopt;
  return putBack;
}

void OncePutBack::Remove(const Machine& machine) {
  const HostPlace place = RecordPlace(machine);
  if (!place.exists) return;
  if (::unlinkat(place.folder.get(), QFile::encodeName(place.name).constData(), 0) != 0 &&
      errno != ENOENT) {
    const int error = errno;
    throw DosError(DosErrorForHostPath(error, place.HostPath()), place.HostPath(), error);
  }
}

bool OncePutBack::LiveAsWritten(const Platform& platform) const {
  for (const Written& one : written) {
    if (HashOfLive(platform, one.file) != one.hash) return false;
  }
  return true;
}

bool FinishOnce(const Platform& platform, const OncePutBack& putBack) {
  const PutBackResult result = UndoUse(platform, putBack.entry, [&](const HistoryEntry&) {
    return putBack.LiveAsWritten(platform);
  });
  if (result == PutBackResult::kFailed) return false;
  if (result == PutBackResult::kChanged) {
    platform.ui.MsgBox(QCoreApplication::translate("OncePutBack",
                                                   "The start-up files have changed since use "
                                                   "--once made them live: they are left as they "
                                                   "are, nothing is put back."),
                       BoxStyle::kExclamation);
  }
  try {
    OncePutBack::Remove(platform.machine);
  } catch (const DosError& error) {
    ReportUseError(platform.ui, error.number, error.hostPath, error.HostDetails());
  }
  return result == PutBackResult::kPutBack;
}

void FinishLeftPutBack(const Platform& platform) {
  const std::optional<OncePutBack> putBack = OncePutBack::Read(platform.machine);
  if (!putBack || putBack->owner.Runs()) return;
  if (putBack->started.Runs() || platform.system.MachineRunning()) {
    platform.ui.MsgBox(
        QCoreApplication::translate("OncePutBack",
                                    "A use --once ended while its emulator still runs: the "
                                    "start-up files it made live are put back at the first start "
                                    "after the emulator has ended."),
        BoxStyle::kInformation);
    return;
  }
  platform.ui.MsgBox(QCoreApplication::translate("OncePutBack",
                                                 "A use --once ended before it could put back "
                                                 "the start-up files that were live before it: "
                                                 "they are put back now."),
                     BoxStyle::kInformation);
  FinishOnce(platform, *putBack);
}

}  // namespace bootdeck
