#include "core/use/DosboxLivePair.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "core/dos/AtomicReplace.h"
#include "core/dos/DosPath.h"
#include "core/dos/Environment.h"
#include "core/dos/FileBytes.h"
#include "core/emulators/ConfigText.h"
#include "core/emulators/DosboxAutoexec.h"
#include "core/emulators/EmulatorFileReads.h"
#include "core/emulators/EmulatorFiles.h"
#include "core/system/MachineConfig.h"
#include "core/use/BootCheck.h"

namespace bootdeck {

namespace {

// A MOUNT or IMGMOUNT path as DOSBox reads it: "~" the home folder, a relative one in the
// folder DOSBox runs in (the configuration file's), links resolved where it exists.
QString MountedHostPath(const QByteArray& written, const QString& folder) {
  QString path = DosboxHostPath(written, folder);
  // A folder that does not exist yet is where its nearest existing folder leads.
  QString rest;
  QString existing = path;
  while (!QFileInfo::exists(existing) && existing != u'/' && !existing.isEmpty()) {
    rest.prepend(u'/' + QFileInfo(existing).fileName());
    existing = QFileInfo(existing).path();
  }
  const QString canonical = QFileInfo(existing).canonicalFilePath();
  if (canonical.isEmpty()) return path;
  return canonical == u'/' && !rest.isEmpty() ? rest : canonical + rest;
}

bool Beneath(const QString& path, const QString& root) {
  if (root.isEmpty()) return false;
  if (path == root) return true;
  return path.startsWith(root.endsWith(u'/') ? root : root + u'/');
}

// Whether a DOS path's names lead to a file beneath a host folder, each name matched in any
// case as DOS matches it.
bool HoldsFile(const QString& folder, const QStringList& names) {
  QString at = folder;
  for (qsizetype index = 0; index < names.size(); ++index) {
    const bool last = index + 1 == names.size();
    const QStringList entries =
        QDir(at).entryList(last ? QDir::Files : QDir::Dirs | QDir::NoDotAndDotDot);
    const auto found = std::find_if(entries.begin(), entries.end(), [&](const QString& entry) {
      return entry.compare(names.at(index), Qt::CaseInsensitive) == 0;
    });
    if (found == entries.end()) return false;
    at += u'/' + *found;
  }
  return !names.isEmpty();
}

QList<AutoexecMount> MountsOf(const QByteArray& text) {
  return ReadDosboxAutoexec(ConfigText(text, kDosboxCommentStarts)).mounts;
}

}  // namespace

std::optional<DosboxLivePair> DosboxLivePair::Of(const Machine& machine) {
  const MachineConfig config = MachineConfig::Read(machine.ConfigFile());
  if (!config.emulator || !IsDosbox(*config.emulator) || config.emulatorConfig.isEmpty()) {
    return std::nullopt;
  }
  DosboxLivePair pair;
  pair.emulator_ = *config.emulator;
  pair.configFile_ = MachineHostPath(config.emulatorConfig, machine.Directory());
  // A configuration that boots a real DOS from an image is an image machine: its pair is in
  // there, and its [autoexec] is never written.
  const std::optional<EmulatorMachine> read = ReadEmulatorMachine(pair.configFile_);
  if (!read || read->bootsImage) return std::nullopt;
  // Nor is one that mounts no drive C: DOSBox never sees the machine's drive there, and its
  // start-up files stay the ones on that drive.
  try {
    if (!MountsDriveC(LiveDosboxAutoexec(pair.ReadFile()))) return std::nullopt;
  } catch (const DosError&) {
    return std::nullopt;
  }
  const QString name = QFileInfo(pair.configFile_).fileName();
  pair.names_.autoexec = name + QStringLiteral(" [autoexec]");
  pair.names_.config = name + (ConfigFormOf(pair.emulator_) == DosboxConfigForm::kConfigSection
                                   ? QStringLiteral(" [config]")
                                   : QStringLiteral(" [dos]"));
  return pair;
}

bool DosboxLivePair::Holds(const QString& file) const {
  return file == names_.autoexec || file == names_.config;
}

bool DosboxLivePair::IsAutoexec(const QString& file) const {
  return file == names_.autoexec;
}

QByteArray DosboxLivePair::ReadFile() const {
  return ReadEmulatorFile(configFile_);
}

QByteArray DosboxLivePair::View(const QByteArray& whole, const QString& file) const {
  return IsAutoexec(file) ? LiveDosboxAutoexec(whole) : LiveDosboxConfig(whole, emulator_);
}

QByteArray DosboxLivePair::With(const QByteArray& whole, const QString& file,
                                const QByteArray& bytes, DosboxWrite how) const {
  return IsAutoexec(file) ? WithDosboxAutoexec(whole, bytes, how)
                          : WithDosboxConfig(whole, bytes, emulator_, how);
}

void DosboxLivePair::WriteFile(const QByteArray& bytes) const {
  // What the run kept of the file is gone with this write, whether it lands or not.
  ForgetEmulatorFile(configFile_);
  AtomicReplace out(configFile_);
  out.Write(bytes);
  out.Commit();
}

QByteArray DosboxLivePair::PutBack(const QByteArray& current, const QByteArray& keptWhole,
                                   const QString& file, const QByteArray& keptView) const {
  // The kept file with the parts as they are now: where that is the file now, nothing else
  // in it has changed since the entry was made.
  QByteArray unchangedSince = keptWhole;
  for (const QString& part : {names_.autoexec, names_.config}) {
    unchangedSince = With(unchangedSince, part, View(current, part), DosboxWrite::kWholeBody);
  }
  if (!keptWhole.isEmpty() && unchangedSince == current) return keptWhole;
  return With(current, file, keptView, DosboxWrite::kWholeBody);
}

DosboxLivePair::Check DosboxLivePair::CheckPreset(const Machine& machine,
                                                  const QByteArray& autoexec,
                                                  const QByteArray& config) const {
  Check check;
  check.sectionBreak = SectionBreakingLine(autoexec);
  if (check.sectionBreak) return check;

  // The machine's drives: its dosdevices entries and what the file's own [autoexec] mounts.
  const QString folder = QFileInfo(configFile_).absolutePath();
  QStringList roots;
  for (const QChar letter : machine.DriveLetters()) {
    try {
      roots.append(
          QFileInfo(machine.HostPath(QString(letter) + QStringLiteral(":\\"))).canonicalFilePath());
    } catch (const DosError&) {
      // A drive that cannot be reached gives no folder.
    }
  }
  QByteArray whole;
  try {
    whole = ReadFile();
  } catch (const DosError&) {
    // A file that cannot be read mounts nothing.
  }
  for (const AutoexecMount& mount : MountsOf(whole)) {
    for (const QByteArray& path : mount.paths) roots.append(MountedHostPath(path, folder));
  }
  const QByteArray presetSection = "[autoexec]\n" + autoexec;
  const ConfigText preset(presetSection, kDosboxCommentStarts);
  for (const AutoexecMount& mount : ReadDosboxAutoexec(preset).mounts) {
    if (mount.unmount) continue;
    for (const QByteArray& path : mount.paths) {
      const QString host = MountedHostPath(path, folder);
      if (std::none_of(roots.begin(), roots.end(),
                       [&](const QString& root) { return Beneath(host, root); })) {
        check.outsideMounts.append(
            QCoreApplication::translate("DosboxLivePair",
                                        "\"%1\" gives DOS programs %2, outside the machine's "
                                        "drives.")
                .arg(QString::fromLatin1(preset.Trimmed(mount.line)), host));
        break;
      }
    }
  }

  // A drive the machine lacks but the section mounts as a folder: its programs are looked for
  // there (the machine's own drives the check before booting looks at already).
  QHash<QChar, QString> folders;
  for (const QList<AutoexecMount>& mounts : {MountsOf(whole), ReadDosboxAutoexec(preset).mounts}) {
    for (const AutoexecMount& mount : mounts) {
      if (mount.image || mount.drive.isNull() || mount.paths.isEmpty()) continue;
      if (mount.unmount) {
        folders.remove(mount.drive);
      } else {
        folders.insert(mount.drive, MountedHostPath(mount.paths.front(), folder));
      }
    }
  }
  for (const BootFile& file : AutoexecBootFiles(autoexec)) {
    const QChar letter = DosPath::Parse(file.path).drive.toUpper();
    if (machine.DriveFor(letter) != nullptr || !folders.contains(letter)) continue;
    const bool present =
        std::any_of(file.candidates.begin(), file.candidates.end(), [&](const QString& one) {
          return HoldsFile(folders.value(letter), DosPath::Parse(one).components);
        });
    if (!present) check.missing.append(file.path);
  }

  check.upperMemory = ConfigFormOf(emulator_) == DosboxConfigForm::kMemoryKeys && !config.isEmpty()
                          ? MemoryOf(config).umb
                          : MemoryOf(LiveDosboxConfig(whole, Emulator::kDosbox)).umb;
  for (const QString& line : IgnoredConfigLines(config, emulator_)) {
    check.notes.append(QCoreApplication::translate("DosboxLivePair", "%1 ignores: %2")
                           .arg(DosboxName(emulator_), line));
  }
  if (emulator_ == Emulator::kDosboxStaging) {
    // dosbox-staging runs the lines of any section placed after [autoexec] as part of it.
    const ConfigText text(whole, kDosboxCommentStarts);
    bool after = false;
    QStringList later;
    for (const ConfigText::Section& section : text.Sections()) {
      if (after && section.header >= 0) later.append(u'[' + section.name + u']');
      if (section.name.compare(u"autoexec", Qt::CaseInsensitive) == 0) after = true;
    }
    if (!later.isEmpty()) {
      check.sectionsAfterAutoexec =
          QCoreApplication::translate("DosboxLivePair",
                                      "[autoexec] is not the last section of %1: "
                                      "dosbox-staging runs %2 after it as commands.")
              .arg(configFile_, later.join(u' '));
    }
  }
  return check;
}

std::optional<QString> MultiConfigRefusal(const Machine& machine) {
  const std::optional<DosboxLivePair> dosbox = DosboxLivePair::Of(machine);
  if (!dosbox) return std::nullopt;
  return QCoreApplication::translate("DosboxLivePair",
                                     "%1 has no boot menu of CONFIG.SYS: a DOSBox machine has no "
                                     "multi-configuration menu (its presets are used one at a "
                                     "time).")
      .arg(DosboxName(dosbox->emulator()));
}

QString SectionBreakText(const QString& line) {
  return QCoreApplication::translate("DosboxLivePair",
                                     "The line %1 would end the [autoexec] section.")
      .arg(line);
}

}  // namespace bootdeck
