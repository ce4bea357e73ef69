#include "core/use/LivePair.h"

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
bool IsFreedos(const Platform& platform) {
  return DetectOperatingSystem(platform.system).kind == DosKind::kFreedos;
}

}  // namespace

LiveFiles LivePairFor(const Platform& platform) {
  if (const std::optional<DosboxLivePair> dosbox = DosboxLivePair::Of(platform.machine)) {
    return dosbox->names();
  }
  if (IsFreedos(platform)) return FreedosLiveFiles(platform.files);
  return StandardLiveFiles();
}

bool HasLiveFileName(DosKind kind, const QString& fileName) {
  const auto isNamed = [&fileName](const LiveFiles& names) {
    return fileName.compare(names.autoexec, Qt::CaseInsensitive) == 0 ||
           fileName.compare(names.config, Qt::CaseInsensitive) == 0;
  };
  return isNamed(kStandardLiveNames) || (kind == DosKind::kFreedos && isNamed(kFreedosLiveNames));
}

QStringList OtherShellStartFiles(const Platform& platform, const LiveFiles& live,
                                 const QByteArray& configText) {
  if (!IsFreedos(platform)) return {};
  const QString text = QString::fromLatin1(TextDosReads(configText));
  QStringList lines;
  for (const QStringView line : TextLines(text)) {
    if (!HoldsVariable(line)) lines.append(line.toString());  // not checked, as in the check
  }
  QStringList others;
  for (const QString& named : ShellStartFiles(lines)) {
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
  return QStringLiteral("The new Config runs ") + startFiles.join(QStringLiteral(" or ")) +
         QStringLiteral(" at startup; Use replaces ") + live.autoexec + QLatin1Char('.');
}

QString JoinFileNames(const QStringList& files) {
  if (files.size() <= 1) return files.join(QString());
  return QStringList(files.mid(0, files.size() - 1)).join(QStringLiteral(", ")) +
         QStringLiteral(" and ") + files.last();
}

}  // namespace bootdeck
