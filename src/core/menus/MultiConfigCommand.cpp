#include "core/menus/MultiConfigCommand.h"

#include <QCoreApplication>

#include <optional>
#include <utility>

#include "core/dos/DosError.h"
#include "core/dos/DosPath.h"
#include "core/dos/DriveLock.h"
#include "core/menus/FreedosMenu.h"
#include "core/menus/MsdosMenu.h"
#include "core/menus/NwdosMenu.h"
#include "core/settings/Preferences.h"
#include "core/settings/ProfileMessages.h"
#include "core/settings/SettingsKeys.h"

namespace bootdeck {

namespace {

const QChar kLineFeed(10);

// What the window says when the menu is built: one whole sentence for each system, so that
// a language can make its article and its words agree with the system's name (FreeDOS
// spelled as its makers spell it). %1 breaks the line.
QString BuiltText(const DosInfo& dos) {
  const char* text = nullptr;
  switch (dos.kind) {
    case DosKind::kMsdos:
      text = QT_TRANSLATE_NOOP("MultiConfigCommand",
                               "An MSDOS Multi-Configuration has been built%1and assigned to the "
                               "'DOS MultiConfig' Preset%1Button.");
      break;
    case DosKind::kNwdos:
      text = QT_TRANSLATE_NOOP("MultiConfigCommand",
                               "An NWDOS Multi-Configuration has been built%1and assigned to the "
                               "'DOS MultiConfig' Preset%1Button.");
      break;
    case DosKind::kFreedos:
      text = QT_TRANSLATE_NOOP("MultiConfigCommand",
                               "A FreeDOS Multi-Configuration has been built%1and assigned to the "
                               "'DOS MultiConfig' Preset%1Button.");
      break;
    case DosKind::kDrdos:
      text = QT_TRANSLATE_NOOP("MultiConfigCommand",
                               "A DRDOS Multi-Configuration has been built%1and assigned to the "
                               "'DOS MultiConfig' Preset%1Button.");
      break;
    case DosKind::kPcdos:
      text = QT_TRANSLATE_NOOP("MultiConfigCommand",
                               "A PCDOS Multi-Configuration has been built%1and assigned to the "
                               "'DOS MultiConfig' Preset%1Button.");
      break;
    case DosKind::kWin9x:
      text = QT_TRANSLATE_NOOP("MultiConfigCommand",
                               "A WIN9X Multi-Configuration has been built%1and assigned to the "
                               "'DOS MultiConfig' Preset%1Button.");
      break;
    case DosKind::kUnknown:
      break;
  }
  if (text == nullptr) {
    // No menu is built for a system of no known kind; its name is only a fallback here.
    return QCoreApplication::translate("MultiConfigCommand",
                                       "A %1 Multi-Configuration has been built%2and assigned to "
                                       "the 'DOS MultiConfig' Preset%2Button.")
        .arg(dos.OsName(), QString(kLineFeed));
  }
  return QCoreApplication::translate("MultiConfigCommand", text).arg(QString(kLineFeed));
}

}  // namespace

bool RunMultiConfigCommand(const DosInfo& dos, const DefaultConfigSelection& selection,
                           ProfileStore& profile, const Machine& machine, UserInterface& ui,
                           SystemServices& system) {
  const settings::PreferenceRead<QString> defaultPath =
      settings::Preferences(profile).DefaultPath();
  if (!defaultPath) {
    settings::ReportSettingsFailure(ui, defaultPath.failure, settings::FailureWording::kGet);
    return false;
  }
  QString outputDirectory = *defaultPath;
  if (!outputDirectory.endsWith(QLatin1Char('\\'))) outputDirectory += QLatin1Char('\\');
  // The menus and preset 11 go out together: a Bootdeck of another machine directory on the
  // same drive waits until both are written.
  std::optional<DriveLocks> drives;
  try {
    drives.emplace(machine, QList<QChar>{DosPath::Parse(outputDirectory).drive, QLatin1Char('C')});
  } catch (const DosError& error) {
    ui.MsgBox(NumberedErrorMessage(error.number), BoxStyle::kStop, kSetupTitle,
              error.HostDetails());
    return false;
  }

  bool built = false;
  {
    // The generator reads every preset's keys: one read of the settings file for all of
    // them, and a menu of presets as they all stood at one moment.
    const PrivateProfile::Snapshot reads = profile.HoldReads();
    switch (dos.kind) {
      // PC DOS 6 and 7 and the DOS of Windows 9x read MS-DOS 6's [menu] language; DR-DOS
      // reads Novell DOS's, whose labels, SWITCH and CHAIN it brought in.
      case DosKind::kMsdos:
      case DosKind::kPcdos:
      case DosKind::kWin9x:
        built = BuildMsdosMenu(outputDirectory, selection, profile, machine, ui);
        break;
      case DosKind::kNwdos:
      case DosKind::kDrdos:
        built = BuildNwdosMenu(outputDirectory, selection, profile, machine, ui);
        break;
      case DosKind::kFreedos:
        built = BuildFreedosMenu(outputDirectory, selection, profile, machine, ui);
        break;
      case DosKind::kUnknown:
        ui.MsgBox(QCoreApplication::translate("MultiConfigCommand", "Unknown Operating System: %1")
                      .arg(dos.OsName()));
        return false;
    }
  }
  if (!built) return false;  // the generator has reported its error

  // The menu is built either way: in the window its completion follows a failed key's
  // message too; a command tells of no success after a failure.
  const bool assigned = AssignMultiConfigPreset(
      settings::kMultiConfigPreset, outputDirectory + kGeneratedAutoexecName,
      outputDirectory + kGeneratedConfigName, profile, ui, system);
  if (!assigned && ui.IsCommandLine()) return false;
  ui.MsgBox(BuiltText(dos), BoxStyle::kInformation, kSetupTitle);
  return assigned;
}

bool AssignMultiConfigPreset(int16_t presetNumber, const QString& autoexecPath,
                             const QString& configPath, ProfileStore& profile, UserInterface& ui,
                             SystemServices& system) {
  // One write of the settings file for the four keys: the preset changes whole, and the
  // menu costs one durable write of the file instead of four.
  const EntryWrite write =
      profile.Write(settings::PresetSection(presetNumber),
                    {{settings::kLabel.name, settings::kMultiConfigLabel},
                     {settings::kAutoexec.name, autoexecPath},
                     {settings::kConfig.name, configPath},
                     {settings::kDescription.name,
                      settings::kMultiConfigDescriptionPrefix + system.CurrentDate()}});
  if (!write) {
    settings::ReportSettingsFailure(ui, write.failure,
                                    settings::FailureWording::kWriteProfileString);
    return false;
  }
  return true;
}

}  // namespace bootdeck
