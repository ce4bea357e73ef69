#include <gtest/gtest.h>

#include <QHash>
#include <random>

#include "core/menus/FreedosMenu.h"
#include "core/menus/MenuChoices.h"
#include "core/menus/MenuTestSupport.h"
#include "core/menus/MsdosMenu.h"
#include "core/menus/NwdosMenu.h"
#include "core/settings/SettingsKeys.h"
#include "support/CaseNames.h"

namespace bootdeck {
namespace {

using ::bootdeck::testing::PrintTo;

using Generator = bool (*)(const QString&, const DefaultConfigSelection&, ProfileStore&,
                           const Machine&, UserInterface&);

// The lines a preset's file holds, as DOS runs them for its choice. FreeDOS runs a line behind
// a digit prefix without the question of single-step booting anyway, so its generator drops
// the "!" that spares a line that question.
QStringList AsRun(const QStringList& lines, bool freedos) {
  if (!freedos) return lines;
  QStringList run;
  for (const QString& line : lines) {
    run.append(line.startsWith(QLatin1Char('!')) ? line.mid(1) : line);
  }
  return run;
}

QStringList FileLines(testing::TempMachine& tm, const QString& path) {
  return MachineFileReader(tm.machine())(path);
}

// Generates the menu from the machine's presets, takes it apart again and compares each choice
// with the files of the preset whose description the choice shows.
void ExpectRoundTrip(testing::MenuMachine& m, Generator generate,
                     const DefaultConfigSelection& selection, bool freedos, int presets) {
  ASSERT_TRUE(generate(testing::kBootDirectory, selection, m.profile, m.tm.machine(), m.tm.ui));
  ASSERT_TRUE(m.tm.ui.boxes.isEmpty()) << m.tm.ui.Texts().join('\n').toStdString();
  const MenuExpansion expansion =
      ExpandMenu(testing::kBootConfig, testing::kBootAutoexec, MachineFileReader(m.tm.machine()));
  ASSERT_EQ(expansion.choices.size(), presets);
  for (const MenuChoice& choice : expansion.choices) {
    SCOPED_TRACE(choice.text.toStdString());
    int16_t number = 0;
    for (int16_t n = settings::kFirstPreset; n <= settings::kLastUserPreset; ++n) {
      if (ReadPresetFiles(m.profile, n).description == choice.text) number = n;
    }
    ASSERT_NE(number, 0);
    const PresetFields preset = ReadPresetFiles(m.profile, number);
    if (!PresetFields::NamesNoFile(preset.config)) {
      EXPECT_SAME(TextsOf(choice.config), AsRun(FileLines(m.tm, preset.config), freedos));
    }
    if (!PresetFields::NamesNoFile(preset.autoexec)) {
      EXPECT_SAME(TextsOf(choice.autoexec), FileLines(m.tm, preset.autoexec));
    }
  }
}

struct GeneratorCase {
  const char* name;
  Generator generate;
  bool freedos;
  int mostPresets;  // the Novell DOS menu offers nine at most
};

const GeneratorCase kGenerators[] = {
    {"Msdos", &BuildMsdosMenu, false, 10},
    {"Nwdos", &BuildNwdosMenu, false, 9},
    {"Freedos", &BuildFreedosMenu, true, 10},
};

class MenuRoundTrip : public ::testing::TestWithParam<GeneratorCase> {};

TEST_P(MenuRoundTrip, WorkedExampleGivesBackEachPresetsFiles) {
  testing::MenuMachine m;
  if (GetParam().freedos) {
    m.PutFreedosWorkedExample();
    ExpectRoundTrip(m, GetParam().generate, testing::FreedosWorkedExampleList(2), true, 3);
  } else {
    m.PutWorkedExample();
    ExpectRoundTrip(m, GetParam().generate, testing::WorkedExampleList(2), false, 2);
  }
}

// Lines of real start-up files; none of a menu language.
const char* const kConfigPool[] = {
    "DEVICE=C:\\DOS\\HIMEM.SYS",
    "DEVICE=C:\\DOS\\EMM386.EXE NOEMS",
    "DEVICE=C:\\DOS\\EMM386.EXE RAM 2048 I=B000-B7FF",
    "DOS=HIGH,UMB",
    "DOS=HIGH",
    "FILES=40",
    "BUFFERS=20,0",
    "STACKS=9,256",
    "LASTDRIVE=Z",
    "FCBS=4,0",
    "BREAK=ON",
    "DEVICEHIGH=C:\\DOS\\SETVER.EXE",
    "DEVICEHIGH /L:1 =C:\\DOS\\ANSI.SYS",
    "DEVICE=C:\\CDROM\\OAKCDROM.SYS /D:MSCD001",
    "COUNTRY=049,850,C:\\DOS\\COUNTRY.SYS",
    "INSTALL=C:\\DOS\\SHARE.EXE",
    "SHELL=C:\\COMMAND.COM C:\\ /E:1024 /P",
    "REM The sound card's driver",
    "SET TEMP=C:\\TEMP",
};
const char* const kAutoexecPool[] = {
    "@ECHO OFF",
    "PROMPT $P$G",
    "PATH C:\\DOS;C:\\WINDOWS;C:\\UTIL",
    "SET TEMP=C:\\TEMP",
    "SET BLASTER=A220 I5 D1 T4",
    "LH C:\\DOS\\SMARTDRV.EXE 2048",
    "LH C:\\MOUSE\\MOUSE.COM",
    "C:\\DOS\\DOSKEY",
    "C:\\DOS\\MSCDEX.EXE /D:MSCD001 /L:D",
    "CD \\GAMES",
    "ECHO Ready.",
    "REM Network off",
    "IF EXIST C:\\TEMP\\*.TMP DEL C:\\TEMP\\*.TMP",
    "C:\\WINDOWS\\WIN",
    "KEYB GR,,C:\\DOS\\KEYBOARD.SYS",
};

template <size_t N>
QByteArray RandomLines(std::mt19937& random, const char* const (&pool)[N]) {
  std::uniform_int_distribution<int> count(1, 8);
  std::uniform_int_distribution<size_t> pick(0, N - 1);
  QByteArray text;
  for (int i = count(random); i > 0; --i) text += QByteArray(pool[pick(random)]) + "\r\n";
  return text;
}

TEST_P(MenuRoundTrip, RandomPresetsComeBackLineByLine) {
  std::mt19937 random(20270103);
  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE(round);
    testing::MenuMachine m;
    m.tm.Put(testing::kBootConfig, "");  // the menu's folder
    QByteArray ini;
    DefaultConfigSelection selection;
    std::bernoulli_distribution used(0.6);
    for (int16_t n = settings::kFirstPreset; n <= settings::kLastUserPreset; ++n) {
      if (!used(random) || selection.Count() > GetParam().mostPresets) continue;
      const QString number = QString::number(n);
      const QString autoexec = QStringLiteral("C:\\PRESETS\\P") + number + QStringLiteral(".BAT");
      const QString config = QStringLiteral("C:\\PRESETS\\P") + number + QStringLiteral(".SYS");
      ini += "[Button " + number.toLatin1() + "]\r\nAutoexec=" + autoexec.toLatin1() +
             "\r\nConfig=" + config.toLatin1() + "\r\nDescription=Choice " + number.toLatin1() +
             " of round " + QByteArray::number(round) + "\r\n";
      m.tm.Put(autoexec, RandomLines(random, kAutoexecPool));
      m.tm.Put(config, RandomLines(random, kConfigPool));
      selection.presetNumbers.append(n);
    }
    if (selection.Count() == 1) continue;
    selection.selectedEntry = std::uniform_int_distribution<int>(0, selection.Count() - 1)(random);
    m.tm.PutIni(ini);
    ExpectRoundTrip(m, GetParam().generate, selection, GetParam().freedos, selection.Count() - 1);
    if (HasFatalFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(Generators, MenuRoundTrip, ::testing::ValuesIn(kGenerators),
                         ::bootdeck::testing::CaseName());

}  // namespace
}  // namespace bootdeck
