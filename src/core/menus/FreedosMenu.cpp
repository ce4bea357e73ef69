#include "core/menus/FreedosMenu.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

#include "core/dos/DosError.h"
#include "core/menus/BatchMenu.h"
#include "core/settings/SettingsKeys.h"

namespace bootdeck {

namespace {

const QString kMenu = QStringLiteral("MENU ");
const QString kFrameLine = kMenu + QString(40, QLatin1Char('-'));

struct MenuPreset {
  int16_t number;
  PresetFields fields;
};

// FreeDOS chooses a menu item by one key: presets 1 to 9 take their own digit, preset 10 the
// 0.
QChar MenuDigit(int16_t presetNumber) {
  return QLatin1Char(static_cast<char>('0' + presetNumber % 10));
}

// A line of a boot menu of its own: MENU, MENUDEFAULT or MENUCOLOR, or a line behind digit
// prefixes such as "12?". Merged into our menu, such a file would offer its own items or
// load its lines in choices that are not its preset's.
bool IsMenuLine(const QString& line) {
  static const QRegularExpression kMenuLine(
      QStringLiteral("^[ \\t]*!?[ \\t]*([0-9]+[ \\t]*\\?|(MENU|MENUDEFAULT|MENUCOLOR)([^A-Z]|$))"),
      QRegularExpression::CaseInsensitiveOption);
  return kMenuLine.match(line).hasMatch();
}

// The line as it runs in one choice only. A line without a digit prefix runs in every choice
// anyway; "!" only spares it the question of single-step booting, and FreeDOS documents no
// line that carries both, so the "!" goes.
QString ForOneChoice(const QString& prefix, const QString& line) {
  qsizetype start = 0;
  while (start < line.size() &&
         (line.at(start) == QLatin1Char(' ') || line.at(start) == QLatin1Char('\t'))) {
    ++start;
  }
  if (start < line.size() && line.at(start) == QLatin1Char('!')) {
    return prefix + line.mid(start + 1);
  }
  return prefix + line;
}

bool IsBlank(const QString& line) {
  return line.trimmed().isEmpty();
}

// The lines of a preset's CONFIG file; empty after the skipped-file message of a missing
// file or of a file with a boot menu of its own.
QStringList ReadConfigLines(GeneratorFiles& files, const QString& path) {
  if (!files.OpenPresetConfig(path)) return {};
  QStringList lines;
  while (!files.input.AtEnd()) lines.append(files.input.ReadLine());
  files.input.Close();
  for (const QString& line : lines) {
    if (IsMenuLine(line)) {
      files.ui().MsgBox(QCoreApplication::translate("FreedosMenu",
                                                    "Error!  %1 has a boot menu of its own.  "
                                                    "Processing of this file has been skipped.")
                            .arg(path),
                        BoxStyle::kStop, kSetupTitle);
      return {};
    }
  }
  return lines;
}

}  // namespace

bool BuildFreedosMenu(const QString& outputDirectory, const DefaultConfigSelection& selection,
                      ProfileStore& profile, const Machine& machine, UserInterface& ui) {
  GeneratorFiles files(machine, ui);
  QVector<MenuPreset> presets;
  for (int16_t n = settings::kFirstPreset; n <= settings::kLastUserPreset; ++n) {
    PresetFields fields = ReadPresetFiles(profile, n);
    if (fields.IsDefined()) presets.append({n, std::move(fields)});
  }
  QString configPath;  // the Config path of the preset being processed, for the report
  try {
    // FreeDOS puts the digit chosen into CONFIG, not a block name: one jump per preset.
    QStringList jumps;
    for (const MenuPreset& preset : presets) {
      jumps.append(QStringLiteral("If \"%Config%\"==\"") + MenuDigit(preset.number) +
                   QStringLiteral("\" GoTo Button") + QString::number(preset.number));
    }
    jumps.append(QStringLiteral("GoTo AutoExec"));
    files.file1.Open(machine, outputDirectory + kGeneratedAutoexecName);
    BatchMenuWriter batch(files.file1, outputDirectory);
    batch.WriteOpening(jumps);
    for (const MenuPreset& preset : presets) {
      batch.WriteBranch(QStringLiteral(":Button") + QString::number(preset.number),
                        QStringLiteral("rem - ") + preset.fields.description,
                        preset.fields.autoexec);
    }
    batch.WriteEnding();
    files.file1.Complete();

    files.file2.Open(machine, outputDirectory + kGeneratedConfigName);
    // Before the MENU lines, so that FreeDOS draws the full-screen menu with arrow keys.
    files.file2.WriteLine(QStringLiteral("MENUCOLOR=7,0"));
    if (selection.HasDefault()) {
      files.file2.WriteLine(QStringLiteral("MENUDEFAULT=") +
                            MenuDigit(selection.presetNumbers.at(selection.selectedEntry)) +
                            QStringLiteral(",5"));
    }
    files.file2.WriteLine(kFrameLine);
    files.file2.WriteLine(kMenu + QStringLiteral("Bootdeck FREEDOS Startup Menu"));
    files.file2.WriteLine(kFrameLine);
    for (const MenuPreset& preset : presets) {
      files.file2.WriteLine(kMenu + MenuDigit(preset.number) + QStringLiteral(" - ") +
                            preset.fields.description);
    }

    for (const MenuPreset& preset : presets) {
      configPath = preset.fields.config;
      const QString prefix = MenuDigit(preset.number) + QLatin1Char('?');
      QStringList lines;
      if (!PresetFields::NamesNoFile(configPath)) lines = ReadConfigLines(files, configPath);
      files.file2.WriteLine(QString());
      // FreeDOS offers a digit only when a line carries its prefix.
      bool prefixed = false;
      for (const QString& line : lines) {
        if (IsBlank(line)) {
          files.file2.WriteLine(line);
        } else {
          files.file2.WriteLine(ForOneChoice(prefix, line));
          prefixed = true;
        }
      }
      if (!prefixed) files.file2.WriteLine(prefix + QStringLiteral("REM"));
    }

    files.CommitOutputs();
    return true;
  } catch (const DosError& e) {
    files.ReportGeneratorError(e, configPath);
    return false;
  }
}

}  // namespace bootdeck
