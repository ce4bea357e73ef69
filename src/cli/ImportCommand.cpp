#include "cli/ImportCommand.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSet>
#include <QTextStream>
#include <optional>

#include "cli/OpenSettings.h"
#include "cli/PresetWrites.h"
#include "cli/RequireDrives.h"
#include "cli/UsageText.h"
#include "core/dos/DosError.h"
#include "core/dos/DosPath.h"
#include "core/dos/TextFile.h"
#include "core/interfaces/Platform.h"
#include "core/menus/ImportNames.h"
#include "core/menus/MenuChoices.h"
#include "core/settings/SettingsKeys.h"
#include "core/settings/StoredPreset.h"
#include "core/system/DosDetection.h"
#include "core/use/LivePair.h"
#include "core/use/PresetAssignment.h"

namespace bootdeck::cli {

namespace {

const QString kConfigOption = QStringLiteral("config");
const QString kAutoexecOption = QStringLiteral("autoexec");
const QString kIntoOption = QStringLiteral("into");
const QString kDryRunOption = QStringLiteral("dry-run");
const QString kDefaultFolder = QStringLiteral("C:\\CONFIGS");
// Preset 1 stays for the backup of the first start.
constexpr int16_t kFirstImportPreset = 2;
// A folder's path, a backslash and an 8.3 name must fit into a preset's path.
constexpr qsizetype kLongestName = 1 + 12;
// How many numbered names are tried before a clash is given up.
constexpr int kMostNumbers = 99;

// One choice as it is written and stored.
struct ImportedPair {
  QString text;  // the menu's text
  QString labelText;
  QString config;
  QString autoexec;
  QStringList configLines;
  QStringList autoexecLines;
  int16_t preset = 0;  // 0: no preset was free
};

bool Exists(const DosFiles& files, const QString& path) {
  try {
    files.Examine(path);
    return true;
  } catch (const DosError& error) {
    if (error.number == DosErrorNumber::FileNotFound ||
        error.number == DosErrorNumber::PathNotFound) {
      return false;
    }
    throw;
  }
}

// "NETWORK", or with a digit when that name is taken: by a file on the drive (of either
// type), by another choice of this import, or by a live start-up file.
QString FreeBaseName(const DosFiles& files, DosKind kind, const QString& folder,
                     const QString& name, QSet<QString>& taken) {
  const QString base = ShortBaseName(name);
  for (int number = 0; number <= kMostNumbers; ++number) {
    QString candidate = NumberedBaseName(base, number);
    const QString config = candidate + QStringLiteral(".SYS");
    const QString autoexec = candidate + QStringLiteral(".BAT");
    if (taken.contains(candidate) || AcceptanceRefusal(kind, config) ||
        AcceptanceRefusal(kind, autoexec) || Exists(files, folder + u'\\' + config) ||
        Exists(files, folder + u'\\' + autoexec)) {
      continue;
    }
    taken.insert(candidate);
    return candidate;
  }
  throw DosError{DosErrorNumber::FileAlreadyExists};
}

// The folder made where it is missing, each level through its drive; its path then as the
// drive spells it.
QString MadeFolder(const Machine& machine, const QString& folder) {
  const DosPath path = DosPath::Parse(folder);
  Drive& drive = machine.DriveOf(path);
  for (qsizetype depth = 1; depth <= path.components.size(); ++depth) {
    const QStringList level = path.components.first(depth);
    if (!drive.Resolve(level).exists) drive.MakeFolder(level);
  }
  const QString spelled = DosPath{path.drive, drive.Resolve(path.components).spelling}.ToString();
  return spelled.endsWith(u'\\') ? spelled.chopped(1) : spelled;
}

void WriteLines(const Machine& machine, const QString& path, const QStringList& lines) {
  TextFileWriter writer;
  writer.Open(machine, path);
  for (const QString& line : lines) writer.WriteLine(line);
  writer.Close();
}

int Failed(const CommandContext& context, const QString& path, const DosError& error) {
  context.err << ProgramName() << QStringLiteral(" import: ") << path << QStringLiteral(": ")
              << Number(error.number) << QStringLiteral(": ") << error.Description() << u'\n';
  if (!error.HostDetails().isEmpty()) context.err << error.HostDetails() << u'\n';
  context.err.flush();
  return 1;
}

}  // namespace

ImportCommand::ImportCommand() {
  name = QStringLiteral("import");
  description = QCoreApplication::translate(
      "ImportCommand",
      "Split the boot menu of the machine's live CONFIG into presets: one pair of files per "
      "menu choice (the CONFIG lines and the AUTOEXEC lines that choice runs), written into "
      "C:\\CONFIGS under 8.3 names from the choice's block, never over a file that exists, "
      "and stored on the next free of presets 2 to 10 with the menu's text as description. "
      "A CONFIG without a menu becomes one pair. Understands the menus of MS-DOS 6 and PC "
      "DOS, Novell DOS and DR-DOS, and FreeDOS.");
  options = {
      QCommandLineOption(kConfigOption,
                         QCoreApplication::translate("ImportCommand",
                                                     "Read this CONFIG-type file instead of the "
                                                     "live one (with --autoexec), such as "
                                                     "C:\\OLD\\CONFIG.SYS."),
                         QStringLiteral("FILE")),
      QCommandLineOption(kAutoexecOption,
                         QCoreApplication::translate("ImportCommand",
                                                     "Read this AUTOEXEC-type file instead of "
                                                     "the live one (with --config)."),
                         QStringLiteral("FILE")),
      QCommandLineOption(kIntoOption,
                         QCoreApplication::translate(
                             "ImportCommand", "The folder for the files (default C:\\CONFIGS)."),
                         QStringLiteral("DIR")),
      QCommandLineOption(kDryRunOption,
                         QCoreApplication::translate(
                             "ImportCommand", "Only print what would be made; write nothing."))};
}

int ImportCommand::Execute(const CommandContext& context, const QCommandLineParser& parser) {
  if (parser.isSet(kConfigOption) != parser.isSet(kAutoexecOption)) {
    return UsageError(
        context, name,
        QCoreApplication::translate("ImportCommand", "--config and --autoexec go together."));
  }
  QString configPath;
  QString autoexecPath;
  for (const auto& [option, path] : {std::pair<const QString&, QString&>{kConfigOption, configPath},
                                     {kAutoexecOption, autoexecPath}}) {
    if (!parser.isSet(option)) continue;
    const std::optional<QString> full = FullDosPath(parser.value(option));
    if (!full) {
      return UsageError(
          context, name,
          QCoreApplication::translate(
              "ImportCommand", "--%1 '%2' is no full DOS path (such as C:\\OLD\\CONFIG.SYS).")
              .arg(option, parser.value(option)));
    }
    path = *full;
  }
  const QString into = parser.isSet(kIntoOption) ? parser.value(kIntoOption) : kDefaultFolder;
  // A drive's root will do too: the files' paths then follow its "D:".
  std::optional<QString> folderGiven = FullDosPath(into + QStringLiteral("\\X"));
  if (folderGiven) folderGiven->chop(2);
  if (!folderGiven || folderGiven->size() + kLongestName > settings::kPathMaxLength) {
    return UsageError(context, name,
                      QCoreApplication::translate("ImportCommand",
                                                  "--into '%1' is no full DOS path to a folder "
                                                  "short enough for a preset's files (such as "
                                                  "C:\\CONFIGS).")
                          .arg(into));
  }
  QString folder = *folderGiven;
  const bool dryRun = parser.isSet(kDryRunOption);

  if (!RequireDrives(context)) return 1;
  const Platform& platform = context.platform;
  const bool liveRead = configPath.isEmpty();
  if (liveRead) {
    try {
      const LiveFiles live = LivePairFor(platform);
      configPath = live.config;
      autoexecPath = live.autoexec;
    } catch (const DosError& error) {
      return Failed(context, QStringLiteral("C:\\"), error);
    }
  }
  std::optional<PresetWriteLocks> locks;
  if (!dryRun) {
    QList<QChar> written{QLatin1Char('C')};
    if (folder.at(0) != QLatin1Char('C')) written.append(folder.at(0));
    locks.emplace(context, name, written);
    if (!*locks) return 1;
  }

  // The live pair is read as a Use reads it: on a DOSBox machine, out of the emulator's file.
  const MenuFileReader onDrives = MachineFileReader(platform.machine);
  const MenuFileReader read = [&](const QString& path) {
    if (liveRead && (path == configPath || path == autoexecPath)) {
      // A machine may boot without one of the two (DOSBox often has no CONFIG.SYS): that
      // side of the pair names no file.
      try {
        return DosTextLines(ReadLiveFile(platform.machine, path));
      } catch (const DosError& error) {
        if (error.number != DosErrorNumber::FileNotFound) throw;
        return QStringList();
      }
    }
    return onDrives(path);
  };
  MenuExpansion expansion;
  try {
    expansion = ExpandMenu(configPath, autoexecPath, read);
  } catch (const DosError& error) {
    const bool configRead = [&] {
      try {
        read(configPath);
        return true;
      } catch (const DosError&) {
        return false;
      }
    }();
    return Failed(context, configRead ? autoexecPath : configPath, error);
  }

  if (expansion.language == MenuLanguage::kNone && expansion.choices.first().config.isEmpty() &&
      expansion.choices.first().autoexec.isEmpty()) {
    context.err << ProgramName() << QStringLiteral(" import: ")
                << QCoreApplication::translate(
                       "ImportCommand",
                       "neither %1 nor %2 holds a line: there is nothing to import.")
                       .arg(configPath, autoexecPath)
                << u'\n';
    context.err.flush();
    return 1;
  }

  ProfileStore profile(platform.profile);
  OpenSettings(profile);
  QList<int16_t> free;
  for (int16_t n = kFirstImportPreset; n <= settings::kLastUserPreset; ++n) {
    const std::optional<settings::StoredPreset> preset = ReadWholePreset(profile, platform.ui, n);
    if (preset && settings::IsPlaceholder(preset->autoexec) &&
        settings::IsPlaceholder(preset->config)) {
      free.append(n);
    }
  }

  const DosKind kind = DetectOperatingSystem(platform.system).kind;
  QList<ImportedPair> pairs;
  QString current = folder;
  try {
    QSet<QString> taken;
    for (const MenuChoice& choice : expansion.choices) {
      const bool menu = expansion.language != MenuLanguage::kNone;
      ImportedPair pair;
      pair.text = menu ? choice.text : QStringLiteral("Imported start-up files");
      pair.labelText = menu ? choice.text : QStringLiteral("Imported");
      pair.configLines = TextsOf(choice.config);
      pair.autoexecLines = TextsOf(choice.autoexec);
      const QString base = FreeBaseName(platform.files, kind, folder,
                                        menu ? choice.name : QStringLiteral("IMPORT"), taken);
      // A side with no line names no file, as a generated menu's choice without one does.
      pair.config = pair.configLines.isEmpty() ? settings::kNoFile
                                               : folder + u'\\' + base + QStringLiteral(".SYS");
      pair.autoexec = pair.autoexecLines.isEmpty() ? settings::kNoFile
                                                   : folder + u'\\' + base + QStringLiteral(".BAT");
      if (!free.isEmpty()) pair.preset = free.takeFirst();
      pairs.append(pair);
    }
    if (!dryRun) {
      current = folder;
      folder = MadeFolder(platform.machine, folder);
      for (ImportedPair& pair : pairs) {
        for (QString* path : {&pair.config, &pair.autoexec}) {
          if (settings::IsPlaceholder(*path)) continue;
          *path = folder + path->mid(path->lastIndexOf(u'\\'));
          current = *path;
          // Named free a moment ago; a file that came since is not overwritten either.
          if (Exists(platform.files, *path)) throw DosError{DosErrorNumber::FileAlreadyExists};
          WriteLines(platform.machine, *path,
                     path == &pair.config ? pair.configLines : pair.autoexecLines);
        }
      }
    }
  } catch (const DosError& error) {
    return Failed(context, current, error);
  }

  if (dryRun) {
    context.out << QCoreApplication::translate("ImportCommand",
                                               "Dry run: nothing is written or stored.")
                << u'\n';
  }
  bool stored = true;
  for (const ImportedPair& pair : pairs) {
    if (pair.preset != 0) {
      context.out << QCoreApplication::translate("ImportCommand", "Preset %1: ").arg(pair.preset);
    } else {
      context.out << QCoreApplication::translate("ImportCommand",
                                                 "Not stored (no preset from 2 to 10 is free): ");
    }
    context.out << pair.text << u'\n';
    context.out << QStringLiteral("  ") << pair.config << u'\n';
    context.out << QStringLiteral("  ") << pair.autoexec << u'\n';
    if (dryRun || pair.preset == 0 || !stored) continue;
    const settings::StoredPreset preset{pair.preset, ImportedLabel(pair.preset, pair.labelText),
                                        pair.autoexec, pair.config,
                                        pair.text.left(settings::kDescription.maxLength)};
    stored = StorePreset(profile, platform.ui, preset);
  }
  context.out.flush();
  return stored ? 0 : 1;
}

}  // namespace bootdeck::cli
