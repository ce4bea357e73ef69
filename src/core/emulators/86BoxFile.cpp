#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <map>
#include <tuple>

#include "core/emulators/EmulatorFormats.h"

namespace bootdeck {

namespace {

// The buses of 86Box's hard disks, in the order the machine's BIOS numbers their disks: the
// IDE channels first, then the older controllers, SCSI last (its disks come from the SCSI
// card's own BIOS, after the machine's).
enum class Bus { kIde, kMfm, kXta, kEsdi, kScsi };

// The bus a disk's hdd_NN_parameters names in its last field ("63, 16, 1015, 0, ide"); with
// the names of older 86Box versions. Nothing for "none" or a bus no DOS drive is on.
std::optional<Bus> BusNamed(QByteArrayView name) {
  static const std::map<QByteArray, Bus> kBuses = {
      {"ide", Bus::kIde},
      {"atapi", Bus::kIde},
      {"ide_pio_only", Bus::kIde},
      {"ide_pio_and_dma", Bus::kIde},
      {"atapi_pio_only", Bus::kIde},
      {"atapi_pio_and_dma", Bus::kIde},
      {"eide", Bus::kIde},
      {"atide", Bus::kIde},
      {"mfm", Bus::kMfm},
      {"xta", Bus::kXta},
      {"xtide", Bus::kXta},
      {"esdi", Bus::kEsdi},
      {"rll", Bus::kEsdi},
      {"scsi", Bus::kScsi},
      {"scsi_removable", Bus::kScsi},
  };
  const auto found = kBuses.find(name.toByteArray().toLower());
  if (found == kBuses.end()) return std::nullopt;
  return found->second;
}

struct HardDisk {
  int number = 0;  // NN of hdd_NN_
  Bus bus = Bus::kIde;
  int position = 0;  // on its bus: IDE channel * 2 + device, SCSI bus * 16 + ID, ...
  QByteArray fn;
};

// One section's keys (lower case), each with the value of its first line, as 86Box finds it;
// read once, since a disk's keys are looked up one by one.
class Config {
 public:
  Config(const ConfigText& text, QStringView section) {
    if (const ConfigText::Section* found = text.Find(section)) {
      for (const ConfigText::Entry& entry : text.Entries(*found)) {
        values_.try_emplace(entry.key.toLower(), entry.value);
      }
    }
  }

  QByteArray Value(const QByteArray& key, const QByteArray& fallback = {}) const {
    const auto found = values_.find(key);
    return found == values_.end() ? fallback : found->second;
  }
  bool Has(const QByteArray& key) const { return values_.find(key) != values_.end(); }
  const std::map<QByteArray, QByteArray>& Values() const { return values_; }

 private:
  std::map<QByteArray, QByteArray> values_;
};

QByteArray Key(int number, const char* name) {
  return QStringLiteral("hdd_%1_%2")
      .arg(number, 2, 10, QLatin1Char('0'))
      .arg(QLatin1String(name))
      .toLatin1();
}

// "1:0" as 86Box reads it (sscanf "%u:%u"); the default when it is no such pair.
std::pair<int, int> Pair(const QByteArray& value, std::pair<int, int> fallback) {
  const QList<QByteArray> parts = value.split(':');
  if (parts.size() != 2) return fallback;
  bool firstOk = false;
  bool secondOk = false;
  const int first = parts[0].trimmed().toInt(&firstOk);
  const int second = parts[1].trimmed().toInt(&secondOk);
  if (!firstOk || !secondOk) return fallback;
  return {first, second};
}

int Int(const QByteArray& value, int fallback) {
  bool ok = false;
  const int number = value.trimmed().toInt(&ok);
  return ok ? number : fallback;
}

std::optional<HardDisk> HardDiskOf(const Config& disks, int number) {
  HardDisk disk;
  disk.number = number;
  disk.fn = disks.Value(Key(number, "fn"));
  if (disk.fn.isEmpty()) return std::nullopt;
  // "63, 16, 1015, 0, ide": 86Box takes a disk without parameters as no disk at all.
  const QList<QByteArray> parameters = disks.Value(Key(number, "parameters")).split(',');
  const std::optional<Bus> bus = BusNamed(parameters.back().trimmed());
  if (!bus) return std::nullopt;
  disk.bus = *bus;
  // Where 86Box puts a disk whose place is not written: by its number.
  const int index = number - 1;
  switch (disk.bus) {
    case Bus::kIde: {
      const auto [channel, device] =
          Pair(disks.Value(Key(number, "ide_channel")), {index >> 1, index & 1});
      disk.position = (channel & 3) * 2 + (device & 1);
      break;
    }
    case Bus::kMfm:
      disk.position = Int(disks.Value(Key(number, "mfm_channel")), index & 1);
      break;
    case Bus::kXta:
      disk.position = disks.Has(Key(number, "xta_channel"))
                          ? Int(disks.Value(Key(number, "xta_channel")), index & 1)
                          : Int(disks.Value(Key(number, "xtide_channel")), index & 1);
      break;
    case Bus::kEsdi:
      disk.position = Int(disks.Value(Key(number, "esdi_channel")), index & 1);
      break;
    case Bus::kScsi: {
      // "0:02" (bus, ID); older versions wrote hdd_NN_scsi_id alone.
      const auto [scsiBus, id] = Pair(disks.Value(Key(number, "scsi_location")),
                                      {0, Int(disks.Value(Key(number, "scsi_id")), index + 2)});
      disk.position = scsiBus * 16 + id;
      break;
    }
  }
  return disk;
}

// An image path as 86Box writes it: "wp://" before a write-protected image; "ioctl://" names
// a host drive, which is no image (nothing then).
std::optional<QString> ImagePath(const QByteArray& fn, const QString& vmFolder) {
  QByteArray path = fn;
  if (path.startsWith("wp://")) path.remove(0, 5);
  if (path.startsWith("ioctl://")) return std::nullopt;
  return ResolveEmulatorPath(HostPathText(path), vmFolder);
}

bool Is86BoxFile(const ConfigText& text) {
  // Its sections are named as no other emulator's: a file with a DOSBox [autoexec] is not it.
  if (text.Find(u"autoexec") != nullptr) return false;
  static const QRegularExpression kDiskKey(QStringLiteral("^(hdd|fdd)_\\d+_"),
                                           QRegularExpression::CaseInsensitiveOption);
  for (const QString& section :
       {QStringLiteral("Hard disks"), QStringLiteral("Floppy and CD-ROM drives")}) {
    if (const ConfigText::Section* found = text.Find(section)) {
      for (const ConfigText::Entry& entry : text.Entries(*found)) {
        if (kDiskKey.match(QString::fromLatin1(entry.key)).hasMatch()) return true;
      }
    }
  }
  return text.Value(u"Machine", "machine").has_value() ||
         text.Value(u"Machine", "cpu_family").has_value();
}

}  // namespace

std::optional<EmulatorMachine> Read86BoxMachine(const QString& configFile,
                                                const QByteArray& bytes) {
  const ConfigText text(bytes, "#;");
  if (!Is86BoxFile(text)) return std::nullopt;
  EmulatorMachine machine;
  machine.emulator = Emulator::k86Box;
  machine.configFile = configFile;
  machine.workingFolder = QFileInfo(configFile).absolutePath();

  QList<HardDisk> hardDisks;
  static const QRegularExpression kFnKey(QStringLiteral("^hdd_(\\d\\d)_fn$"),
                                         QRegularExpression::CaseInsensitiveOption);
  const Config disks(text, u"Hard disks");
  for (const auto& entry : disks.Values()) {
    const QRegularExpressionMatch match = kFnKey.match(QString::fromLatin1(entry.first));
    if (!match.hasMatch()) continue;
    if (std::optional<HardDisk> disk = HardDiskOf(disks, match.captured(1).toInt())) {
      hardDisks.append(*disk);
    }
  }
  std::stable_sort(hardDisks.begin(), hardDisks.end(), [](const HardDisk& a, const HardDisk& b) {
    return std::tie(a.bus, a.position, a.number) < std::tie(b.bus, b.position, b.number);
  });
  if (hardDisks.isEmpty()) {
    machine.notFound.append(
        QCoreApplication::translate("86BoxFile", "no hard disk in [Hard disks]"));
  }

  // Each disk keeps the letter of its place, also when its image is missing: the next one is
  // no drive C for it.
  char letter = 'C';
  for (const HardDisk& disk : hardDisks) {
    const QString key = QString::fromLatin1(Key(disk.number, "fn"));
    const QString path = ImagePath(disk.fn, machine.workingFolder).value_or(HostPathText(disk.fn));
    if (std::optional<QString> problem = DiskProblem(key, path, DiskKind::kImage)) {
      machine.notFound.append(*problem);
    } else {
      machine.disks.append({QChar::fromLatin1(letter), path});
    }
    if (letter < 'Z') ++letter;
  }

  const Config floppies(text, u"Floppy and CD-ROM drives");
  for (const char drive : {'A', 'B'}) {
    const QString key = QStringLiteral("fdd_0%1_fn").arg(drive - 'A' + 1);
    const QByteArray fn = floppies.Value(key.toLatin1());
    if (fn.isEmpty()) continue;
    const std::optional<QString> path = ImagePath(fn, machine.workingFolder);
    if (!path) continue;  // the host's own floppy drive
    if (std::optional<QString> problem = DiskProblem(key, *path, DiskKind::kImage)) {
      machine.notFound.append(*problem);
    } else {
      machine.disks.append({QChar::fromLatin1(drive), *path});
    }
  }
  return machine;
}

}  // namespace bootdeck
