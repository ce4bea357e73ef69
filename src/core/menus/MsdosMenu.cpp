#include "core/menus/MsdosMenu.h"

#include "core/dos/DosError.h"
#include "core/settings/SettingsKeys.h"

namespace bootdeck {

namespace {

// A preset CONFIG file that is not there, whether the file, a folder on its way or its
// drive is missing, only costs that preset its lines. The output-file messages that these
// numbers have elsewhere would point the user at the wrong path.
bool IsMissingInput(int number) {
  return number == DosErrorNumber::kFileNotFound || number == DosErrorNumber::kPathNotFound ||
         number == DosErrorNumber::kDeviceUnavailable;
}

// Opens a preset's CONFIG file for reading; false after the skipped-file message.
bool OpenPresetConfig(GeneratorFiles& files, const QString& path) {
  try {
    files.input.Open(files.machine(), path);
    return true;
  } catch (const DosError& e) {
    if (!IsMissingInput(e.number)) throw;
  }
  files.ui().MsgBox(GeneratorFiles::MissingConfigMessage(path), MsgBoxFlag::kStop, kSetupTitle);
  return false;
}

}  // namespace

bool BuildMsdosMenu(const QString& outputDirectory, const DefaultConfigSelection& selection,
                    ProfileStore& profile, const Machine& machine, UserInterface& ui) {
  GeneratorFiles files(machine, ui);
  const QString workCopy = outputDirectory + kWorkCopyName;
  QString configPath;  // the Config path of the preset being processed, for the report
  try {
    files.file1.Open(machine, outputDirectory + kGeneratedAutoexecName);
    files.file1.WriteLine(QStringLiteral("@Echo Off"));
    files.file1.WriteLine(QStringLiteral("GoTo %Config%"));
    files.file1.WriteLine(QString());

    files.file2.Open(machine, outputDirectory + kGeneratedConfigName);
    files.file2.WriteLine(QStringLiteral("[Menu]"));

    // First pass: one branch of the AUTOEXEC file and one menu item per defined preset.
    for (int16_t n = settings::kFirstPreset; n <= settings::kLastUserPreset; ++n) {
      const PresetFields preset = ReadPresetFiles(profile, n);
      configPath = preset.config;
      if (!preset.IsDefined()) continue;
      const QString number = QString::number(n);
      files.file1.WriteLine(QStringLiteral(":Button") + number);
      files.file1.WriteLine(QStringLiteral("rem - ") + preset.description);
      if (!PresetFields::NamesNoFile(preset.autoexec)) {
        files.file1.WriteLine(QStringLiteral("Copy ") + preset.autoexec + QLatin1Char(' ') +
                              workCopy + QStringLiteral(" > NUL"));
      }
      files.file1.WriteLine(QStringLiteral("GoTo AutoExec"));
      files.file1.WriteLine(QString());
      files.file2.WriteLine(QStringLiteral("MenuItem=Button") + number + QStringLiteral(", ") +
                            preset.description);
    }

    files.file1.WriteLine(QStringLiteral(":AutoExec"));
    files.file1.WriteLine(QLatin1Char('@') + workCopy);
    files.file1.Complete();

    files.file2.WriteLine(QStringLiteral("MenuColor=15,1"));
    if (selection.HasDefault()) {
      files.file2.WriteLine(QStringLiteral("MenuDefault=Button") +
                            QString::number(selection.presetNumbers.at(selection.selectedEntry)) +
                            QStringLiteral(",5"));
    }
    files.file2.WriteLine(QString());
    files.file2.WriteLine(QStringLiteral("[Common]"));
    files.file2.WriteLine(QString());

    // Second pass: each defined preset's block, holding its CONFIG file line for line.
    for (int16_t n = settings::kFirstPreset; n <= settings::kLastUserPreset; ++n) {
      const PresetFields preset = ReadPresetFiles(profile, n);
      configPath = preset.config;
      if (!preset.IsDefined()) continue;
      files.file2.WriteLine(QStringLiteral("[Button") + QString::number(n) + QLatin1Char(']'));
      files.file2.WriteLine(QStringLiteral(";  ") + preset.description);
      if (!PresetFields::NamesNoFile(preset.config)) {
        // The menu file itself, by whatever path or link: DOS refuses to open a file for
        // reading that is open for writing.
        if (files.file2.Replaces(machine, preset.config)) {
          files.ReportGeneratorError(DosErrorNumber::kFileAlreadyOpen, configPath);
          return false;
        }
        if (OpenPresetConfig(files, preset.config)) {
          files.input.CopyLinesTo(files.file2);
          files.input.Close();
        }
      }
      files.file2.WriteLine(QString());
    }

    files.file2.WriteLine(QStringLiteral("[Common]"));
    files.CommitOutputs();
    return true;
  } catch (const DosError& e) {
    files.ReportGeneratorError(e.number, configPath);
    return false;
  }
}

}  // namespace bootdeck
