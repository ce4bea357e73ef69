#include "core/system/EmulatorLayers.h"

#include <QDir>
#include <QFileInfo>

#include "core/dos/Environment.h"
#include "core/editor/HostCommands.h"

namespace bootdeck {

// dosbox-staging's primary configuration on Linux, as its manual and wiki place it:
// dosbox-staging.conf in the dosbox folder of the XDG configuration home.
QString StagingPrimaryConfig() {
  QString home = environment::XdgConfigHome();
  // The XDG rule: a relative value counts as not set.
  if (home.isEmpty() || !QDir::isAbsolutePath(home)) {
    home = environment::HomeFolder() + QStringLiteral("/.config");
  }
  return QDir::cleanPath(home + QStringLiteral("/dosbox/dosbox-staging.conf"));
}

QString MachineRestartCommand(const MachineConfig& config) {
  const QString fromEnvironment = environment::RestartCommand();
  return fromEnvironment.isEmpty() ? config.restart : fromEnvironment;
}

QStringList EmulatorLayers(const MachineConfig& config, const QString& machineDirectory) {
  if (!config.emulator) return {};
  const QString given = config.emulatorConfig.isEmpty()
                            ? QString()
                            : MachineHostPath(config.emulatorConfig, machineDirectory);
  switch (*config.emulator) {
    case Emulator::k86Box: {
      if (given.isEmpty()) return {};
      const QFileInfo info(given);
      return {info.isDir() ? QDir(given).filePath(QStringLiteral("86box.cfg")) : given};
    }
    case Emulator::kPcem:
      return given.isEmpty() ? QStringList() : QStringList{given};
    case Emulator::kQemu:
      return {};
    case Emulator::kDosbox:
    case Emulator::kDosboxX:
    case Emulator::kDosboxStaging:
      break;
  }
  QStringList files;
  bool primary = *config.emulator == Emulator::kDosboxStaging;
  const QString command = MachineRestartCommand(config);
  if (!command.isEmpty()) {
    const QStringList words = SplitCommand(command).value_or(QStringList());
    for (qsizetype i = 0; i < words.size(); ++i) {
      const QString& word = words.at(i);
      if ((word == QStringLiteral("-conf") || word == QStringLiteral("--conf")) &&
          i + 1 < words.size()) {
        files.append(MachineHostPath(words.at(++i), machineDirectory));
      } else if (word == QStringLiteral("-noprimaryconf") ||
                 word == QStringLiteral("--noprimaryconf")) {
        primary = false;
      }
    }
  }
  if (files.isEmpty() && !given.isEmpty()) files.append(given);
  if (primary) files.prepend(StagingPrimaryConfig());
  return files;
}

}  // namespace bootdeck
