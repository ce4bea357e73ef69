#include "core/dos/image/Mtools.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>
#include <vector>

#include "core/dos/DosError.h"
#include "core/dos/Environment.h"

namespace bootdeck {

namespace {

// Every setting that changes what mtools writes into an image or prints: plain 8.3 entries
// without long names, names shown as stored, dates as yyyy-mm-dd and times on a 24-hour clock,
// the usual sanity checks kept but FATs larger than needed accepted (some DOS formatters make
// them). Set here, these win over /etc/mtools.conf; ~/.mtoolsrc is never read because HOME
// points at this folder too, which also keeps mtools' current-directory file (.mcwd) here.
constexpr char kConfiguration[] =
    "MTOOLS_NO_VFAT=1\n"
    "MTOOLS_LOWER_CASE=0\n"
    "MTOOLS_DOTTED_DIR=0\n"
    "MTOOLS_TWENTY_FOUR_HOUR_CLOCK=1\n"
    "MTOOLS_DATE_STRING=\"yyyy-mm-dd\"\n"
    "MTOOLS_SKIP_CHECK=0\n"
    "MTOOLS_FAT_COMPATIBILITY=1\n";

constexpr int kTimeoutMillis = 120000;

// The private folder with the configuration file, made at the first run.
const QTemporaryDir& PrivateFolder() {
  static const std::unique_ptr<QTemporaryDir> folder = [] {
    auto made = std::make_unique<QTemporaryDir>();
    QFile file(made->filePath(QStringLiteral("mtoolsrc")));
    if (file.open(QIODevice::WriteOnly)) file.write(kConfiguration);
    return made;
  }();
  return *folder;
}

// The program's environment without the variables that would change mtools' behaviour.
QProcessEnvironment MtoolsEnvironment() {
  QProcessEnvironment environment = environment::ForChild();
  for (const QString& name : environment.keys()) {
    if (name.startsWith(QLatin1String("MTOOLS")) || name == QLatin1String("MCWD") ||
        name.startsWith(QLatin1String("LC_")) || name == QLatin1String("LANG") ||
        name == QLatin1String("LANGUAGE")) {
      environment.remove(name);
    }
  }
  environment.insert(QStringLiteral("MTOOLSRC"),
                     PrivateFolder().filePath(QStringLiteral("mtoolsrc")));
  environment.insert(QStringLiteral("HOME"), PrivateFolder().path());
  // Names come out as UTF-8 whatever the user's locale, and error texts in English, which
  // is what DosErrorOfMtools reads.
  environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
  return environment;
}

QString& MissingNotice() {
  static QString notice;
  return notice;
}

bool& MissingTold() {
  static bool told = false;
  return told;
}

}  // namespace

QString MtoolsImageArgument(const QString& imagePath, qint64 offset) {
  QString image = imagePath;
  // mtools splits its -i argument at "@@", so a path that holds it is reached through a link.
  if (image.contains(QLatin1String("@@"))) {
    image = PrivateFolder().path() + QStringLiteral("/image-") +
            QString::fromLatin1(
                QCryptographicHash::hash(imagePath.toUtf8(), QCryptographicHash::Sha1).toHex());
    QFile::link(QFileInfo(imagePath).absoluteFilePath(), image);
  }
  return image + QStringLiteral("@@") + QString::number(offset);
}

QList<MtoolsOutcome> RunMtools(const QList<MtoolsCall>& calls) {
  const QProcessEnvironment environment = MtoolsEnvironment();
  std::vector<std::unique_ptr<QProcess>> processes;
  for (const MtoolsCall& call : calls) {
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(environment);
    process->setWorkingDirectory(PrivateFolder().path());
    process->setStandardInputFile(QProcess::nullDevice());
    process->start(call.tool, call.arguments);
    processes.push_back(std::move(process));
  }
  QList<MtoolsOutcome> outcomes;
  for (auto& process : processes) {
    MtoolsOutcome outcome;
    outcome.started = process->waitForStarted(-1) || process->state() != QProcess::NotRunning;
    if (outcome.started) {
      if (!process->waitForFinished(kTimeoutMillis)) {
        process->kill();
        process->waitForFinished(-1);
      }
      outcome.exitCode = process->exitStatus() == QProcess::NormalExit ? process->exitCode() : -1;
      outcome.output = process->readAllStandardOutput();
      outcome.errors = process->readAllStandardError();
    }
    outcomes.append(outcome);
  }
  return outcomes;
}

QString MtoolsScratchPath() {
  static quint64 next = 0;
  return PrivateFolder().filePath(QStringLiteral("scratch-%1").arg(++next));
}

MtoolsOutcome RunMtools(const MtoolsCall& call) {
  return RunMtools(QList<MtoolsCall>{call}).first();
}

void RequireMtoolsStarted(const MtoolsOutcome& outcome) {
  if (outcome.started) return;
  if (!MissingTold()) {
    MissingTold() = true;
    MissingNotice() = QStringLiteral(
        "Bootdeck cannot read the drives that are disk images: they need the program mtools, "
        "which is not installed. Install the package mtools (on Debian or Ubuntu: sudo apt "
        "install mtools), then start Bootdeck again. Until then these drives are not ready.");
    std::fprintf(stderr, "bootdeck: %s\n", qUtf8Printable(MissingNotice()));
  }
  throw DosError{DosErrorNumber::kDiskNotReady};
}

void ForgetMtoolsMissing() {
  MissingTold() = false;
  MissingNotice().clear();
}

QString TakeMtoolsMissingNotice() {
  QString notice;
  notice.swap(MissingNotice());
  return notice;
}

int DosErrorOfMtools(const MtoolsOutcome& outcome) {
  using namespace DosErrorNumber;
  const QByteArray& text = outcome.errors;
  if (text.contains("Disk full") || text.contains("No directory slots") ||
      text.contains("No free")) {
    return kDiskFull;
  }
  if (text.contains("Permission denied") || text.contains("Read-only file system") ||
      text.contains("read-only")) {
    return kPathFileAccessError;
  }
  if (text.contains("not found")) return kFileNotFound;
  return kDeviceIoError;
}

}  // namespace bootdeck
