#include "core/system/MachineConfig.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <cerrno>

#include "core/dos/DosError.h"
#include "core/dos/Environment.h"
#include "core/dos/FileBytes.h"
#include "core/emulators/EmulatorFiles.h"

namespace bootdeck {

namespace {

const QString kFileName = QStringLiteral("bootdeck.conf");

QString Problem(int line, const QString& text) {
  return QCoreApplication::translate("MachineConfig", "%1, line %2: %3")
      .arg(kFileName, QString::number(line), text);
}

}  // namespace

QString MachineHostPath(const QString& written, const QString& machineDirectory) {
  if (written == u'~' || written.startsWith(QStringLiteral("~/"))) {
    return environment::HomeFolder() + written.mid(1);
  }
  return QDir::cleanPath(QDir(machineDirectory).absoluteFilePath(written));
}

QString EmulatorDriveC(const QString& machineDirectory) {
  const MachineConfig config =
      MachineConfig::Read(machineDirectory + QStringLiteral("/bootdeck.conf"));
  if (!config.emulator || !IsDosbox(*config.emulator) || config.emulatorConfig.isEmpty()) {
    return {};
  }
  const std::optional<EmulatorMachine> read =
      ReadEmulatorMachine(MachineHostPath(config.emulatorConfig, machineDirectory));
  if (!read) return {};
  for (const EmulatorDisk& disk : read->disks) {
    if (disk.letter == u'C') return disk.hostPath;
  }
  return {};
}

std::optional<DosVersion> ParseDosVersion(const QString& text) {
  // "6.22", "5.0", "7": the minor part counts hundredths, so "6.2" is 6.20 as DOS has it.
  static const QRegularExpression kVersion(
      QStringLiteral(R"(^\s*(\d{1,3})\s*(?:\.\s*(\d{1,2})\s*)?$)"));
  const QRegularExpressionMatch match = kVersion.match(text);
  if (!match.hasMatch()) return std::nullopt;
  const uint32_t major = match.captured(1).toUInt();
  if (major > 255) return std::nullopt;
  QString minorText = match.captured(2);
  if (minorText.size() == 1) minorText += u'0';
  const uint32_t minor = minorText.isEmpty() ? 0u : minorText.toUInt();
  return DosVersion{static_cast<uint8_t>(major), static_cast<uint8_t>(minor)};
}

MachineConfig MachineConfig::Read(const QString& hostPath) {
  try {
    return Parse(ReadHostFile(hostPath));
  } catch (const DosError& error) {
    if (error.hostErrno == ENOENT || error.hostErrno == ENOTDIR) return {};
    MachineConfig config;
    config.problems.append(QCoreApplication::translate("MachineConfig", "%1: cannot be read (%2)")
                               .arg(kFileName, error.reason.isEmpty()
                                                   ? error.HostDetails().mid(hostPath.size() + 2)
                                                   : error.reason));
    return config;
  }
}

MachineConfig MachineConfig::Parse(const QByteArray& text) {
  MachineConfig config;
  enum class Where { kNoSection, kMachine, kOtherSection } where = Where::kNoSection;
  int dosVersionLine = 0;
  const QList<QByteArray> lines = text.split('\n');
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const int number = static_cast<int>(i) + 1;
    // The file is the user's own: UTF-8, as the rest of the desktop writes it.
    const QString line = QString::fromUtf8(lines.at(i)).trimmed();
    if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#')) continue;
    if (line.startsWith(u'[')) {
      if (!line.endsWith(u']')) {
        config.problems.append(Problem(
            number,
            QCoreApplication::translate("MachineConfig", "a section name lacks its \"]\"")));
        where = Where::kOtherSection;
      } else if (line.mid(1, line.size() - 2)
                     .trimmed()
                     .compare(QStringLiteral("Machine"), Qt::CaseInsensitive) == 0) {
        where = Where::kMachine;
      } else {
        config.problems.append(Problem(
            number,
            QCoreApplication::translate("MachineConfig", "unknown section %1 (only [Machine])")
                .arg(line)));
        where = Where::kOtherSection;
      }
      continue;
    }
    const qsizetype equals = line.indexOf(u'=');
    if (equals <= 0) {
      config.problems.append(Problem(
          number, QCoreApplication::translate("MachineConfig", "not Key=Value: %1").arg(line)));
      continue;
    }
    if (where == Where::kOtherSection) continue;  // its section is reported already
    const QString key = line.left(equals).trimmed();
    const QString value = line.mid(equals + 1).trimmed();
    if (where == Where::kNoSection) {
      config.problems.append(Problem(
          number,
          QCoreApplication::translate("MachineConfig", "%1 comes before [Machine]").arg(key)));
      continue;
    }
    const auto is = [&key](const char* wanted) {
      return key.compare(QLatin1String(wanted), Qt::CaseInsensitive) == 0;
    };
    if (is("Name")) {
      config.name = value;
    } else if (is("Restart")) {
      config.restart = value;
    } else if (is("DosVersion")) {
      if (ParseDosVersion(value)) {
        config.dosVersion = value;
        dosVersionLine = number;
      } else {
        config.problems.append(
            Problem(number, QCoreApplication::translate(
                                "MachineConfig", "DosVersion is not a DOS version such as 6.22: %1")
                                .arg(value)));
      }
    } else if (is("AllowLinksTo")) {
      for (const QString& folder : value.split(u';')) {
        if (!folder.trimmed().isEmpty()) config.allowLinksTo.append(folder.trimmed());
      }
    } else if (is("Os")) {
      if (const std::optional<DosKind> os = DosKindNamed(value.toUpper())) {
        config.os = os;
      } else {
        config.problems.append(Problem(
            number,
            QCoreApplication::translate(
                "MachineConfig", "Os is MSDOS, NWDOS, FREEDOS, DRDOS, PCDOS or WIN9X, not %1")
                .arg(value)));
      }
    } else if (is("Emulator")) {
      if (const std::optional<Emulator> emulator = EmulatorNamed(value)) {
        config.emulator = emulator;
      } else {
        config.problems.append(Problem(
            number, QCoreApplication::translate("MachineConfig",
                                                "Emulator is dosbox, dosbox-x, dosbox-staging, "
                                                "86box, pcem or qemu, not %1")
                        .arg(value)));
      }
    } else if (is("EmulatorConfig")) {
      config.emulatorConfig = value;
    } else if (is("EmulatorProgram")) {
      config.emulatorProgram = value;
    } else if (is("MadeBy")) {
      config.madeBy = value;
    } else {
      config.problems.append(Problem(
          number, QCoreApplication::translate("MachineConfig",
                                              "unknown key %1 (Name, Restart, DosVersion, Os, "
                                              "AllowLinksTo, Emulator, EmulatorConfig or "
                                              "EmulatorProgram)")
                      .arg(key)));
    }
  }
  // Windows 9x brings its own DOS: 7.0 in Windows 95, 7.1 from its OSR2 on.
  if (config.os == DosKind::kWin9x && !config.dosVersion.isEmpty() &&
      ParseDosVersion(config.dosVersion)->major != 7) {
    config.problems.append(Problem(
        dosVersionLine, QCoreApplication::translate(
                            "MachineConfig", "DosVersion of a WIN9X machine is 7.0 or 7.1, not %1")
                            .arg(config.dosVersion)));
    config.dosVersion.clear();
  }
  return config;
}

}  // namespace bootdeck
