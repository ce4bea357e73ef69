#include "core/menus/MsdosMenu.h"

#include "core/dos/DosError.h"
#include "core/menus/BatchMenu.h"
#include "core/settings/SettingsKeys.h"

namespace bootdeck {

bool BuildMsdosMenu(const QString& outputDirectory, const DefaultConfigSelection& selection,
                    ProfileStore& profile, const Machine& machine, UserInterface& ui) {
  GeneratorFiles files(machine, ui);
  QString configPath;  // the Config path of the preset being processed, for the report
  // Read once for both passes: each read reads the settings file.
  QVector<PresetFields> presets;
  for (int16_t n = settings::kFirstPreset; n <= settings::kLastUserPreset; ++n) {
    presets.append(ReadPresetFiles(profile, n));
  }
  const auto presetOf = [&](int16_t n) -> const PresetFields& {
    return presets.at(n - settings::kFirstPreset);
  };
  try {
    files.file1.Open(machine, outputDirectory + kGeneratedAutoexecName);
    BatchMenuWriter batch(files.file1, outputDirectory);
    batch.WriteOpening({QStringLiteral("GoTo %Config%")});

    files.file2.Open(machine, outputDirectory + kGeneratedConfigName);
    files.file2.WriteLine(QStringLiteral("[Menu]"));

    // First pass: one branch of the AUTOEXEC file and one menu item per defined preset.
    for (int16_t n = settings::kFirstPreset; n <= settings::kLastUserPreset; ++n) {
      const PresetFields& preset = presetOf(n);
      configPath = preset.config;
      if (!preset.IsDefined()) continue;
      const QString number = QString::number(n);
      batch.WriteBranch(QStringLiteral(":Button") + number,
                        QStringLiteral("rem - ") + preset.description, preset.autoexec);
      files.file2.WriteLine(QStringLiteral("MenuItem=Button") + number + QStringLiteral(", ") +
                            preset.description);
    }

    batch.WriteEnding();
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
      const PresetFields& preset = presetOf(n);
      configPath = preset.config;
      if (!preset.IsDefined()) continue;
      files.file2.WriteLine(QStringLiteral("[Button") + QString::number(n) + QLatin1Char(']'));
      files.file2.WriteLine(QStringLiteral(";  ") + preset.description);
      if (!PresetFields::NamesNoFile(preset.config)) {
        if (files.OpenPresetConfig(preset.config)) {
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
    files.ReportGeneratorError(e, configPath);
    return false;
  }
}

}  // namespace bootdeck
