#include "core/use/LivePair.h"

#include <QCoreApplication>
#include <optional>

#include "core/dos/DosError.h"
#include "core/dos/FileBytes.h"
#include "core/dos/TextLines.h"
#include "core/system/DosDetection.h"
#include "core/use/BootCheck.h"
#include "core/use/DosboxLivePair.h"

namespace bootdeck {

namespace {

// The kind of the machine, as the window detects it; asked here so that every caller (the
// window, the commands of scripts) follows it without passing it on.
DosKind KindOf(const Platform& platform) {
  return DetectOperatingSystem(platform.system).kind;
}

// The shell syntax of the kinds whose shell line can name another start file than
// AUTOEXEC.BAT; nothing for the others, whose COMMAND.COM always runs AUTOEXEC.BAT.
std::optional<ShellSyntax> StartFileSyntax(DosKind kind) {
  switch (kind) {
    case DosKind::kFreedos:
      return ShellSyntax::kFreedos;
    case DosKind::kDrdos:
      return ShellSyntax::kDrdos;
    case DosKind::kMsdos:
    case DosKind::kNwdos:
    case DosKind::kPcdos:
    case DosKind::kWin9x:
    case DosKind::kUnknown:
      break;
  }
  return std::nullopt;
}

// The lines of a CONFIG as DOS reads it (up to its Ctrl+Z) and as the check looks at them:
// a line holding a variable is passed over.
QStringList CheckedLines(const QByteArray& configText) {
  const QString text = QString::fromLatin1(TextDosReads(configText));
  QStringList lines;
  for (const QStringView line : TextLines(text)) {
    if (!HoldsVariable(line)) lines.append(line.toString());
  }
  return lines;
}

// DR-DOS reads DCONFIG.SYS where it exists, else CONFIG.SYS; the shell that file starts runs
// the start file its /P: names (AUTODOS7.BAT, as DR-DOS 7.02 and later set up), else
// AUTOEXEC.BAT. The last shell line that names one counts, as the last SHELL= does.
LiveFiles DrdosLiveFiles(const Platform& platform) {
  const LiveFiles standard = StandardLiveFiles();
  LiveFiles live = standard;
  const QString dconfig = LivePath(kDrdosLiveNames.config);
  QByteArray configText;
  try {
    configText = ReadDosFile(platform.machine, dconfig);
    live.config = dconfig;
  } catch (const DosError& error) {
    if (error.number != DosErrorNumber::FileNotFound) throw;
    try {
      configText = ReadDosFile(platform.machine, standard.config);
    } catch (const DosError& standardError) {
      if (standardError.number != DosErrorNumber::FileNotFound) throw;
    }
  }
  const QStringList startFiles = ShellStartFiles(CheckedLines(configText), ShellSyntax::kDrdos);
  if (!startFiles.isEmpty()) live.autoexec = LivePath(startFiles.last());
  return live;
}

}  // namespace

LiveFiles LivePairFor(const Platform& platform) {
  if (const std::optional<DosboxLivePair> dosbox = DosboxLivePair::Of(platform.machine)) {
    return dosbox->names();
  }
  switch (KindOf(platform)) {
    case DosKind::kFreedos:
      return FreedosLiveFiles(platform.files);
    case DosKind::kDrdos:
      return DrdosLiveFiles(platform);
    case DosKind::kMsdos:
    case DosKind::kNwdos:
    case DosKind::kPcdos:
    case DosKind::kWin9x:  // MS-DOS 7's IO.SYS reads the standard pair too
    case DosKind::kUnknown:
      break;
  }
  return StandardLiveFiles();
}

bool HasLiveFileName(DosKind kind, const QString& fileName) {
  const auto isNamed = [&fileName](const LiveFiles& names) {
    return fileName.compare(names.autoexec, Qt::CaseInsensitive) == 0 ||
           fileName.compare(names.config, Qt::CaseInsensitive) == 0;
  };
  return isNamed(kStandardLiveNames) || (kind == DosKind::kFreedos && isNamed(kFreedosLiveNames)) ||
         (kind == DosKind::kDrdos && isNamed(kDrdosLiveNames));
}

QStringList OtherShellStartFiles(const Platform& platform, const LiveFiles& live,
                                 const QByteArray& configText) {
  const std::optional<ShellSyntax> syntax = StartFileSyntax(KindOf(platform));
  if (!syntax) return {};
  QStringList others;
  for (const QString& named : ShellStartFiles(CheckedLines(configText), *syntax)) {
    const QString path = OnBootDrive(named);
    if (path.compare(live.autoexec, Qt::CaseInsensitive) == 0) continue;
    if (!others.contains(path, Qt::CaseInsensitive)) others.append(path);
  }
  return others;
}

QByteArray LiveBytes(const Platform& platform, const QString& file) {
  try {
    return ReadLiveFile(platform.machine, file);
  } catch (const DosError&) {
    return {};
  }
}

QByteArray ReadLiveFile(const Machine& machine, const QString& file) {
  if (const std::optional<DosboxLivePair> dosbox = DosboxLivePair::Of(machine);
      dosbox && dosbox->Holds(file)) {
    return dosbox->View(dosbox->ReadFile(), file);
  }
  return ReadDosFile(machine, file);
}

QByteArray LiveBytesAfter(const Platform& platform, const QString& file, const QByteArray& bytes) {
  const std::optional<DosboxLivePair> dosbox = DosboxLivePair::Of(platform.machine);
  if (!dosbox || !dosbox->Holds(file)) return bytes;
  try {
    return dosbox->View(dosbox->With(dosbox->ReadFile(), file, bytes, DosboxWrite::kPreset), file);
  } catch (const DosError&) {
    return bytes;
  }
}

QString ShellStartSentence(const LiveFiles& live, const QStringList& startFiles) {
  if (startFiles.isEmpty()) return {};
  return QCoreApplication::translate("LivePair",
                                     "The new Config runs %1 at startup; Use replaces %2.")
      .arg(startFiles.join(QCoreApplication::translate("LivePair", " or ")), live.autoexec);
}

QString JoinFileNames(const QStringList& files) {
  if (files.size() <= 1) return files.join(QString());
  return QCoreApplication::translate("LivePair", "%1 and %2")
      .arg(QStringList(files.mid(0, files.size() - 1)).join(QStringLiteral(", ")), files.last());
}

}  // namespace bootdeck
