#include "core/emulators/EmulatorLaunch.h"

#include <QDir>
#include <QFileInfo>

namespace bootdeck {

std::optional<EmulatorLaunch> BuiltInLaunch(Emulator emulator, const QString& configuration,
                                            const QString& program) {
  if (configuration.isEmpty()) return std::nullopt;
  const QFileInfo info(configuration);
  EmulatorLaunch launch;
  launch.program = program;
  switch (emulator) {
    case Emulator::k86Box: {
      // A virtual machine is its folder: 86Box reads the 86box.cfg there and keeps its
      // NVRAM and screenshots beside it.
      const QString folder = info.isDir() ? info.absoluteFilePath() : info.absolutePath();
      launch.arguments = {QStringLiteral("--vmpath"), folder};
      launch.workingFolder = folder;
      launch.files = {folder, QDir(folder).filePath(QStringLiteral("86box.cfg"))};
      return launch;
    }
    case Emulator::kPcem:
      launch.arguments = {QStringLiteral("--config"), info.absoluteFilePath()};
      launch.workingFolder = info.absolutePath();
      launch.files = {info.absoluteFilePath()};
      return launch;
    case Emulator::kDosbox:
    case Emulator::kDosboxX:
    case Emulator::kDosboxStaging:
      launch.arguments = {QStringLiteral("-conf"), info.absoluteFilePath()};
      launch.workingFolder = info.absolutePath();
      launch.files = {info.absoluteFilePath()};
      return launch;
    case Emulator::kQemu:
      return std::nullopt;
  }
  return std::nullopt;
}

QStringList RunningProgramNames(Emulator emulator, const QString& program) {
  QStringList names = EmulatorPrograms(emulator);
  const QString given = QFileInfo(program).fileName();
  if (!given.isEmpty() && !names.contains(given)) names.append(given);
  return names;
}

}  // namespace bootdeck
