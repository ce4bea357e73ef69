#pragma once

#include <QString>
#include <QVector>
#include <cstdint>

#include "core/dos/DosError.h"
#include "core/dos/Machine.h"
#include "core/dos/TextFile.h"
#include "core/interfaces/UserInterface.h"
#include "core/settings/ProfileStore.h"

namespace bootdeck {

// The names of the multi-configuration files, in the output directory.
inline const QString kGeneratedAutoexecName = QStringLiteral("BDAutoEx.Bat");
inline const QString kGeneratedConfigName = QStringLiteral("BDConfig.Sys");
inline const QString kWorkCopyName = QStringLiteral("C$AutoEx.Bat");
// The title of the Setup dialog's messages.
inline const QString kSetupTitle = QStringLiteral("Setup");

// The Setup dialog's Default Config list as the generators see it: the preset number of
// each entry (entry 0 is "(None)" and maps to 0) and the selected entry (-1 for none).
struct DefaultConfigSelection {
  QVector<int16_t> presetNumbers{0};
  int selectedEntry = 0;

  int Count() const { return static_cast<int>(presetNumbers.size()); }
  // True when an entry other than "(None)" is selected.
  bool HasDefault() const { return selectedEntry > 0 && selectedEntry < Count(); }
};

// One preset as the generators read it.
struct PresetFields {
  QString autoexec;
  QString config;
  QString description;

  // Defined when its Autoexec key exists (the value is not "NotDefined" in any case).
  bool IsDefined() const;
  static bool NamesNoFile(const QString& path);  // "(None)" in any case
};

// The open files of one generator run and the shared error report. The two output files are
// written beside the earlier menu and take its place together, only once both are complete:
// a run that fails leaves the earlier menu whole.
class GeneratorFiles {
 public:
  GeneratorFiles(const Machine& machine, UserInterface& ui) : machine_(machine), ui_(ui) {}
  // Whatever way a run ends, no file stays open.
  ~GeneratorFiles();
  GeneratorFiles(const GeneratorFiles&) = delete;
  GeneratorFiles& operator=(const GeneratorFiles&) = delete;

  const Machine& machine() const { return machine_; }
  TextFileWriter file1;  // the AUTOEXEC-type output
  TextFileWriter file2;  // the CONFIG-type output
  TextFileReader input;  // a preset's CONFIG file

  // Puts both output files in place of the earlier menu, the CONFIG-type file first.
  void CommitOutputs();
  // Shows the message for the error's number (a stop box, title "Setup"; its host path and
  // system error as details) and closes every open file, dropping the unfinished menu.
  // configPath names the preset Config being processed, for error 53.
  void ReportGeneratorError(const DosError& error, const QString& configPath);
  // Closes the input and drops both output files; the earlier menu stays as it was.
  void CloseAll();
  // Opens a preset's CONFIG file as input; false after the skipped-file message when the
  // file, a folder on its way or its drive is missing. Throws DosError 55 when the file is
  // the menu file being written (by whatever path or link: DOS refuses to open a file for
  // reading that is open for writing), and as opening it does otherwise.
  bool OpenPresetConfig(const QString& path);
  // "Error!  Unable to locate file <path>.  Processing of this file has been skipped."
  static QString MissingConfigMessage(const QString& configPath);
  UserInterface& ui() { return ui_; }

 private:
  const Machine& machine_;
  UserInterface& ui_;
};

// Reads Autoexec, Config (at most 55) and Description (at most 30) of [Button n] with the
// default "NotDefined".
PresetFields ReadPresetFiles(ProfileStore& profile, int16_t presetNumber);

}  // namespace bootdeck
