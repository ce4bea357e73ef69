#include <QCoreApplication>
#include <QFileInfo>
#include <array>

#include "core/emulators/EmulatorFormats.h"

namespace bootdeck {

namespace {

// PCem's hard disks by their place on the IDE channels: primary master (hdc), primary slave
// (hdd), secondary master (hde), and so on; the BIOS numbers the disks present in this order.
constexpr std::array<const char*, 7> kHardDiskKeys = {
    "hdc_fn", "hdd_fn", "hde_fn", "hdf_fn", "hdg_fn", "hdh_fn", "hdi_fn",
};

bool IsPcemFile(const ConfigText& text) {
  // PCem writes every key of the machine before any section, its model among them; 86Box's
  // and DOSBox's files keep theirs in sections.
  const auto value = [&text](const char* key) { return text.Value(u"", key).has_value(); };
  return value("model") && (value("cpu_manufacturer") || value("hdc_fn") || value("mem_size"));
}

}  // namespace

std::optional<EmulatorMachine> ReadPcemMachine(const QString& configFile, const QByteArray& bytes) {
  const ConfigText text(bytes, "#");
  if (!IsPcemFile(text)) return std::nullopt;
  EmulatorMachine machine;
  machine.emulator = Emulator::kPcem;
  machine.configFile = configFile;
  // PCem opens a relative image path in the folder it runs in: the restart runs it in the
  // configuration file's folder, where the path is resolved here.
  machine.workingFolder = QFileInfo(configFile).absolutePath();

  // The channel of the CD-ROM drive (the secondary master unless written) and of the Zip
  // drive (none unless written) holds that drive, whatever image its key still names.
  const auto channel = [&text](const char* key, int fallback) {
    bool ok = false;
    const int number = text.Value(u"", key).value_or(QByteArray()).trimmed().toInt(&ok);
    return ok ? number : fallback;
  };
  const int cdromChannel = channel("cdrom_channel", 2);
  const int zipChannel = channel("zip_channel", -1);

  char letter = 'C';
  for (int index = 0; index < static_cast<int>(kHardDiskKeys.size()); ++index) {
    const char* key = kHardDiskKeys.at(static_cast<std::size_t>(index));
    const QByteArray fn = text.Value(u"", key).value_or(QByteArray());
    if (fn.isEmpty() || index == cdromChannel || index == zipChannel) continue;
    const QString path = ResolveEmulatorPath(HostPathText(fn), machine.workingFolder);
    if (std::optional<QString> problem = DiskProblem(QLatin1String(key), path, DiskKind::kImage)) {
      machine.notFound.append(*problem);
    } else {
      machine.disks.append({QChar::fromLatin1(letter), path});
    }
    ++letter;
  }
  if (letter == 'C') {
    machine.notFound.append(
        QCoreApplication::translate("PcemFile", "no hard disk in hdc_fn to hdi_fn"));
  }

  for (const char* key : {"disc_a", "disc_b"}) {
    const QByteArray fn = text.Value(u"", key).value_or(QByteArray());
    if (fn.isEmpty()) continue;
    const QString path = ResolveEmulatorPath(HostPathText(fn), machine.workingFolder);
    if (std::optional<QString> problem = DiskProblem(QLatin1String(key), path, DiskKind::kImage)) {
      machine.notFound.append(*problem);
    } else {
      machine.disks.append({QChar::fromLatin1(key[5]).toUpper(), path});
    }
  }
  return machine;
}

}  // namespace bootdeck
