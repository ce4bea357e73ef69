#include "core/dos/image/Mtools.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>

#include "core/dos/DosError.h"
#include "core/dos/DriveLock.h"
#include "core/dos/Environment.h"
#include "core/dos/Process.h"
#include "core/dos/image/ImageView.h"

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

// The private folder of this run, made at its first mtools run in Bootdeck's runtime folder
// (beside the drive locks), else in the temporary folder: "mtools-XXXXXX" with the
// configuration file, mtools' home and the files copied to or from an image. A lock on its
// "alive" file, held while the program runs, tells it from the folder of a run that was
// killed, which the next run removes. $TMPDIR is never needed: it may name no folder at all.
class PrivateFolder {
 public:
  PrivateFolder() {
    for (const QString& parent : {DriveLock::Folder(), QDir::tempPath(), QStringLiteral("/tmp")}) {
      if (Make(parent)) break;
    }
    QFile file(Path(QStringLiteral("mtoolsrc")));
    if (!path_.isEmpty() && file.open(QIODevice::WriteOnly)) file.write(kConfiguration);
  }
  ~PrivateFolder() {
    if (!path_.isEmpty()) QDir(path_).removeRecursively();
    if (alive_ >= 0) ::close(alive_);
  }
  PrivateFolder(const PrivateFolder&) = delete;
  PrivateFolder& operator=(const PrivateFolder&) = delete;

  QString path() const { return path_; }
  QString Path(const QString& name) const { return path_ + QLatin1Char('/') + name; }

 private:
  // The folder gets its "mtools-" name only once its "alive" file is locked: a run that
  // starts meanwhile must not take a folder being made for a dead run's.
  bool Make(const QString& parent) {
    if (parent.isEmpty() || !QDir().mkpath(parent)) return false;
    RemoveDeadRuns(parent);
    QByteArray making = QFile::encodeName(parent + QStringLiteral("/.making-XXXXXX"));
    if (::mkdtemp(making.data()) == nullptr) return false;
    const QByteArray named = QFile::encodeName(parent) + "/mtools-" + making.right(6);
    const int alive = ::open((making + "/alive").constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (alive < 0 || ::flock(alive, LOCK_EX | LOCK_NB) != 0 ||
        ::rename(making.constData(), named.constData()) != 0) {
      if (alive >= 0) ::close(alive);
      QDir(QFile::decodeName(making)).removeRecursively();
      return false;
    }
    path_ = QFile::decodeName(named);
    alive_ = alive;
    return true;
  }

  // A folder whose "alive" file nobody holds belongs to a run that ended without removing
  // it, as does one that a killed run was still making (older than a minute).
  static void RemoveDeadRuns(const QString& parent) {
    const QFileInfoList folders =
        QDir(parent).entryInfoList({QStringLiteral("mtools-*"), QStringLiteral(".making-*")},
                                   QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QFileInfo& folder : folders) {
      const QByteArray alive = QFile::encodeName(folder.filePath() + QStringLiteral("/alive"));
      const int fd = folder.fileName().startsWith(QLatin1Char('.'))
                         ? -1
                         : ::open(alive.constData(), O_RDONLY | O_CLOEXEC);
      const bool dead = fd >= 0 ? ::flock(fd, LOCK_EX | LOCK_NB) == 0
                                : folder.lastModified().secsTo(QDateTime::currentDateTime()) > 60;
      if (dead) QDir(folder.filePath()).removeRecursively();
      if (fd >= 0) ::close(fd);
    }
  }

  QString path_;
  int alive_ = -1;
};

const PrivateFolder& Private() {
  static const PrivateFolder folder;
  return folder;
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
  environment.insert(QStringLiteral("MTOOLSRC"), Private().Path(QStringLiteral("mtoolsrc")));
  environment.insert(QStringLiteral("HOME"), Private().path());
  // Names come out as UTF-8 whatever the user's locale, and error texts in English, which
  // is what DosErrorOfMtools reads.
  environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
  return environment;
}

}  // namespace

QString MtoolsImageArgument(const QString& imagePath, qint64 offset) {
  QString image = imagePath;
  // mtools splits its -i argument at "@@", so a path that holds it is reached through a link.
  if (image.contains(QLatin1String("@@"))) {
    image = Private().path() + QStringLiteral("/image-") +
            QString::fromLatin1(
                QCryptographicHash::hash(imagePath.toUtf8(), QCryptographicHash::Sha1).toHex());
    QFile::link(QFileInfo(imagePath).absoluteFilePath(), image);
  }
  return image + QStringLiteral("@@") + QString::number(offset);
}

QList<MtoolsOutcome> RunMtools(const QList<MtoolsCall>& calls) {
  const QStringList environment = MtoolsEnvironment().toStringList();
  // A tool writing into a raw view keeps the view alive until it has ended.
  const std::vector<int> keepAlives = ImageViews::KeepAliveDescriptors();
  QList<Process> processes;
  for (const MtoolsCall& call : calls) {
    Process process(call.tool, call.arguments);
    process.SetEnvironment(environment);
    process.SetWorkingFolder(Private().path());
    process.SetCaptureOutput(true);
    process.SetTimeLimit(kTimeoutMillis);
    process.SetKeptDescriptors(keepAlives);
    processes.append(process);
  }
  const QList<ProcessResult> results = Process::RunAll(processes);
  QList<MtoolsOutcome> outcomes;
  for (qsizetype i = 0; i < results.size(); ++i) {
    const ProcessResult& result = results.at(i);
    MtoolsOutcome outcome;
    outcome.tool = calls.at(i).tool;
    outcome.started = result.started;
    outcome.startError = result.StartError();
    outcome.exitCode = result.timedOut ? -1 : result.exitCode;
    outcome.output = result.output;
    outcome.errors = result.errors;
    outcomes.append(outcome);
  }
  return outcomes;
}

QString MtoolsScratchPath() {
  static quint64 next = 0;
  return Private().Path(QStringLiteral("scratch-%1").arg(++next));
}

MtoolsOutcome RunMtools(const MtoolsCall& call) {
  return RunMtools(QList<MtoolsCall>{call}).first();
}

DosErrorNumber DosErrorOfMtools(const MtoolsOutcome& outcome) {
  using enum DosErrorNumber;
  const QByteArray& text = outcome.errors;
  if (text.contains("Disk full") || text.contains("No directory slots") ||
      text.contains("No free")) {
    return DiskFull;
  }
  if (text.contains("Permission denied") || text.contains("Read-only file system") ||
      text.contains("read-only")) {
    return PathFileAccessError;
  }
  if (text.contains("not found")) return FileNotFound;
  return DeviceIoError;
}

}  // namespace bootdeck
