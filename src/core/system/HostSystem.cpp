#include "core/system/HostSystem.h"

#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <cerrno>

#include "core/dos/DosError.h"
#include "core/system/CommandLine.h"
#include "core/system/DetachedProcess.h"
#include "core/system/EditorCommand.h"

// The process environment in its own order (QProcessEnvironment sorts it by name).
extern char** environ;

namespace bootdeck {

namespace {

constexpr int kRestartSystem = 67;
// Windows 3.10 in the low-order word: major version in the low byte, minor in the high one.
constexpr uint32_t kWindowsVersion = 0x0A03u;
constexpr uint32_t kDefaultDosVersion = (6u << 24) | (22u << 16) | kWindowsVersion;

// Qt's long time format may name the time zone ("t"); the General Date never shows one.
QString WithoutTimeZone(const QString& format) {
  QString result;
  bool quoted = false;
  for (const QChar c : format) {
    if (c == u'\'') quoted = !quoted;
    if (!quoted && c == u't') continue;
    result += c;
  }
  return result.simplified();
}

}  // namespace

uint32_t HostSystem::GetVersion() {
  // "6.22", "5.0", "7": the minor part counts hundredths, so "6.2" is 6.20 as DOS has it.
  static const QRegularExpression kVersion(
      QStringLiteral(R"(^\s*(\d{1,3})\s*(?:\.\s*(\d{1,2})\s*)?$)"));
  const QRegularExpressionMatch match =
      kVersion.match(qEnvironmentVariable("BOOTDECK_DOS_VERSION"));
  if (!match.hasMatch()) return kDefaultDosVersion;
  const uint32_t major = match.captured(1).toUInt();
  QString minorText = match.captured(2);
  if (minorText.size() == 1) minorText += u'0';
  const uint32_t minor = minorText.isEmpty() ? 0u : minorText.toUInt();
  if (major > 255) return kDefaultDosVersion;
  return (major << 24) | (minor << 16) | kWindowsVersion;
}

QString HostSystem::EnvironmentString(int index) {
  if (index < 1 || environ == nullptr) return {};
  for (int i = 1; environ[i - 1] != nullptr; ++i) {
    if (i == index) return QString::fromLocal8Bit(environ[i - 1]);
  }
  return {};
}

QDateTime HostSystem::Now() {
  return QDateTime::currentDateTime();
}

QString HostSystem::GeneralDate(const QDateTime& when) {
  const QLocale locale = QLocale::system();
  return locale.toString(when.date(), QLocale::ShortFormat) + u' ' +
         locale.toString(when.time(), WithoutTimeZone(locale.timeFormat(QLocale::LongFormat)));
}

bool HostSystem::ExitWindows(int returnCode, int /*reserved*/) {
  if (returnCode != kRestartSystem) return false;
  QProcess process;
  process.setProcessChannelMode(QProcess::ForwardedChannels);
  process.setStandardInputFile(QProcess::nullDevice());
  if (qEnvironmentVariableIsSet("BOOTDECK_RESTART")) {
    // The user's own command (restart an emulator, say): a shell is what it is written for.
    process.start(QStringLiteral("/bin/sh"),
                  {QStringLiteral("-c"), qEnvironmentVariable("BOOTDECK_RESTART")});
  } else {
    process.start(QStringLiteral("systemctl"), {QStringLiteral("reboot")});
  }
  if (!process.waitForStarted(-1) || !process.waitForFinished(-1)) return false;
  return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

void HostSystem::StartProgram(const QString& command, const QStringList& dosPathArguments) {
  // An editor command that cannot even be split names no program that can be located.
  const std::optional<QStringList> words = SplitCommand(command);
  if (!words || words->isEmpty()) throw DosError{DosErrorNumber::kFileNotFound};
  const std::optional<Editor> editor = FindEditor(*words, &machine_);
  if (!editor) throw DosError{DosErrorNumber::kFileNotFound};

  QStringList files;
  for (const QString& dosPath : dosPathArguments) files.append(machine_.HostPath(dosPath));
  const QList<EditorLaunch> launches = editor->Launches(files);
  if (launches.isEmpty()) throw DosError{DosErrorNumber::kFileNotFound};

  // No shell and no xdg-open (which may run a .BAT file): each argument reaches the program
  // as one word, whatever characters it holds, and a program that fails to start is reported.
  for (const EditorLaunch& launch : launches) {
    const int error = StartDetached(launch.program, launch.arguments, launch.workingDirectory);
    if (error == ENOENT || error == ENOTDIR) throw DosError{DosErrorNumber::kFileNotFound};
    if (error != 0) throw DosError{DosErrorNumber::kPathFileAccessError};
  }
}

}  // namespace bootdeck
