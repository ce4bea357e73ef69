#include "cli/SetCommand.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>
#include <optional>

#include "cli/OpenSettings.h"
#include "cli/PresetNumberArgument.h"
#include "cli/PresetWrites.h"
#include "cli/RequireDrives.h"
#include "cli/UsageText.h"
#include "core/dos/DosError.h"
#include "core/dos/DosPath.h"
#include "core/emulators/Emulator.h"
#include "core/interfaces/Platform.h"
#include "core/settings/ProfileMessages.h"
#include "core/settings/SettingsKeys.h"
#include "core/system/DosDetection.h"
#include "core/system/MachineConfig.h"
#include "core/use/PresetAssignment.h"

namespace bootdeck::cli {

namespace {

// Writes BootGUI= of the preset; a failure is told as the other keys' are.
bool StoreBootGui(ProfileStore& profile, UserInterface& ui, int16_t number, const QString& value) {
  const EntryWrite write =
      profile.Write(settings::PresetSection(number), settings::kBootGui.name, value);
  if (!write) {
    settings::ReportSettingsFailure(ui, write.failure,
                                    settings::FailureWording::kWriteProfileString);
  }
  return write.written;
}

const QString kAutoexecOption = QStringLiteral("autoexec");
const QString kConfigOption = QStringLiteral("config");
const QString kLabelOption = QStringLiteral("label");
const QString kDescriptionOption = QStringLiteral("description");
const QString kBootGuiOption = QStringLiteral("boot-gui");

// BootGUI= as --boot-gui gives it: "1" for on, "0" for off; nothing for another word.
std::optional<QString> BootGuiValue(const QString& word) {
  if (word.compare(QLatin1String("on"), Qt::CaseInsensitive) == 0) return QStringLiteral("1");
  if (word.compare(QLatin1String("off"), Qt::CaseInsensitive) == 0) return QStringLiteral("0");
  return std::nullopt;
}

// Whether the machine runs in DOSBox, which boots no CONFIG.SYS: there an Autoexec may stand
// alone.
bool RunsInDosbox(const Machine& machine) {
  const std::optional<Emulator> emulator = MachineConfig::Read(machine.ConfigFile()).emulator;
  return emulator && IsDosbox(*emulator);
}

}  // namespace

SetCommand::SetCommand() {
  name = QStringLiteral("set");
  description = QCoreApplication::translate(
      "SetCommand",
      "Store a pair of files on preset N (1 to 10), as the window's Set does: the same check "
      "of the files (not the live AUTOEXEC.BAT or CONFIG.SYS, no .COM or .EXE), the same keys. "
      "The paths are DOS paths on the machine's drives, such as C:\\CONFIGS\\NET.BAT. On a "
      "DOSBox machine (Emulator=dosbox, dosbox-x or dosbox-staging in bootdeck.conf) --config "
      "may be left out; the preset then names no Config.");
  options = {
      QCommandLineOption(
          kAutoexecOption,
          QCoreApplication::translate("SetCommand", "The AUTOEXEC-type file (required)."),
          QStringLiteral("PATH")),
      QCommandLineOption(
          kConfigOption,
          QCoreApplication::translate("SetCommand",
                                      "The CONFIG-type file (required, but for a DOSBox machine)."),
          QStringLiteral("PATH")),
      QCommandLineOption(kLabelOption,
                         QCoreApplication::translate("SetCommand",
                                                     "The button's label, up to 20 characters; a "
                                                     "\"&\" marks its Alt key. Default: \"Preset "
                                                     "&N\"."),
                         QStringLiteral("TEXT")),
      QCommandLineOption(kDescriptionOption,
                         QCoreApplication::translate("SetCommand",
                                                     "The description, up to 43 characters (the "
                                                     "DOS boot menus show the first 30). "
                                                     "Default: none."),
                         QStringLiteral("TEXT")),
      QCommandLineOption(kBootGuiOption,
                         QCoreApplication::translate("SetCommand",
                                                     "On a Windows 9x machine: whether a Use of "
                                                     "the preset starts Windows (on) or stops at "
                                                     "the DOS prompt (off), as BootGUI= of "
                                                     "C:\\MSDOS.SYS. Given alone, it changes only "
                                                     "this of the preset."),
                         QStringLiteral("on|off"))};
  positionalArguments = {{QStringLiteral("N"), QCoreApplication::translate(
                                                   "SetCommand", "The preset number, 1 to 10.")}};
}

int SetCommand::Execute(const CommandContext& context, const QCommandLineParser& parser) {
  const std::optional<int16_t> number = PresetNumberArgument(context, parser, name);
  if (!number) return 2;
  const Platform& platform = context.platform;
  if (*number == settings::kMultiConfigPreset) {
    platform.ui.MsgBox(kReservedPresetMessage, BoxStyle::kStop);
    context.err << ProgramName() << u' ' << name << QStringLiteral(": ")
                << QCoreApplication::translate(
                       "SetCommand",
                       "preset 11 holds the DOS MultiConfig menu, which 'bootdeck menu' builds.")
                << u'\n';
    return 2;
  }
  std::optional<QString> bootGui;
  if (parser.isSet(kBootGuiOption)) {
    bootGui = BootGuiValue(parser.value(kBootGuiOption));
    if (!bootGui) {
      return UsageError(
          context, name,
          QCoreApplication::translate("SetCommand", "--boot-gui takes on or off, not '%1'.")
              .arg(parser.value(kBootGuiOption)));
    }
    // Alone, it is the one key of the preset that changes.
    if (!parser.isSet(kAutoexecOption) && !parser.isSet(kConfigOption) &&
        !parser.isSet(kLabelOption) && !parser.isSet(kDescriptionOption)) {
      if (!RequireDrives(context)) return 1;
      const PresetWriteLocks locks(context, name);
      if (!locks) return 1;
      ProfileStore profile(platform.profile);
      OpenSettings(profile);
      return StoreBootGui(profile, platform.ui, *number, *bootGui) ? 0 : 1;
    }
  }
  if (!parser.isSet(kAutoexecOption)) {
    return UsageError(context, name,
                      QCoreApplication::translate("SetCommand", "--autoexec is required."));
  }
  const bool configGiven = parser.isSet(kConfigOption);
  if (!configGiven && !RunsInDosbox(platform.machine)) {
    return UsageError(context, name,
                      QCoreApplication::translate("SetCommand",
                                                  "--config is required (only a DOSBox machine "
                                                  "may leave it out)."));
  }

  settings::StoredPreset preset;
  preset.number = *number;
  preset.label = parser.isSet(kLabelOption) ? parser.value(kLabelOption)
                                            : settings::DefaultPresetLabel(*number);
  preset.description = parser.value(kDescriptionOption);
  // An empty label (blanks are trimmed away) reads as none: the window would report it, and the
  // next first start would take preset 1 for free and store its backup there.
  if (preset.label.trimmed().isEmpty()) {
    return UsageError(context, name,
                      QCoreApplication::translate(
                          "SetCommand", "--label is empty (leave it out for the preset's own)."));
  }
  // A longer text would be stored whole and read back cut, a line break would end the
  // settings file's line, and the file holds Latin-1 alone.
  const struct {
    const QString& option;
    const QString& value;
    int16_t maxLength;
  } texts[] = {{kLabelOption, preset.label, settings::kLabel.maxLength},
               {kDescriptionOption, preset.description, settings::kDescription.maxLength}};
  for (const auto& text : texts) {
    if (text.value.size() > text.maxLength) {
      return UsageError(
          context, name,
          QCoreApplication::translate("SetCommand", "--%1 is longer than %2 characters.")
              .arg(text.option)
              .arg(text.maxLength));
    }
    for (const QChar character : text.value) {
      if (character.category() == QChar::Other_Control) {
        return UsageError(context, name,
                          QCoreApplication::translate(
                              "SetCommand", "--%1 holds a control character (a line break?).")
                              .arg(text.option));
      }
      if (character.unicode() > 0xFF) {
        return UsageError(context, name,
                          QCoreApplication::translate(
                              "SetCommand", "--%1 holds '%2', which the settings file cannot keep.")
                              .arg(text.option, QString(character)));
      }
    }
  }

  const DosKind kind = DetectOperatingSystem(platform.system).kind;
  const struct {
    const QString& option;
    QString& stored;
  } files[] = {{kAutoexecOption, preset.autoexec}, {kConfigOption, preset.config}};
  for (const auto& file : files) {
    if (&file.stored == &preset.config && !configGiven) {
      file.stored = settings::kNoFile;
      continue;
    }
    const QString given = parser.value(file.option);
    const std::optional<QString> path = FullDosPath(given);
    if (!path) {
      return UsageError(context, name,
                        QCoreApplication::translate("SetCommand",
                                                    "--%1 '%2' is no full DOS path (such as "
                                                    "C:\\CONFIGS\\NET.BAT).")
                            .arg(file.option, given));
    }
    if (path->size() > settings::kPathMaxLength) {
      return UsageError(
          context, name,
          QCoreApplication::translate(
              "SetCommand", "--%1 %2 is longer than %3 characters, the most a preset keeps.")
              .arg(file.option, *path, QString::number(settings::kPathMaxLength)));
    }
    if (const std::optional<QString> refusal =
            AcceptanceRefusal(kind, DosPath::Parse(*path).components.last())) {
      platform.ui.MsgBox(*refusal, BoxStyle::kExclamation);
      return 2;
    }
    file.stored = *path;
  }

  if (!RequireDrives(context)) return 1;
  const PresetWriteLocks locks(context, name);
  if (!locks) return 1;
  // Each file must be there now; it is stored as the drive spells it, as the window stores a
  // file picked from its list.
  for (QString* path : {&preset.autoexec, &preset.config}) {
    if (settings::IsPlaceholder(*path)) continue;
    try {
      platform.files.FileSize(*path);
      const DosPath parsed = DosPath::Parse(*path);
      const ResolvedPath resolved = platform.machine.DriveOf(parsed).Resolve(parsed.components);
      *path = DosPath{parsed.drive, resolved.spelling}.ToString();
    } catch (const DosError& error) {
      platform.ui.MsgBox(
          QCoreApplication::translate("SetCommand", "The file %1 could not be located.")
              .arg(path->toUpper()),
          BoxStyle::kStop, ApplicationTitle(), error.HostDetails());
      return 1;
    }
  }
  ProfileStore profile(platform.profile);
  OpenSettings(profile);
  if (!StorePreset(profile, platform.ui, preset)) return 1;
  return !bootGui || StoreBootGui(profile, platform.ui, *number, *bootGui) ? 0 : 1;
}

ClearCommand::ClearCommand() {
  name = QStringLiteral("clear");
  description = QCoreApplication::translate(
      "SetCommand",
      "Free preset N, as the window's Clear does: its label becomes the default one, it names "
      "no files and its description leaves the lists. The files themselves stay.");
  positionalArguments = {{QStringLiteral("N"), QCoreApplication::translate(
                                                   "SetCommand", "The preset number, 1 to 11.")}};
}

int ClearCommand::Execute(const CommandContext& context, const QCommandLineParser& parser) {
  const std::optional<int16_t> number = PresetNumberArgument(context, parser, name);
  if (!number) return 2;
  if (!RequireDrives(context)) return 1;
  const PresetWriteLocks locks(context, name);
  if (!locks) return 1;
  const Platform& platform = context.platform;
  ProfileStore profile(platform.profile);
  OpenSettings(profile);
  return StorePreset(profile, platform.ui, ClearedPreset(*number)) ? 0 : 1;
}

}  // namespace bootdeck::cli
