#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <array>

#include "core/dos/Environment.h"
#include "core/emulators/DosboxAutoexec.h"
#include "core/emulators/EmulatorFormats.h"

namespace bootdeck {

namespace {

// The sections only one of the variants has (as each writes its file in full); the rest are
// shared or DOSBox's own.
constexpr std::array<const char*, 6> kDosboxXSections = {
    "config", "log", "pc98", "dosv", "ttf", "4dos",
};
constexpr std::array<const char*, 7> kStagingSections = {
    "composite", "capture", "fluidsynth", "mt32", "ethernet", "reelmagic", "soundcanvas",
};

template <std::size_t N>
bool HasSection(const ConfigText& text, const std::array<const char*, N>& names) {
  for (const char* name : names) {
    if (text.Find(QString::fromLatin1(name)) != nullptr) return true;
  }
  return false;
}

// The comment each variant writes at the top of the file it makes ("# This is the
// configuration file for DOSBox-X 2023.10.06. ...", "... for dosbox-staging (0.80.1).",
// "... for DOSBox Staging (0.81.0).", "... for DOSBox 0.74-3. ..."); nothing when the file
// begins without one.
std::optional<Emulator> KindOfHeader(const ConfigText& text) {
  const ConfigText::Section& lead = text.Sections().front();
  for (int line = lead.first; line < lead.end; ++line) {
    if (!text.IsComment(line)) continue;
    const QString comment = QString::fromUtf8(text.Trimmed(line)).toLower();
    if (!comment.contains(QLatin1String("configuration file for"))) continue;
    if (comment.contains(QLatin1String("dosbox-x"))) return Emulator::kDosboxX;
    if (comment.contains(QLatin1String("dosbox-staging")) ||
        comment.contains(QLatin1String("dosbox staging"))) {
      return Emulator::kDosboxStaging;
    }
    if (comment.contains(QLatin1String("dosbox"))) return Emulator::kDosbox;
  }
  return std::nullopt;
}

std::optional<Emulator> KindOf(const ConfigText& text) {
  std::optional<Emulator> kind = KindOfHeader(text);
  const bool dosboxSections = text.Find(u"autoexec") != nullptr || text.Find(u"dosbox") != nullptr;
  if (!kind && !dosboxSections) return std::nullopt;
  if (kind) return kind;
  // A file without the header (written by hand, or cut down to the settings it changes): its
  // sections tell, and DOSBox-X's "[ide, primary]" and "[ethernet, slirp]" kinds.
  for (const ConfigText::Section& section : text.Sections()) {
    if (section.header >= 0 && section.name.contains(QLatin1Char(','))) return Emulator::kDosboxX;
  }
  if (HasSection(text, kDosboxXSections)) return Emulator::kDosboxX;
  // dosbox-staging's own [dosbox] keys: how the [autoexec] of several files join, the
  // folders it mounts by itself, how much it tells at start.
  if (HasSection(text, kStagingSections)) return Emulator::kDosboxStaging;
  for (const char* key : {"autoexec_section", "automount", "startup_verbosity"}) {
    if (text.Value(u"dosbox", key).has_value()) return Emulator::kDosboxStaging;
  }
  return Emulator::kDosbox;
}

bool SameFolder(const QString& a, const QString& b) {
  const QString canonical = QFileInfo(b).canonicalFilePath();
  return !canonical.isEmpty() && QFileInfo(a).canonicalFilePath() == canonical;
}

// The file each variant reads when started without -conf: DOSBox's ~/.dosbox/dosbox-0.74-3.conf
// (one per version), DOSBox-X's ~/.config/dosbox-x/dosbox-x-2023.10.06.conf and
// dosbox-staging's ~/.config/dosbox/dosbox-staging.conf. The last two follow
// XDG_CONFIG_HOME; either place counts.
bool IsGlobalConfig(const QString& configFile) {
  // The file a link leads to is the one that counts, by the name it has there.
  const QFileInfo file(QFileInfo(configFile).canonicalFilePath());
  const QString folder = file.absolutePath();
  const QString name = file.fileName();
  const QString home = environment::HomeFolder();
  QStringList configHomes = {home + QStringLiteral("/.config")};
  if (!environment::XdgConfigHome().isEmpty()) configHomes.append(environment::XdgConfigHome());

  static const QRegularExpression kDosbox(QStringLiteral("^dosbox-.*\\.conf$"));
  static const QRegularExpression kDosboxX(QStringLiteral("^dosbox-x.*\\.conf$"));
  static const QRegularExpression kStaging(QStringLiteral("^dosbox-staging.*\\.conf$"));
  if (kDosbox.match(name).hasMatch() && SameFolder(folder, home + QStringLiteral("/.dosbox"))) {
    return true;
  }
  for (const QString& configHome : configHomes) {
    if (kDosboxX.match(name).hasMatch() &&
        SameFolder(folder, configHome + QStringLiteral("/dosbox-x"))) {
      return true;
    }
    if (kStaging.match(name).hasMatch() &&
        SameFolder(folder, configHome + QStringLiteral("/dosbox"))) {
      return true;
    }
  }
  return false;
}

// Whether an image becomes the BIOS's first hard disk, which a DOS that BOOT starts sees as
// drive C: IMGMOUNT 2, or IMGMOUNT C, which DOSBox also hands to the BIOS.
bool IsFirstBiosDisk(const AutoexecMount& mount) {
  return mount.image && !mount.unmount && !mount.paths.isEmpty() &&
         (mount.drive == QLatin1Char('2') || mount.drive == QLatin1Char('C'));
}

}  // namespace

std::optional<EmulatorMachine> ReadDosboxMachine(const QString& configFile,
                                                 const QByteArray& bytes) {
  const ConfigText text(bytes, kDosboxCommentStarts);
  const std::optional<Emulator> kind = KindOf(text);
  if (!kind) return std::nullopt;
  EmulatorMachine machine;
  machine.emulator = *kind;
  machine.configFile = configFile;
  // DOSBox resolves a relative mount path against the folder it runs in; the restart runs it
  // in the configuration file's folder.
  machine.workingFolder = QFileInfo(configFile).absolutePath();
  machine.globalConfig = IsGlobalConfig(configFile);

  // Drive C of DOSBox's own DOS, as DOSBox runs the lines: a second MOUNT C while C is
  // mounted is refused, "-u" frees the letter again.
  const DosboxAutoexec autoexec = ReadDosboxAutoexec(text);
  std::optional<AutoexecMount> driveC;
  bool mounted = false;
  for (const AutoexecMount& mount : autoexec.mounts) {
    if (mount.drive != QLatin1Char('C')) continue;
    if (mount.unmount) {
      mounted = false;
    } else if (!mounted && !mount.paths.isEmpty()) {
      driveC = mount;
      mounted = true;
    }
  }
  // BOOT after a hard disk image is given to the BIOS starts the DOS inside it: that image is
  // then drive C, whatever DOSBox's own DOS had mounted as C before.
  const auto biosDisk =
      std::find_if(autoexec.mounts.begin(), autoexec.mounts.end(), IsFirstBiosDisk);
  const bool boots = biosDisk != autoexec.mounts.end() &&
                     std::any_of(autoexec.boots.begin(), autoexec.boots.end(),
                                 [&](int line) { return line > biosDisk->line; });
  if (boots) driveC = *biosDisk;
  machine.bootsImage = boots;
  if (!driveC) {
    machine.notFound.append(
        QCoreApplication::translate("DosboxFile", "no mount c or imgmount c in [autoexec]"));
    return machine;
  }
  const QString path = DosboxHostPath(driveC->paths.front(), machine.workingFolder);
  const QString key = QStringLiteral("%1 %2")
                          .arg(driveC->image ? QStringLiteral("imgmount") : QStringLiteral("mount"))
                          .arg(driveC->drive.toLower());
  const DiskKind diskKind = driveC->image ? DiskKind::kImage : DiskKind::kFolder;
  if (std::optional<QString> problem = DiskProblem(key, path, diskKind)) {
    machine.notFound.append(*problem);
  } else {
    machine.disks.append({QLatin1Char('C'), path});
  }
  return machine;
}

}  // namespace bootdeck
