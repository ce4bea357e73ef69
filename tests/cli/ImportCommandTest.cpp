#include "cli/ImportCommand.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTextStream>

#include "cli/ConsoleUserInterface.h"
#include "core/interfaces/Platform.h"
#include "core/menus/MenuTestSupport.h"
#include "support/CaseNames.h"
#include "support/TempMachine.h"

namespace bootdeck::cli {
namespace {

using ::bootdeck::testing::PrintTo;

struct Outcome {
  int exitCode = -1;
  QString out;
  QString err;
};

Outcome RunImport(testing::TempMachine& m, const QStringList& arguments) {
  Outcome outcome;
  QTextStream out(&outcome.out);
  QTextStream err(&outcome.err);
  ConsoleUserInterface console(err);
  const Platform platform{m.machine(), m.files(), m.profile(), console, m.system};
  ImportCommand command;
  outcome.exitCode =
      command.Run(CommandContext{platform, out, err}, QStringList{"import"} + arguments);
  out.flush();
  err.flush();
  return outcome;
}

// Preset 1 holds the backup of the first start and preset 3 a pair of its own: the choices
// go to 2, 4, 5, ...
const QByteArray kSettings =
    "[Button 1]\r\nLabel=1 - BD Backup\r\nAutoexec=C:\\AutoExec.BD$\r\nConfig=C:\\Config.BD$\r\n"
    "Description=BD Backup Dated: 01-02-2027\r\n"
    "[Button 3]\r\nLabel=&3 Old\r\nAutoexec=C:\\OLD\\OLD.BAT\r\nConfig=C:\\OLD\\OLD.SYS\r\n"
    "Description=Old one\r\n"
    "[Button 4]\r\nLabel=Preset &4\r\nAutoexec=(None)\r\nConfig=(None)\r\n"
    "Description=(Deleted)\r\n";

QString FixturePath(const QString& name) {
  return QStringLiteral(BOOTDECK_FIXTURES_DIR "/import/") + name;
}

// Every file below a fixture folder, by its path there ("CONFIGS/NET.SYS").
QStringList FilesBelow(const QString& folder) {
  QStringList files;
  QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) files.append(QDir(folder).relativeFilePath(it.next()));
  files.sort();
  return files;
}

QByteArray HostBytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return "<missing: " + path.toUtf8() + ">";
  return file.readAll();
}

QString DosPathOf(const QString& relative) {
  return QStringLiteral("C:\\") + QString(relative).replace(QLatin1Char('/'), QLatin1Char('\\'));
}

// A boot menu as a real machine has it (its drive C under C/), imported into presets; the
// files it makes, the settings and what it prints are as in expected/.
struct MenuCase {
  const char* name;
  const char* os;  // the OS= environment string, nullptr for none
};

class ImportedMenus : public ::testing::TestWithParam<MenuCase> {};

TEST_P(ImportedMenus, GiveTheExpectedPairs) {
  const QString fixture = FixturePath(GetParam().name);
  testing::TempMachine m;
  if (GetParam().os != nullptr) m.system.environment.append(GetParam().os);
  for (const QString& file : FilesBelow(fixture + QStringLiteral("/C"))) {
    m.Put(DosPathOf(file), HostBytes(fixture + QStringLiteral("/C/") + file));
  }
  m.PutIni(kSettings);

  const Outcome outcome = RunImport(m, {});

  EXPECT_EQ(outcome.exitCode, 0) << outcome.err.toStdString();
  EXPECT_SAME(outcome.err, "");
  const QString expected = fixture + QStringLiteral("/expected");
  EXPECT_SAME(outcome.out, HostBytes(expected + QStringLiteral("/output.txt")));
  EXPECT_SAME(m.Ini(), HostBytes(expected + QStringLiteral("/Bootdeck.Ini")));
  const QStringList made = FilesBelow(m.DriveC() + QStringLiteral("/CONFIGS"));
  EXPECT_SAME(made, FilesBelow(expected + QStringLiteral("/CONFIGS")));
  for (const QString& file : made) {
    EXPECT_SAME(m.Get(DosPathOf(QStringLiteral("CONFIGS/") + file)),
                HostBytes(expected + QStringLiteral("/CONFIGS/") + file))
        << file.toStdString();
  }
}

const MenuCase kMenuCases[] = {
    {"msdos6", nullptr},       {"msdosif", nullptr}, {"novell", nullptr},
    {"freedos", "OS=FreeDOS"}, {"plain", nullptr},
};

INSTANTIATE_TEST_SUITE_P(Import, ImportedMenus, ::testing::ValuesIn(kMenuCases),
                         ::bootdeck::testing::CaseName());

}  // namespace
}  // namespace bootdeck::cli
