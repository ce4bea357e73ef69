#include "core/use/History.h"

#include <QByteArrayView>

#include "core/dos/DosError.h"
#include "core/profile/IniText.h"
#include "core/use/DosboxLivePair.h"

namespace bootdeck {

namespace {

const QString kUseIni = QStringLiteral("use.ini");
const QByteArray kSection = "Use";
const QChar kListSeparator(';');  // never part of a DOS path

QByteArray Ansi(const QString& text) {
  return text.toLatin1();
}

QString Value(const QByteArray& text, const char* key) {
  const std::optional<QByteArrayView> value = ini::FindValue(text, kSection, key);
  return value ? QString::fromLatin1(value->data(), value->size()) : QString();
}

QStringList List(const QByteArray& text, const char* key) {
  return Value(text, key).split(kListSeparator, Qt::SkipEmptyParts);
}

// The key that names the entry an undo, redo or restore concerns also tells its kind.
constexpr std::pair<HistoryKind, const char*> kOfKeys[] = {
    {HistoryKind::kUndo, "Undone"},
    {HistoryKind::kRedo, "Redone"},
    {HistoryKind::kRestore, "Restored"},
};

const char* OfKey(HistoryKind kind) {
  for (const auto& [of, key] : kOfKeys) {
    if (of == kind) return key;
  }
  return "Of";  // a Use concerns no other entry: never written, as its value is empty
}

QByteArray UseIni(const HistoryEntry& entry) {
  const std::pair<const char*, QString> keys[] = {
      {"Time", entry.time.toString(Qt::ISODate)},
      {"Preset", QString::number(entry.preset)},
      {"Label", entry.label},
      {"Autoexec", entry.autoexecSource},
      {"Config", entry.configSource},
      {"Files", entry.files.join(kListSeparator)},
      {"Created", entry.created.join(kListSeparator)},
      {OfKey(entry.kind), entry.of},
  };
  QByteArray text;
  for (const auto& [key, value] : keys) {
    if (value.isEmpty()) continue;
    // A value that cannot stand on one line (a label with a line break) is left out.
    if (std::optional<QByteArray> next = ini::ApplyWrite(text, kSection, key, Ansi(value))) {
      text = *next;
    }
  }
  return text;
}

}  // namespace

QString History::KeptName(const QString& file) {
  return file.mid(file.lastIndexOf(QLatin1Char('\\')) + 1).toUpper();
}

std::optional<HistoryEntry> History::Load(const QString& name) const {
  QByteArray text;
  try {
    text = folder_.Read(name, kUseIni);
  } catch (const DosError&) {
    return std::nullopt;  // an entry cut short by a crash before its use.ini was written
  }
  HistoryEntry entry;
  entry.name = name;
  entry.time = QDateTime::fromString(Value(text, "Time"), Qt::ISODate);
  entry.preset = static_cast<int16_t>(ini::ParseProfileInt(Ansi(Value(text, "Preset"))));
  entry.label = Value(text, "Label");
  entry.autoexecSource = Value(text, "Autoexec");
  entry.configSource = Value(text, "Config");
  entry.files = List(text, "Files");
  entry.created = List(text, "Created");
  for (const auto& [kind, key] : kOfKeys) {
    QString of = Value(text, key);
    if (of.isEmpty()) continue;
    entry.kind = kind;
    entry.of = std::move(of);
    break;
  }
  if (entry.files.isEmpty()) return std::nullopt;
  return entry;
}

QList<HistoryEntry> History::Entries() const {
  QList<HistoryEntry> entries;
  for (const QString& name : folder_.Entries()) {
    if (std::optional<HistoryEntry> entry = Load(name)) entries.append(*entry);
  }
  return entries;
}

std::optional<HistoryEntry> History::Newest() const {
  for (const QString& name : folder_.Entries()) {
    if (std::optional<HistoryEntry> entry = Load(name)) return entry;
  }
  return std::nullopt;
}

RecordedEntry History::Record(HistoryEntry entry, const QStringList& files) const {
  entry.name = folder_.CreateEntry(entry.time);
  entry.files = files;
  entry.created.clear();
  try {
    // A DOSBox machine's parts are kept as they read, and the whole file beside them, which
    // an undo puts back while nothing else in it has changed.
    const std::optional<DosboxLivePair> dosbox = DosboxLivePair::Of(machine_);
    std::optional<QByteArray> whole;
    for (const QString& file : files) {
      if (dosbox && dosbox->Holds(file)) {
        if (!whole) {
          whole = dosbox->ReadFile();
          folder_.Write(entry.name, DosboxLivePair::WholeFileName(), *whole);
        }
        folder_.Write(entry.name, KeptName(file), dosbox->View(*whole, file));
      } else if (!folder_.Keep(entry.name, KeptName(file), file)) {
        entry.created.append(file);
      }
    }
    // Written last: an entry without it is one a crash cut short, and is not offered.
    std::unique_ptr<FolderSync> onDisk = folder_.WriteSyncingOn(entry.name, kUseIni, UseIni(entry));
    return {std::move(entry), std::move(onDisk)};
  } catch (const DosError&) {
    try {
      RemoveEntry(entry.name);
    } catch (const DosError&) {
      // Without its use.ini the entry is never offered for an undo.
    }
    throw;
  }
}

void History::Rewrite(const HistoryEntry& entry) const {
  folder_.Write(entry.name, kUseIni, UseIni(entry));
}

// In each change of an entry its use.ini names no file the entry no longer holds, whatever
// step a crash cuts it at: an entry offered for an undo would put back a file it lacks.
void History::Forget(HistoryEntry& entry, const QString& file) const {
  entry.files.removeAll(file);
  const bool kept = entry.created.removeAll(file) == 0;
  Rewrite(entry);
  if (kept) folder_.RemoveFile(entry.name, KeptName(file));
}

void History::Remove(const HistoryEntry& entry) const {
  RemoveEntry(entry.name);
}

void History::RemoveEntry(const QString& name) const {
  folder_.RemoveFile(name, kUseIni);
  folder_.RemoveEntry(name);
}

void History::PutBack(const HistoryEntry& entry, const QString& file) const {
  const std::optional<DosboxLivePair> dosbox = DosboxLivePair::Of(machine_);
  if (!dosbox || !dosbox->Holds(file)) {
    folder_.PutBack(entry.name, KeptName(file), file);
    return;
  }
  const QByteArray current = dosbox->ReadFile();
  QByteArray keptWhole;
  try {
    keptWhole = folder_.Read(entry.name, DosboxLivePair::WholeFileName());
  } catch (const DosError&) {
    // Without the whole file only the part goes back.
  }
  const QByteArray next = dosbox->PutBack(current, keptWhole, file, Kept(entry, file));
  if (next != current) dosbox->WriteFile(next);
}

QByteArray History::Kept(const HistoryEntry& entry, const QString& file) const {
  return folder_.Read(entry.name, KeptName(file));
}

// Only the presence of each use.ini is looked at, not its content: every change prunes.
void History::Prune() const {
  int kept = 0;
  const QStringList entries = folder_.Entries();
  const QList<bool> holds = folder_.HoldEach(entries, kUseIni);
  for (qsizetype i = 0; i < entries.size(); ++i) {
    if (!holds.at(i) || ++kept > kKeptEntries) RemoveEntry(entries.at(i));
  }
}

}  // namespace bootdeck
