#include "core/system/MachineConfig.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cerrno>
#include <utility>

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
  // Read by hand: every start reads the machine's version, and compiling a regular expression
  // for it cost more than the rest of a command's start-up work.
  const qsizetype end = text.size();
  qsizetype at = 0;
  const auto skipBlanks = [&] {
    while (at < end && (text[at] == u' ' || (text[at] >= u'\t' && text[at] <= u'\r'))) ++at;
  };
  // A run of one to `most` ASCII digits and how many there were; nothing for none or more.
  const auto digits = [&](qsizetype most) -> std::optional<std::pair<uint32_t, qsizetype>> {
    const qsizetype start = at;
    uint32_t value = 0;
    while (at < end && text[at] >= u'0' && text[at] <= u'9') {
      if (at - start == most) return std::nullopt;
      value = value * 10 + (text[at].unicode() - u'0');
      ++at;
    }
    if (at == start) return std::nullopt;
    return std::pair{value, at - start};
  };
  skipBlanks();
  const auto major = digits(3);
  if (!major || major->first > 255) return std::nullopt;
  skipBlanks();
  uint32_t minor = 0;
  if (at < end && text[at] == u'.') {
    ++at;
    skipBlanks();
    const auto after = digits(2);
    if (!after) return std::nullopt;
    minor = after->second == 1 ? after->first * 10 : after->first;
    skipBlanks();
  }
  if (at != end) return std::nullopt;
  return DosVersion{static_cast<uint8_t>(major->first), static_cast<uint8_t>(minor)};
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
