#include "core/menus/PresetFiles.h"

#include <QCoreApplication>

#include "core/dos/DosError.h"
#include "core/settings/SettingsKeys.h"

namespace bootdeck {

bool PresetFields::IsDefined() const {
  return autoexec.toUpper() != settings::kNotDefined.toUpper();
}

bool PresetFields::NamesNoFile(const QString& path) {
  return path.toUpper() == settings::kNoFile.toUpper();
}

void GeneratorFiles::ReportGeneratorError(const DosError& error, const QString& configPath) {
  QString text;
  switch (error.number) {
    case DosErrorNumber::FileNotFound:
      text = MissingConfigMessage(configPath);
      break;
    case DosErrorNumber::DeviceUnavailable:
      text =
          QCoreApplication::translate("PresetFiles", "Error!  Cannot access path for output file.");
      break;
    case DosErrorNumber::PathNotFound:
      text = QCoreApplication::translate(
          "PresetFiles",
          "Error!  Invalid path for output file.  Select path from the Drive / Path box.");
      break;
    default:
      text = NumberedErrorMessage(error.number);
      break;
  }
  ui_.MsgBox(text, BoxStyle::kStop, kSetupTitle, error.HostDetails());
  CloseAll();
}

bool GeneratorFiles::OpenPresetConfig(const QString& path) {
  try {
    input.Open(machine_, path);
  } catch (const DosError& e) {
    // A missing input only costs that preset its lines. The output-file messages that these
    // numbers have elsewhere would point the user at the wrong path.
    if (e.number != DosErrorNumber::FileNotFound && e.number != DosErrorNumber::PathNotFound &&
        e.number != DosErrorNumber::DeviceUnavailable) {
      throw;
    }
    ui_.MsgBox(MissingConfigMessage(path), BoxStyle::kStop, kSetupTitle, e.HostDetails());
    return false;
  }
  // The file open for reading tells whether it is the menu being written, without a second
  // walk to its name.
  if (file2.Replaces(input.Identity())) {
    input.Close();
    throw DosError{DosErrorNumber::FileAlreadyOpen};
  }
  return true;
}

QString GeneratorFiles::MissingConfigMessage(const QString& configPath) {
  return QCoreApplication::translate(
             "PresetFiles",
             "Error!  Unable to locate file %1.  Processing of this file has been skipped.")
      .arg(configPath);
}

void GeneratorFiles::CommitOutputs() {
  file1.Complete();
  file2.Complete();
  // Both are on the disk now; only a crash between these two renames can split the pair.
  file2.Commit();
  file1.Commit();
}

void GeneratorFiles::CloseAll() {
  input.Close();
  file1.Abort();
  file2.Abort();
}

GeneratorFiles::~GeneratorFiles() {
  CloseAll();
}

PresetFields ReadPresetFiles(ProfileStore& profile, int16_t presetNumber) {
  const QString section = settings::PresetSection(presetNumber);
  // A refused read leaves its value untouched: start from "not defined" so that a preset
  // is never taken for defined on values that were not read.
  PresetFields fields{settings::kNotDefined, settings::kNotDefined, settings::kNotDefined};
  const auto readInto = [&](const settings::TextKey& key, QString& field) {
    const TextRead read = profile.Read(section, key);
    if (!read.failure.refused) field = read.value;
  };
  readInto(settings::kAutoexec.WithDefault(settings::kNotDefined), fields.autoexec);
  readInto(settings::kConfig.WithDefault(settings::kNotDefined), fields.config);
  readInto(settings::kMenuDescription, fields.description);
  return fields;
}

}  // namespace bootdeck
