#include <gtest/gtest.h>
#include <sys/file.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>

#include "core/dos/DriveLock.h"
#include "core/settings/SettingsKeys.h"
#include "core/use/UseLivePair.h"
#include "support/CaseNames.h"
#include "support/FileSizeLimit.h"
#include "support/ProgramRun.h"
#include "support/ScopedEnvironment.h"
#include "support/TempMachine.h"

namespace bootdeck {
namespace {

// Cases print as their names in the test listing.
using ::bootdeck::testing::PrintTo;

using Result = testing::ProgramResult;

// Presets 3 and 4 and the preferences, after the small machine's preset 2.
const QByteArray kMoreSettings =
    "[Button 3]\r\nLabel=&3 Drivers\r\nAutoexec=C:\\CFG\\NET.BAT\r\n"
    "Config=C:\\CFG\\DRV.SYS\r\nDescription=Drivers\r\n[Button 4]\r\nLabel=&4 Gone\r\n"
    "Autoexec=(None)\r\nConfig=(None)\r\nDescription=(Deleted)\r\n[Preferences]\r\n"
    "Confirm=Yes\r\nPreset= 3\r\nDefaultPath=C:\\CFG\r\n";
const QByteArray kSettings = testing::kNetworkPresetSection + kMoreSettings;

// A small machine: the live pair of a plain DOS and three presets (2 is sound, 3 loads a
// driver that is not there, 4 was deleted). The real program runs its commands on it.
class CommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m.PutNetworkMachine(kMoreSettings);
    m.Put("C:\\CFG\\DRV.SYS", "DEVICE=C:\\DOS\\HIMEM.SYS\r\n");
  }

  QProcessEnvironment Environment(const QString& restart) const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("BOOTDECK_RESTART", restart);
    environment.remove("BOOTDECK_DOS_VERSION");
    environment.remove("OS");
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    environment.insert(dos);
    return environment;
  }

  // Standard input is a pipe, closed at once: never a terminal.
  Result Run(const QStringList& arguments, const QString& directory = {},
             const QString& restart = "true") const {
    return testing::RunBootdeck(
        QStringList{"--machine", directory.isEmpty() ? m.Root() : directory} + arguments,
        Environment(restart));
  }

  // The command on a terminal (script(1) gives it one) where the user types answers; the
  // terminal's output, standard error and output together, comes back as out.
  Result RunOnTerminal(const QStringList& arguments, const QByteArray& answers) const {
    QProcess program;
    StartOnTerminal(program, arguments);
    program.write(answers);
    program.closeWriteChannel();
    EXPECT_TRUE(program.waitForFinished(30000));
    return {program.exitCode(), QString::fromLocal8Bit(program.readAllStandardOutput()), {}};
  }

  // script(1) runs the command through $SHELL -c; exec makes the command itself the
  // terminal's foreground process, or a shell that stays in between (dash does) dies of
  // the terminal's Ctrl+C on its own, and the command's exit status is lost.
  void StartOnTerminal(QProcess& program, const QStringList& arguments) const {
    QString command =
        "exec " + QStringLiteral(BOOTDECK_EXECUTABLE) + " --machine '" + m.Root() + "'";
    for (const QString& argument : arguments) command += " '" + argument + "'";
    program.setProcessEnvironment(Environment("true"));
    program.start("script", {"-qec", command, "/dev/null"});
  }

  QByteArray Live(const QString& name) const { return m.Get("C:\\" + name); }
  void ExpectPlainPair() const {
    EXPECT_EQ(Live("AUTOEXEC.BAT"), "@ECHO OFF\r\n");
    EXPECT_EQ(Live("CONFIG.SYS"), "FILES=30\r\n");
  }

  testing::TempMachine m;
  QProcessEnvironment dos;  // the DOS kind and version the machine reports
};

TEST_F(CommandsTest, UseListHistoryAndUndoAsTheWindowDoes) {
  const Result use = Run({"use", "2", "--yes"});
  EXPECT_EQ(use.exitCode, 0) << use.err.toStdString();
  // The Overwrite questions, answered, with the changes they carry as details.
  EXPECT_TRUE(use.err.contains("-FILES=30\n+FILES=60")) << use.err.toStdString();
  EXPECT_TRUE(use.err.contains("Confirm: Overwrite c:\\autoexec.bat with C:\\CFG\\NET.BAT? yes"))
      << use.err.toStdString();
  EXPECT_EQ(Live("AUTOEXEC.BAT"), "NET START\r\n");
  EXPECT_EQ(Live("CONFIG.SYS"), "FILES=60\r\n");
  EXPECT_EQ(m.Ini(), kSettings);  // a Use writes no setting

  const Result list = Run({"list"});
  EXPECT_EQ(list.exitCode, 0);
  EXPECT_EQ(list.out,
            "* 2\t2 Net\tC:\\CFG\\NET.BAT\tC:\\CFG\\NET.SYS\tNetwork\n"
            "  3\t3 Drivers\tC:\\CFG\\NET.BAT\tC:\\CFG\\DRV.SYS\tDrivers\n");

  const QStringList entries = Run({"history"}).out.split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(entries.size(), 1);
  EXPECT_TRUE(entries[0].endsWith(
      "\tUse of preset 2 2 Net\tC:\\CFG\\NET.BAT\tC:\\CFG\\NET.SYS\tc:\\autoexec.bat, "
      "c:\\config.sys"))
      << entries[0].toStdString();

  const Result undo = Run({"undo", "--yes"});
  EXPECT_EQ(undo.exitCode, 0) << undo.err.toStdString();
  EXPECT_TRUE(
      undo.err.contains("Confirm: Put back c:\\autoexec.bat and c:\\config.sys as they "
                        "were before the Use of "))
      << undo.err.toStdString();
  ExpectPlainPair();
  const QStringList after = Run({"history"}).out.split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(after.size(), 2);
  EXPECT_TRUE(after[0].contains("\tUndo of " + entries[0].section('\t', 0, 0)))
      << after[0].toStdString();
  EXPECT_TRUE(Run({"list"}).out.startsWith("  2\t"));
}

// Three Uses, three undos, two redos and an undo after a redo, as scripts run them: each undo
// steps one Use back, each redo one forward, and restore takes an entry history lists.
TEST_F(CommandsTest, UndoRedoAndRestoreWalkTheHistory) {
  m.Put("C:\\CFG\\GAME.BAT", "MOUSE\r\n");
  m.PutIni(kSettings +
           "[Button 5]\r\nLabel=&Games && Fun\r\nAutoexec=C:\\CFG\\GAME.BAT\r\n"
           "Config=C:\\CFG\\NET.SYS\r\nDescription=Games\r\n");
  for (const char* n : {"2", "3", "5"}) ASSERT_EQ(Run({"use", n, "--yes"}).exitCode, 0) << n;
  const QByteArray plain = "@ECHO OFF\r\n|FILES=30\r\n";
  const QByteArray net = "NET START\r\n|FILES=60\r\n";
  const QByteArray drivers = "NET START\r\n|DEVICE=C:\\DOS\\HIMEM.SYS\r\n";
  const QByteArray games = "MOUSE\r\n|FILES=60\r\n";
  const struct {
    const char* command;
    int exitCode;
    QString asked;
    QByteArray live;
  } steps[] = {
      {"undo", 0, "as they were before the Use of preset 5 (Games & Fun) on ", drivers},
      {"undo", 0, "as they were before the Use of preset 3 (3 Drivers) on ", net},
      {"undo", 0, "as they were before the Use of preset 2 (2 Net) on ", plain},
      {"undo", 1, "There is no Use to undo.", plain},
      {"redo", 0, "Make preset 2 (2 Net) live again, as the undone Use of ", net},
      {"redo", 0, "Make preset 3 (3 Drivers) live again, as the undone Use of ", drivers},
      {"undo", 0, "as they were before the Use of preset 3 (3 Drivers) on ", net},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.asked.toStdString());
    const Result result = Run({step.command, "--yes"});
    EXPECT_EQ(result.exitCode, step.exitCode) << result.err.toStdString();
    EXPECT_TRUE(result.err.contains(step.asked)) << result.err.toStdString();
    EXPECT_EQ(Live("AUTOEXEC.BAT") + "|" + Live("CONFIG.SYS"), step.live);
  }

  // The oldest line is the first Use: restore puts back what was there before it.
  const QStringList lines = Run({"history"}).out.split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 9);
  EXPECT_TRUE(lines.last().contains("\tUse of preset 2 2 Net\t")) << lines.last().toStdString();
  const Result restore = Run({"restore", lines.last().section('\t', 0, 0), "--yes"});
  EXPECT_EQ(restore.exitCode, 0) << restore.err.toStdString();
  ExpectPlainPair();
  EXPECT_TRUE(Run({"redo", "--yes"}).err.contains("There is no undo to redo."));
  EXPECT_EQ(Run({"restore", "2027-01-02T20-14-08", "--yes"}).exitCode, 1);
  const Result undo = Run({"undo", "--yes"});
  EXPECT_TRUE(undo.err.contains("as they were before the restore on ")) << undo.err.toStdString();
  EXPECT_EQ(Live("AUTOEXEC.BAT") + "|" + Live("CONFIG.SYS"), net);
}

// history --json is one array that QJsonDocument reads, with the ids restore takes, ISO
// times and the labels as the window shows them; the tab-separated lines say the same.
TEST_F(CommandsTest, HistoryAsJson) {
  ASSERT_EQ(Run({"use", "2", "--yes"}).exitCode, 0);
  ASSERT_EQ(Run({"undo", "--yes"}).exitCode, 0);
  const Result result = Run({"history", "--json"});
  EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(result.out.toUtf8(), &error);
  ASSERT_EQ(error.error, QJsonParseError::NoError) << result.out.toStdString();
  ASSERT_TRUE(document.isArray());
  const QJsonArray entries = document.array();
  ASSERT_EQ(entries.size(), 2);
  const QJsonObject undo = entries[0].toObject();
  const QJsonObject use = entries[1].toObject();
  const QStringList lines = Run({"history"}).out.split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 2);
  for (int i = 0; i < 2; ++i) {
    const QJsonObject entry = entries[i].toObject();
    EXPECT_EQ(entry["id"].toString(), lines[i].section('\t', 0, 0));
    EXPECT_EQ(entry["time"].toString(), lines[i].section('\t', 1, 1));
    EXPECT_TRUE(QRegularExpression("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$")
                    .match(entry["time"].toString())
                    .hasMatch())
        << entry["time"].toString().toStdString();
    EXPECT_EQ(entry["files"].toArray(), QJsonArray({"c:\\autoexec.bat", "c:\\config.sys"}));
  }
  EXPECT_EQ(use["kind"].toString(), "use");
  EXPECT_EQ(use["preset"].toInt(), 2);
  EXPECT_EQ(use["label"].toString(), "2 Net");
  EXPECT_EQ(use["autoexec"].toString(), "C:\\CFG\\NET.BAT");
  EXPECT_EQ(use["config"].toString(), "C:\\CFG\\NET.SYS");
  EXPECT_TRUE(use["of"].isNull());
  EXPECT_EQ(undo["kind"].toString(), "undo");
  EXPECT_EQ(undo["of"].toString(), use["id"].toString());
  EXPECT_TRUE(undo["preset"].isNull());
  EXPECT_TRUE(undo["label"].isNull());
}

// A Use of the window's manual selection is of no preset: history names its two files, as
// the undo's question does, and its JSON has no preset number (there is no preset 0 to use).
TEST_F(CommandsTest, HistoryTellsAManualSelectionByItsFiles) {
  UseRequest manual;
  manual.autoexec = "C:\\CFG\\NET.BAT";
  manual.config = "C:\\CFG\\NET.SYS";
  manual.preset = settings::kManualPreset;
  manual.label = "&2 Net";
  manual.confirm = false;
  ASSERT_TRUE(UseLivePair(m.platform(), manual));
  const Result lines = Run({"history"});
  EXPECT_EQ(lines.out.section('\t', 2).toStdString(),
            "Use of C:\\CFG\\NET.BAT and C:\\CFG\\NET.SYS\tC:\\CFG\\NET.BAT\tC:\\CFG\\NET.SYS\t"
            "c:\\autoexec.bat, c:\\config.sys\n");
  const QJsonObject entry =
      QJsonDocument::fromJson(Run({"history", "--json"}).out.toUtf8()).array().at(0).toObject();
  EXPECT_EQ(entry["kind"], "use");
  EXPECT_TRUE(entry["preset"].isNull());
  EXPECT_TRUE(entry["label"].isNull());
  EXPECT_EQ(entry["autoexec"], "C:\\CFG\\NET.BAT");
}

// When the history's disk is full (no file may grow past 64 bytes: the live files stay
// below, the undo's use.ini does not), undo asks once more, and --yes answers that too.
TEST_F(CommandsTest, AnUndoOnAFullHistoryAsksAndYesUndoesAllTheSame) {
  ASSERT_EQ(Run({"use", "2", "--yes"}).exitCode, 0);
  const testing::FileSizeLimit limit(64);
  const Result undo = Run({"undo", "--yes"});
  EXPECT_EQ(undo.exitCode, 0) << undo.err.toStdString();
  EXPECT_TRUE(
      undo.err.contains("Confirm: The history is full: the disk of the machine directory "
                        "has no room for the files this undo replaces. Undo without "
                        "keeping the files it replaces? yes"))
      << undo.err.toStdString();
  ExpectPlainPair();
}

TEST_F(CommandsTest, QuestionsWithoutATerminalNeedYes) {
  for (const QStringList& arguments : {QStringList{"use", "2"}, QStringList{"undo"},
                                       QStringList{"redo"}, QStringList{"restore", "X"}}) {
    const Result result = Run(arguments);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, "Use --yes to answer the questions without a terminal.\n");
  }
  ExpectPlainPair();
  EXPECT_FALSE(QFileInfo::exists(m.Root() + "/history"));
}

// On a terminal the user answers; a declined Overwrite is still a Use done as asked, a
// declined undo is not done.
TEST_F(CommandsTest, TheTerminalAnswersTheQuestions) {
  const Result use = RunOnTerminal({"use", "2"}, "n\ny\n");
  EXPECT_EQ(use.exitCode, 0) << use.out.toStdString();
  EXPECT_TRUE(use.out.contains("Overwrite c:\\config.sys with C:\\CFG\\NET.SYS? [y/N]"))
      << use.out.toStdString();
  EXPECT_EQ(Live("AUTOEXEC.BAT"), "@ECHO OFF\r\n");
  EXPECT_EQ(Live("CONFIG.SYS"), "FILES=60\r\n");

  EXPECT_EQ(RunOnTerminal({"undo"}, "n\n").exitCode, 1);
  EXPECT_EQ(Live("CONFIG.SYS"), "FILES=60\r\n");
  EXPECT_EQ(RunOnTerminal({"undo"}, "yes\n").exitCode, 0);
  ExpectPlainPair();
}

// Ctrl+C at a question ends the Use with nothing changed, at the first Overwrite question
// and at the second, after the first copy was made (it goes back): no history entry stands
// for a Use that never happened, which the next undo would otherwise put back instead of the
// last real Use.
TEST_F(CommandsTest, AnInterruptAtAQuestionLeavesNoTrace) {
  ASSERT_EQ(Run({"use", "2", "--yes"}).exitCode, 0);
  const QString before = Run({"history"}).out;

  const QByteArray questions[] = {"Overwrite c:\\autoexec.bat with C:\\CFG\\NET.BAT? [y/N]",
                                  "Overwrite c:\\config.sys with C:\\CFG\\DRV.SYS? [y/N]"};
  for (const QByteArray& interrupted : questions) {
    SCOPED_TRACE(interrupted.toStdString());
    QProcess program;
    StartOnTerminal(program, {"use", "3"});
    const auto waitFor = [&](const QByteArray& prompt) {
      QByteArray shown;
      while (!shown.contains(prompt) && program.waitForReadyRead(10000)) {
        shown += program.readAllStandardOutput();
      }
      return shown.contains(prompt);
    };
    ASSERT_TRUE(waitFor("Use anyway? [y/N]"));
    program.write("y\n");
    for (const QByteArray& question : questions) {
      ASSERT_TRUE(waitFor(question));
      if (question == interrupted) break;
      program.write("y\n");
    }
    program.write("\x03");  // the terminal's interrupt character
    EXPECT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitCode(), 1) << program.readAllStandardOutput().toStdString();

    EXPECT_EQ(Live("CONFIG.SYS"), "FILES=60\r\n");
    EXPECT_EQ(Run({"history"}).out.toStdString(), before.toStdString());
  }
}

// Presets beside the fixture's: 5 with an empty label (Set mode stores one), 6 whose
// Autoexec reads empty and so cannot be read, 7 the live pair itself, 8 a file that is gone,
// 9 the live Autoexec with LF line ends.
const QByteArray kMorePresets =
    "[Button 5]\r\nLabel=\r\nAutoexec=C:\\CFG\\NET.BAT\r\nConfig=C:\\CFG\\NET.SYS\r\n"
    "[Button 6]\r\nLabel=&6 Broken\r\nAutoexec=\r\nConfig=C:\\CFG\\NET.SYS\r\n"
    "[Button 7]\r\nLabel=Plain && &Simple\r\nAutoexec=C:\\CFG\\PLAIN.BAT\r\n"
    "Config=C:\\CFG\\PLAIN.SYS\r\n"
    "[Button 8]\r\nLabel=&8 Lost\r\nAutoexec=C:\\CFG\\GONE.BAT\r\nConfig=C:\\CFG\\NET.SYS\r\n"
    "[Button 9]\r\nLabel=9 LF\r\nAutoexec=C:\\CFG\\PLAINLF.BAT\r\nConfig=C:\\CFG\\PLAIN.SYS\r\n";

class CommandsWithMorePresetsTest : public CommandsTest {
 protected:
  void SetUp() override {
    CommandsTest::SetUp();
    m.Put("C:\\CFG\\PLAIN.BAT", "@ECHO OFF\r\n");
    m.Put("C:\\CFG\\PLAIN.SYS", "FILES=30\r\n");
    m.Put("C:\\CFG\\PLAINLF.BAT", "@ECHO OFF\n");
    m.PutIni(kSettings + kMorePresets);
  }
};

// What a script sees: the status, the standard output and the messages on standard error.
TEST_F(CommandsWithMorePresetsTest, StatusesAndOutputs) {
  const QString netDiff =
      "--- c:\\autoexec.bat\n+++ C:\\CFG\\NET.BAT\n@@ -1 +1 @@\n-@ECHO OFF\n+NET START\n"
      "--- c:\\config.sys\n+++ C:\\CFG\\NET.SYS\n@@ -1 +1 @@\n-FILES=30\n+FILES=60\n";
  const QString missing = "These files are missing on the DOS machine:\nC:\\DOS\\HIMEM.SYS\n";
  const QString unreadable = "Could not get profile string: Button 6:Autoexec\n";
  const struct {
    QStringList arguments;
    int exitCode;
    QString out;  // exact
    QString err;  // contained; empty: nothing on standard error
  } cases[] = {
      // Every preset that can be read is listed, the labels as the window shows them.
      {{"list"},
       1,
       "  2\t2 Net\tC:\\CFG\\NET.BAT\tC:\\CFG\\NET.SYS\tNetwork\n"
       "  3\t3 Drivers\tC:\\CFG\\NET.BAT\tC:\\CFG\\DRV.SYS\tDrivers\n"
       "  5\t\tC:\\CFG\\NET.BAT\tC:\\CFG\\NET.SYS\t\n"
       "* 7\tPlain & Simple\tC:\\CFG\\PLAIN.BAT\tC:\\CFG\\PLAIN.SYS\t\n"
       "  8\t8 Lost\tC:\\CFG\\GONE.BAT\tC:\\CFG\\NET.SYS\t\n"
       "  9\t9 LF\tC:\\CFG\\PLAINLF.BAT\tC:\\CFG\\PLAIN.SYS\t\n",
       unreadable},
      // diff: 0 equal, 1 different, 2 cannot compare.
      {{"diff", "7"},
       0,
       "c:\\autoexec.bat: The files are identical.\nc:\\config.sys: The files are identical.\n",
       {}},
      {{"diff", "2"}, 1, netDiff, {}},
      // A Use would still rewrite a file whose lines are the same: its text says how it differs.
      {{"diff", "9"},
       1,
       "c:\\autoexec.bat: The files differ only in their line ends.\n"
       "c:\\config.sys: The files are identical.\n",
       {}},
      {{"diff", "5"}, 1, netDiff, {}},
      {{"diff", "8"}, 2, {}, "C:\\CFG\\GONE.BAT"},
      {{"diff", "4"}, 2, {}, "Autoexec and Config require valid file names"},
      {{"diff", "6"}, 2, {}, unreadable},
      {{"diff", "x"}, 2, {}, "Try 'bootdeck diff --help'"},
      // check: the findings on standard output; 0 none missing, 1 missing, 2 cannot check.
      {{"check", "2"}, 0, "No file is missing on the DOS machine.\n", {}},
      {{"check", "3"}, 1, missing, {}},
      {{"check", "8"}, 2, {}, "C:\\CFG\\GONE.BAT"},
      {{"check", "6"}, 2, {}, unreadable},
      // --strict ends a Use with missing files without its question; --yes does not help.
      {{"use", "3", "--yes", "--strict"}, 1, {}, "Bootdeck: " + missing},
      {{"use", "6", "--yes"}, 1, {}, unreadable},
      {{"--version", "extra"}, 2, {}, "bootdeck: Unexpected argument 'extra'.\n"},
      {{"--frob"}, 2, {}, "bootdeck: Unknown option '--frob'.\n"},
      {{"list", "--frob=1"}, 2, {}, "bootdeck list: Unknown option '--frob'.\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    const Result result = Run(c.arguments);
    EXPECT_EQ(result.exitCode, c.exitCode);
    EXPECT_EQ(result.out.toStdString(), c.out.toStdString());
    if (c.err.isEmpty()) {
      EXPECT_EQ(result.err.toStdString(), "");
    } else {
      EXPECT_TRUE(result.err.contains(c.err)) << result.err.toStdString();
    }
    EXPECT_FALSE(result.err.contains("Use anyway?")) << result.err.toStdString();
  }
  ExpectPlainPair();
  EXPECT_FALSE(QFileInfo::exists(m.Root() + "/history"));

  for (const QString& command :
       {QString(), QStringLiteral("use"), QStringLiteral("list"), QStringLiteral("help")}) {
    const QStringList asked =
        command.isEmpty() ? QStringList{"--help"} : QStringList{command, "--help"};
    const Result help = Run(command.isEmpty() ? QStringList{"help"} : QStringList{"help", command});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_EQ(help.out, Run(asked).out) << command.toStdString();
  }
}

// A writer that holds drive C past the wait leaves diff and check unable to look: 2, not the
// 1 of what they find.
TEST_F(CommandsTest, DiffAndCheckThatCannotLockTheDriveEndWithTwo) {
  QTemporaryDir runtime;
  dos.insert("XDG_RUNTIME_DIR", runtime.path());
  const testing::ScopedEnvironment here("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
  const QString name = DriveLock::LockFileFor(m.Root() + "/dosdevices/c:");
  ASSERT_TRUE(QDir().mkpath(QFileInfo(name).path()));
  QFile lock(name);
  ASSERT_TRUE(lock.open(QIODevice::ReadWrite));
  ASSERT_EQ(::flock(lock.handle(), LOCK_EX), 0);
  // Both wait at once, so that the test waits out the time only once.
  QProcess diff;
  QProcess check;
  for (auto [program, command] : {std::pair{&diff, "diff"}, std::pair{&check, "check"}}) {
    program->setProcessEnvironment(Environment("true"));
    program->start(BOOTDECK_EXECUTABLE, {"--machine", m.Root(), command, "2"});
  }
  for (QProcess* program : {&diff, &check}) {
    ASSERT_TRUE(program->waitForFinished(30000));
    EXPECT_EQ(program->exitCode(), 2);
    const QByteArray err = program->readAllStandardError();
    EXPECT_TRUE(err.contains(": 55: ")) << err.toStdString();
  }
}

// The JSON of list holds what its lines hold, the label as the window shows it and the live
// mark as a truth value; a preset that cannot be read still leaves a whole array.
TEST_F(CommandsWithMorePresetsTest, ListAsJson) {
  const Result list = Run({"list", "--json"});
  EXPECT_EQ(list.exitCode, 1);
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(list.out.toUtf8(), &error);
  ASSERT_EQ(error.error, QJsonParseError::NoError) << list.out.toStdString();
  ASSERT_TRUE(document.isArray());
  const QJsonArray presets = document.array();
  QList<int> numbers;
  for (const QJsonValue& value : presets) numbers.append(value.toObject().value("number").toInt());
  EXPECT_EQ(numbers, (QList<int>{2, 3, 5, 7, 8, 9}));
  const QJsonObject plain = presets.at(3).toObject();
  EXPECT_EQ(plain, (QJsonObject{{"number", 7},
                                {"label", "Plain & Simple"},
                                {"autoexec", "C:\\CFG\\PLAIN.BAT"},
                                {"config", "C:\\CFG\\PLAIN.SYS"},
                                {"description", ""},
                                {"live", true}}));
  const QJsonObject net = presets.at(0).toObject();
  EXPECT_EQ(net.value("label"), "2 Net");
  EXPECT_EQ(net.value("description"), "Network");
  EXPECT_EQ(net.value("live"), false);
  EXPECT_TRUE(list.err.contains("Button 6:Autoexec")) << list.err.toStdString();
}

// A preset whose label is empty is a preset like any other, also as the first one.
TEST_F(CommandsTest, APresetWithAnEmptyLabelIsListedAndUsed) {
  m.PutIni(
      "[Button 1]\r\nLabel=\r\nAutoexec=C:\\CFG\\NET.BAT\r\nConfig=C:\\CFG\\NET.SYS\r\n"
      "Description=Unnamed\r\n" +
      kSettings);
  const Result use = Run({"use", "1", "--yes"});
  EXPECT_EQ(use.exitCode, 0) << use.err.toStdString();
  EXPECT_EQ(Live("AUTOEXEC.BAT"), "NET START\r\n");
  const Result list = Run({"list"});
  EXPECT_EQ(list.exitCode, 0) << list.err.toStdString();
  EXPECT_TRUE(
      list.out.startsWith("* 1\t\tC:\\CFG\\NET.BAT\tC:\\CFG\\NET.SYS\tUnnamed\n* 2\t2 Net\t"))
      << list.out.toStdString();
}

TEST_F(CommandsTest, UsageErrorsEndWithTwo) {
  const QList<QStringList> cases = {
      {"use"},       {"use", "x", "--yes"}, {"use", "12", "--yes"}, {"check"},
      {"diff", "0"}, {"history", "2"},      {"undo", "--no"},       {"list", "--yes"},
      {"menu", "1"}, {"check", "1", "2"},   {"redo", "1"},          {"restore"}};
  for (const QStringList& arguments : cases) {
    SCOPED_TRACE(arguments.join(' ').toStdString());
    const Result result = Run(arguments);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_TRUE(result.err.contains("Try 'bootdeck " + arguments[0] + " --help'"))
        << result.err.toStdString();
  }
  ExpectPlainPair();
}

// Output that cannot be written (a full disk, a closed pipe) is an error, not a success
// with a listing cut short: the status says so and standard error tells why.
TEST_F(CommandsTest, AnOutputThatCannotBeWrittenIsAnError) {
  const QList<QStringList> cases = {{"--help"}, {"--version"}, {"list"}, {"list", "--help"}};
  for (const QStringList& arguments : cases) {
    SCOPED_TRACE(arguments.join(' ').toStdString());
    QProcess program;
    program.setProcessEnvironment(Environment("true"));
    program.setStandardOutputFile("/dev/full");
    program.start(BOOTDECK_EXECUTABLE, QStringList{"--machine", m.Root()} + arguments);
    program.closeWriteChannel();
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitCode(), 1);
    const QString err = QString::fromLocal8Bit(program.readAllStandardError());
    EXPECT_TRUE(err.contains("bootdeck: cannot write the standard output: ")) << err.toStdString();
  }
}

// Commands never set up a machine: without dosdevices/ nothing is made, not even the lock.
TEST_F(CommandsTest, AMachineWithoutDrivesIsAnError) {
  QTemporaryDir empty;
  const QList<QStringList> cases = {{"list"},    {"use", "2", "--yes"}, {"undo", "--yes"},
                                    {"history"}, {"check", "2"},        {"diff", "2"},
                                    {"menu"},    {"redo", "--yes"},     {"restore", "X", "--yes"}};
  for (const QStringList& arguments : cases) {
    SCOPED_TRACE(arguments.join(' ').toStdString());
    const Result result = Run(arguments, empty.path());
    // check and diff keep 1 for what they find; a machine they cannot look at is 2.
    const bool finds = arguments[0] == "check" || arguments[0] == "diff";
    EXPECT_EQ(result.exitCode, finds ? 2 : 1);
    EXPECT_TRUE(result.err.contains("has no dosdevices folder")) << result.err.toStdString();
  }
  EXPECT_TRUE(QDir(empty.path()).isEmpty());
}

// Nor do they make C:\WINDOWS, which the window's first start makes: the settings write of
// menu then fails as in any missing folder.
TEST_F(CommandsTest, MenuMakesNoWindowsFolder) {
  QTemporaryDir machine;
  ASSERT_TRUE(QDir(machine.path()).mkpath("dosdevices"));
  ASSERT_TRUE(QDir(machine.path()).mkpath("drive_c"));
  ASSERT_TRUE(QFile::link("../drive_c", machine.filePath("dosdevices/c:")));
  const Result menu = Run({"menu"}, machine.path());
  EXPECT_EQ(menu.exitCode, 1) << menu.err.toStdString();
  EXPECT_TRUE(menu.err.contains("Could not write")) << menu.err.toStdString();
  EXPECT_FALSE(QFileInfo::exists(machine.filePath("drive_c/WINDOWS")));
}

// FreeDOS looks for its own live files on drive C: a machine without one lists what it can,
// as it does under the other kinds, and never ends by a signal.
TEST_F(CommandsTest, ListOnAFreedosMachineWithoutDriveC) {
  QTemporaryDir machine;
  ASSERT_TRUE(QDir(machine.path()).mkdir("dosdevices"));
  dos.insert("OS", "FreeDOS");
  const Result list = Run({"list"}, machine.path());
  EXPECT_EQ(list.exitCode, 0) << list.err.toStdString();
  EXPECT_EQ(list.out, "");
}

TEST_F(CommandsTest, CheckAndDiffChangeNothing) {
  const Result check = Run({"check", "3"});
  EXPECT_EQ(check.exitCode, 1);
  EXPECT_EQ(check.out, "These files are missing on the DOS machine:\nC:\\DOS\\HIMEM.SYS\n");
  const Result sound = Run({"check", "2"});
  EXPECT_EQ(sound.exitCode, 0);
  EXPECT_EQ(sound.out, "No file is missing on the DOS machine.\n");
  EXPECT_EQ(Run({"check", "5"}).exitCode, 2);  // no files to check

  const Result diff = Run({"diff", "2"});
  EXPECT_EQ(diff.exitCode, 1);
  EXPECT_EQ(diff.out,
            "--- c:\\autoexec.bat\n+++ C:\\CFG\\NET.BAT\n@@ -1 +1 @@\n-@ECHO OFF\n+NET START\n"
            "--- c:\\config.sys\n+++ C:\\CFG\\NET.SYS\n@@ -1 +1 @@\n-FILES=30\n+FILES=60\n");
  ExpectPlainPair();
  EXPECT_FALSE(QFileInfo::exists(m.Root() + "/history"));
}

// Errors make check exit 1 and are listed with the warnings; warnings alone exit 0, and
// --json gives each finding's fields.
TEST_F(CommandsTest, CheckTellsErrorsFromWarnings) {
  m.Put("C:\\COMMAND.COM", "MZ");
  m.Put("C:\\CFG\\DRV.SYS", "DEVICE=C:\\DOS\\HIMEM.SYS\r\nSHELL=C:\\COMMAND.COM\r\n");
  m.Put("C:\\CFG\\NET.SYS", "FILES=60\r\nDOS=HIGH\r\n");
  const QString shell = "C:\\CONFIG.SYS line 2: SHELL= has no /P, so AUTOEXEC.BAT will not run";
  const Result errors = Run({"check", "3"});
  EXPECT_EQ(errors.exitCode, 1) << errors.err.toStdString();
  EXPECT_EQ(errors.out,
            "These problems were found in the files of preset 3:\n"
            "Missing on the DOS machine: C:\\DOS\\HIMEM.SYS\n" +
                shell + "\n");

  const Result json = Run({"check", "3", "--json"});
  EXPECT_EQ(json.exitCode, 1);
  const QJsonArray findings = QJsonDocument::fromJson(json.out.toUtf8()).array();
  ASSERT_EQ(findings.size(), 2) << json.out.toStdString();
  EXPECT_EQ(findings[0].toObject(), (QJsonObject{{"file", "C:\\DOS\\HIMEM.SYS"},
                                                 {"line", QJsonValue()},
                                                 {"kind", "error"},
                                                 {"code", "missing-file"},
                                                 {"text", "C:\\DOS\\HIMEM.SYS"}}));
  EXPECT_EQ(findings[1].toObject(),
            (QJsonObject{{"file", "C:\\CONFIG.SYS"},
                         {"line", 2},
                         {"kind", "error"},
                         {"code", "shell-no-p"},
                         {"text", "SHELL= has no /P, so AUTOEXEC.BAT will not run"}}));

  const Result warnings = Run({"check", "2"});
  EXPECT_EQ(warnings.exitCode, 0);
  EXPECT_TRUE(
      warnings.out.startsWith("These problems were found in the files of preset 2:\n"
                              "C:\\CONFIG.SYS line 2: DOS=HIGH"))
      << warnings.out.toStdString();
  EXPECT_EQ(Run({"check", "2", "--json"}).exitCode, 0);
  // A warning neither asks nor fails --strict.
  const Result use = Run({"use", "2", "--yes", "--strict"});
  EXPECT_EQ(use.exitCode, 0) << use.err.toStdString();
  EXPECT_EQ(Live("CONFIG.SYS"), "FILES=60\r\nDOS=HIGH\r\n");
}

// On DR-DOS a menu's CHAIN= file must be on the drive, and each choice is checked on its own:
// the finding of one choice names it, in the text and in --json.
TEST_F(CommandsTest, CheckADrdosMenuChoiceByChoice) {
  dos.insert("OS", "DRDOS");
  m.Put("C:\\COMMAND.COM", "MZ");
  m.Put("C:\\DRDOS\\EMM386.EXE", "MZ");
  m.Put("C:\\CFG\\DRV.SYS",
        "SWITCH NET, GAME\r\n:NET\r\nCHAIN=C:\\SETS\\NET.SYS\r\n:GAME\r\nDOS=HIGH,UMB\r\n"
        "DEVICE=C:\\DRDOS\\EMM386.EXE\r\nSHELL=C:\\COMMAND.COM C:\\ /P\r\n");
  const Result check = Run({"check", "3"});
  EXPECT_EQ(check.exitCode, 1) << check.err.toStdString();
  EXPECT_EQ(check.out,
            "These problems were found in the files of preset 3:\n"
            "Missing on the DOS machine: C:\\SETS\\NET.SYS\n"
            "C:\\CONFIG.SYS line 5: DOS=UMB comes before the memory manager's line: Enhanced "
            "DR-DOS finds no upper memory to use (menu choice GAME)\n");
  const Result json = Run({"check", "3", "--json"});
  const QJsonArray findings = QJsonDocument::fromJson(json.out.toUtf8()).array();
  ASSERT_EQ(findings.size(), 2) << json.out.toStdString();
  EXPECT_EQ(findings[0].toObject()["code"], "missing-file");
  EXPECT_EQ(findings[1].toObject(),
            (QJsonObject{{"file", "C:\\CONFIG.SYS"},
                         {"line", 5},
                         {"kind", "warning"},
                         {"code", "dos-umb-before-manager"},
                         {"text",
                          "DOS=UMB comes before the memory manager's line: Enhanced DR-DOS finds "
                          "no upper memory to use (menu choice GAME)"}}));
}

// The missing driver is a question of its own, asked whatever Confirm says.
TEST_F(CommandsTest, AUseWithAMissingDriverAsksFirst) {
  const Result declined = RunOnTerminal({"use", "3"}, "\n");
  EXPECT_EQ(declined.exitCode, 1);
  EXPECT_TRUE(declined.out.contains(
      "These files are missing on the DOS machine:\r\nC:\\DOS\\HIMEM.SYS\r\nUse anyway? [y/N]"))
      << declined.out.toStdString();
  ExpectPlainPair();

  const Result use = Run({"use", "3", "--yes"});
  EXPECT_EQ(use.exitCode, 0) << use.err.toStdString();
  EXPECT_TRUE(use.err.contains("Use anyway? yes")) << use.err.toStdString();
  EXPECT_EQ(Live("CONFIG.SYS"), "DEVICE=C:\\DOS\\HIMEM.SYS\r\n");
  EXPECT_EQ(Run({"diff", "3"}).out.count("The files are identical."), 2);
}

TEST_F(CommandsTest, AFailedConfigCopyLeavesTheOldPair) {
  QFile::setPermissions(m.DriveC() + "/CONFIG.SYS", QFileDevice::ReadOwner);
  const Result use = Run({"use", "2", "--yes"});
  EXPECT_EQ(use.exitCode, 1);
  ExpectPlainPair();
}

// Another Bootdeck holds the machine's lock: the command waits a moment, then gives up with
// the message for a file that is open.
TEST_F(CommandsTest, AUseWaitsForTheLockThenGivesUp) {
  QFile lock(m.Root() + "/bootdeck.lock");
  ASSERT_TRUE(lock.open(QIODevice::ReadWrite));
  ASSERT_EQ(::flock(lock.handle(), LOCK_EX), 0);
  const Result use = Run({"use", "2", "--yes"});
  EXPECT_EQ(use.exitCode, 1);
  EXPECT_TRUE(use.err.contains("Cannot copy an open file. Close it and try again."))
      << use.err.toStdString();
  ExpectPlainPair();
}

// A Use that waits at a question holds off other Uses, not the settings file: another
// Bootdeck on the machine keeps writing its keys meanwhile.
TEST_F(CommandsTest, AUseInProgressLeavesTheSettingsFileFree) {
  QFile lock(m.Root() + "/bootdeck.lock");
  ASSERT_TRUE(lock.open(QIODevice::ReadWrite));
  ASSERT_EQ(::flock(lock.handle(), LOCK_EX), 0);
  const Result menu = Run({"menu"});
  EXPECT_EQ(menu.exitCode, 0) << menu.err.toStdString();
  EXPECT_TRUE(m.Ini().contains("[Button 11]\r\nLabel=DOS &MultiConfig\r\n"));
}

// A lock file that cannot be opened is an error of its own, told with the host path and the
// system's error text as details, as other file errors are.
TEST_F(CommandsTest, AnUnusableLockFileIsNamedInTheDetails) {
  ASSERT_TRUE(QDir(m.Root()).mkdir("bootdeck.lock"));
  for (const QStringList& arguments : {QStringList{"use", "2", "--yes"}, {"undo", "--yes"}}) {
    SCOPED_TRACE(arguments.join(' ').toStdString());
    const Result result = Run(arguments);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(
        result.err.contains("Bootdeck: Error during Use: 75: Path/File access error\n"
                            "Please report this error to the Author.\n" +
                            m.Root() + "/bootdeck.lock: " + std::strerror(EISDIR) + "\n"))
        << result.err.toStdString();
  }
  ExpectPlainPair();
}

TEST_F(CommandsTest, TheRestartRunsOnlyWhenAskedFor) {
  const QString mark = m.Root() + "/restarted";
  EXPECT_EQ(Run({"use", "2", "--yes"}, {}, "touch '" + mark + "'").exitCode, 0);
  EXPECT_FALSE(QFileInfo::exists(mark));
  EXPECT_EQ(Run({"use", "2", "--yes", "--restart"}, {}, "touch '" + mark + "'").exitCode, 0);
  EXPECT_TRUE(QFileInfo::exists(mark));
  EXPECT_EQ(Run({"use", "2", "--yes", "--restart"}, {}, "false").exitCode, 1);
  const Result unset = Run({"use", "2", "--yes", "--restart"}, {}, "");
  EXPECT_EQ(unset.exitCode, 1);
  EXPECT_TRUE(unset.err.contains("No restart command is set for this machine."))
      << unset.err.toStdString();
}

TEST_F(CommandsTest, MenuBuildsAndAssignsTheMultiConfigPreset) {
  const Result menu = Run({"menu"});
  EXPECT_EQ(menu.exitCode, 0) << menu.err.toStdString();
  EXPECT_EQ(menu.err,
            "Setup: An MSDOS Multi-Configuration has been built\nand assigned to the 'DOS "
            "MultiConfig' Preset\nButton.\n");
  const QByteArray ini = m.Ini();
  EXPECT_TRUE(ini.startsWith(kSettings)) << ini.toStdString();  // the bytes before kept
  EXPECT_TRUE(
      ini.contains("[Button 11]\r\nLabel=DOS &MultiConfig\r\n"
                   "Autoexec=C:\\CFG\\BDAutoEx.Bat\r\nConfig=C:\\CFG\\BDConfig.Sys\r\n"
                   "Description=MultiConfiguration Setup: "))
      << ini.toStdString();
  // Preset 3, the stored Preset, is the menu's default.
  EXPECT_TRUE(m.Get("C:\\CFG\\BDConfig.Sys").contains("MenuDefault=Button3"))
      << m.Get("C:\\CFG\\BDConfig.Sys").toStdString();
  EXPECT_TRUE(Run({"list"}).out.contains("\n  11\tDOS MultiConfig\tC:\\CFG\\BDAutoEx.Bat\t"));
}

// The command finds the DOS kind as the window does; before DOS 6 there is no menu to make.
TEST_F(CommandsTest, MenuFollowsTheMachinesDos) {
  const struct {
    const char* variable;
    const char* value;
    int exitCode;
    const char* message;
  } cases[] = {{"BOOTDECK_DOS_VERSION", "5.0", 1, "has no multi-configuration menu"},
               {"OS", "NWDOS", 0, "An NWDOS Multi-Configuration has been built"},
               {"OS", "FreeDOS", 0, "A FreeDOS Multi-Configuration has been built"}};
  for (const auto& [variable, value, exitCode, message] : cases) {
    SCOPED_TRACE(value);
    dos.clear();
    dos.insert(variable, value);
    const Result menu = Run({"menu"});
    EXPECT_EQ(menu.exitCode, exitCode);
    EXPECT_TRUE(menu.err.contains(message)) << menu.err.toStdString();
    if (exitCode != 0) {
      EXPECT_EQ(m.Ini(), kSettings);  // refused: nothing assigned
    }
  }
}

// A command that fails says why and ends with its failure status (1; 2 where diff and check
// cannot compare), without a success line after the failure. In the texts "%M" stands for the
// machine directory, "%C" for drive C's folder.
// A preset stored and freed from the command line is one the other commands take: list shows
// it, use makes it live, and after clear it is gone from the list again.
TEST_F(CommandsTest, SetAndClearMakePresetsTheOtherCommandsTake) {
  const Result set = Run({"set", "6", "--autoexec", "c:\\cfg\\net.bat", "--config",
                          "C:\\CFG\\DRV.SYS", "--label", "&6 Mixed", "--description", "Mixed"});
  EXPECT_EQ(set.exitCode, 0) << set.err.toStdString();
  EXPECT_EQ(set.out, "");
  EXPECT_TRUE(
      Run({"list"}).out.endsWith("  6\t6 Mixed\tC:\\CFG\\NET.BAT\tC:\\CFG\\DRV.SYS\tMixed\n"));
  EXPECT_EQ(Run({"use", "6", "--yes"}).exitCode, 0);
  EXPECT_EQ(Live("AUTOEXEC.BAT"), "NET START\r\n");
  EXPECT_EQ(Live("CONFIG.SYS"), "DEVICE=C:\\DOS\\HIMEM.SYS\r\n");

  EXPECT_EQ(Run({"clear", "6"}).exitCode, 0);
  EXPECT_FALSE(Run({"list"}).out.contains("  6\t"));
  EXPECT_TRUE(m.Exists("C:\\CFG\\NET.BAT"));

  const Result reserved =
      Run({"set", "11", "--autoexec", "C:\\CFG\\NET.BAT", "--config", "C:\\CFG\\NET.SYS"});
  EXPECT_EQ(reserved.exitCode, 2);
  EXPECT_TRUE(reserved.err.startsWith("Bootdeck: Sorry, this button is reserved.\n"))
      << reserved.err.toStdString();
}

// Another Bootdeck writes the settings file: set waits for it, and gives up with the message
// for an open file before it has written any key of the preset.
TEST_F(CommandsTest, SetWaitsForTheSettingsFileThenGivesUp) {
  QFile lock(m.Root() + "/settings.lock");
  ASSERT_TRUE(lock.open(QIODevice::ReadWrite));
  ASSERT_EQ(::flock(lock.handle(), LOCK_EX), 0);
  const Result set =
      Run({"set", "5", "--autoexec", "C:\\CFG\\NET.BAT", "--config", "C:\\CFG\\NET.SYS"});
  EXPECT_EQ(set.exitCode, 1);
  EXPECT_TRUE(set.err.startsWith("bootdeck set: 55: ")) << set.err.toStdString();
  EXPECT_EQ(m.Ini(), kSettings);
}

struct FailureCase {
  const char* name;
  std::function<void(testing::TempMachine&)> prepare;
  QStringList arguments;
  int exitCode;
  QString said;              // on standard error
  QString notSaid;           // nowhere on it
  rlim_t fileSizeLimit = 0;  // for the command: no file may grow past it (a full disk)
};

const QString kDriveCNotReady = QStringLiteral(
    "bootdeck: drive C is not ready (71: Disk not ready): %M/dosdevices/c: links to "
    "%M/nowhere, which does not exist.\n");

void DanglingDriveC(testing::TempMachine& m) {
  QFile::remove(m.Root() + "/dosdevices/c:");
  ASSERT_TRUE(QFile::link(m.Root() + "/nowhere", m.Root() + "/dosdevices/c:"));
}

const FailureCase kFailures[] = {
    {"MenuWithTheSettingsFileAFolder",
     [](testing::TempMachine& m) {
       const QString settings = m.DriveC() + "/WINDOWS/Bootdeck.Ini";
       ASSERT_TRUE(QFile::remove(settings));
       ASSERT_TRUE(QDir().mkdir(settings));
     },
     {"menu"},
     1,
     "Bootdeck: Could not write profile string: Button 11:Label\n",
     "has been built"},
    {"ListOnADanglingDriveC", DanglingDriveC, {"list"}, 1, kDriveCNotReady, {}},
    {"UseOnADanglingDriveC", DanglingDriveC, {"use", "2", "--yes"}, 1, kDriveCNotReady, {}},
    {"UndoOnADanglingDriveC", DanglingDriveC, {"undo", "--yes"}, 1, kDriveCNotReady, {}},
    {"CheckOnADanglingDriveC", DanglingDriveC, {"check", "2"}, 2, kDriveCNotReady, {}},
    {"DiffOnADanglingDriveC", DanglingDriveC, {"diff", "2"}, 2, kDriveCNotReady, {}},
    {"MenuOnADanglingDriveC", DanglingDriveC, {"menu"}, 1, kDriveCNotReady, {}},
    {"UseOfAnEmptyConfig",
     [](testing::TempMachine& m) { m.Put("C:\\CFG\\NET.SYS", ""); },
     {"use", "2", "--yes"},
     1,
     "Bootdeck: The file C:\\CFG\\NET.SYS is empty.\n",
     {}},
    {"UseOnAFullDisk",
     [](testing::TempMachine& m) { m.Put("C:\\CFG\\NET.BAT", QByteArray(4096, 'x')); },
     {"use", "2", "--yes"},
     1,
     "Bootdeck: Error during Use: 61: Disk full, copying C:\\CFG\\NET.BAT over "
     "c:\\autoexec.bat\n%C/AUTOEXEC.BAT: File too large\n",
     "report",
     1024},
};

void PrintTo(const FailureCase& c, std::ostream* os) {
  *os << c.name;
}

class CommandFailures : public CommandsTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(CommandFailures, SayWhy) {
  const FailureCase& c = GetParam();
  const QString driveC = m.DriveC();
  c.prepare(m);
  std::optional<testing::FileSizeLimit> full;
  if (c.fileSizeLimit != 0) full.emplace(c.fileSizeLimit);
  const Result result = Run(c.arguments);
  full.reset();
  EXPECT_EQ(result.exitCode, c.exitCode);
  const QString said = QString(c.said).replace("%M", m.Root()).replace("%C", driveC);
  EXPECT_TRUE(result.err.contains(said)) << result.err.toStdString();
  if (!c.notSaid.isEmpty()) {
    EXPECT_FALSE(result.err.contains(c.notSaid)) << result.err.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Commands, CommandFailures, ::testing::ValuesIn(kFailures),
                         ::bootdeck::testing::CaseName());

}  // namespace
}  // namespace bootdeck
