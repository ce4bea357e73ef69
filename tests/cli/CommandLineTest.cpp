#include "cli/CommandLine.h"

#include <gtest/gtest.h>

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <functional>

#include "cli/Commands.h"
#include "cli/RunCommand.h"
#include "core/dos/Machine.h"
#include "core/interfaces/Platform.h"
#include "support/TempMachine.h"

namespace bootdeck::cli {
namespace {

using Action = Invocation::Action;

const QString kHint = QStringLiteral("Try 'bootdeck --help' for more information.\n");

// A command as another file would add one: an option, a required and an optional argument.
class ProbeCommand : public Command {
 public:
  ProbeCommand() {
    name = QStringLiteral("probe");
    description = QStringLiteral("Looks at one preset.");
    options = {QCommandLineOption(QStringLiteral("flag"), QStringLiteral("Sets the flag."))};
    positionalArguments = {{QStringLiteral("N"), QStringLiteral("The preset number.")},
                           {QStringLiteral("M"), QStringLiteral("Another one."), true}};
  }
  QStringList seen;
  bool flag = false;
  QString machineDirectory;

 protected:
  int Execute(const CommandContext& context, const QCommandLineParser& parser) override {
    seen = parser.positionalArguments();
    flag = parser.isSet(QStringLiteral("flag"));
    machineDirectory = context.platform.machine.Directory();
    context.out << QStringLiteral("done\n");
    return 7;
  }
};

TEST(CommandLine, ToolkitOptionsAreTakenOutBeforeTheCommandName) {
  const struct {
    QStringList arguments;
    QStringList kept;
  } cases[] = {
      {{"bootdeck", "-platform", "offscreen", "--machine", "/m"}, {"bootdeck", "--machine", "/m"}},
      {{"bootdeck", "--style", "fusion", "-style=windows", "-reverse", "-stylesheet=a.qss"},
       {"bootdeck"}},
      {{"bootdeck", "-display", ":1", "-geometry", "10x10", "-qwindowtitle", "T", "--help"},
       {"bootdeck", "--help"}},
      // An option that lacks its value is not the toolkit's; "--machine" keeps its own value.
      {{"bootdeck", "-platform"}, {"bootdeck", "-platform"}},
      {{"bootdeck", "--machine", "-style", "x"}, {"bootdeck", "--machine", "-style", "x"}},
      // After a command's name every word is the command's.
      {{"bootdeck", "-reverse", "probe", "-style", "x"}, {"bootdeck", "probe", "-style", "x"}},
      {{"bootdeck", "--", "-reverse"}, {"bootdeck", "--", "-reverse"}},
      {{"bootdeck", "-reversed", "-sync=1"}, {"bootdeck", "-reversed", "-sync=1"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WithoutToolkitOptions(c.arguments), c.kept) << c.arguments.join(' ').toStdString();
  }
}

TEST(CommandLine, OptionsOpenTheWindowOrExit) {
  CommandList none;
  const struct {
    QStringList arguments;
    Action action;
    int exitCode;
    QString machine;
    QString standardOutput;  // a prefix
    QString standardError;   // exact
  } cases[] = {
      {{}, Action::kOpenWindow, 0, {}, {}, {}},
      {{"--machine", "/m"}, Action::kOpenWindow, 0, "/m", {}, {}},
      {{"--machine=/m"}, Action::kOpenWindow, 0, "/m", {}, {}},
      {{"-machine", "/m", "-platform", "offscreen"}, Action::kOpenWindow, 0, "/m", {}, {}},
      {{"--version"}, Action::kExit, 0, {}, "bootdeck 3.0\n", {}},
      {{"-v"}, Action::kExit, 0, {}, "bootdeck 3.0\n", {}},
      {{"--help"}, Action::kExit, 0, {}, "Usage: bootdeck [options]\n", {}},
      {{"-style", "fusion", "-h"}, Action::kExit, 0, {}, "Usage: bootdeck [options]\n", {}},
      {{"--bogus"}, Action::kExit, 2, {}, {}, "bootdeck: Unknown option '--bogus'.\n" + kHint},
      // A cluster of short options is one unknown long option, never -a -b -c.
      {{"-abc"}, Action::kExit, 2, {}, {}, "bootdeck: Unknown option '-abc'.\n" + kHint},
      {{"stray"}, Action::kExit, 2, {}, {}, "bootdeck: Unexpected argument 'stray'.\n" + kHint},
      // A word beside --version or --help is as stray as any other.
      {{"--version", "extra"},
       Action::kExit,
       2,
       {},
       {},
       "bootdeck: Unexpected argument 'extra'.\n" + kHint},
      {{"--help", "extra"},
       Action::kExit,
       2,
       {},
       {},
       "bootdeck: Unexpected argument 'extra'.\n" + kHint},
      {{"--frob=1", "--machine", "/m"},
       Action::kExit,
       2,
       {},
       {},
       "bootdeck: Unknown option '--frob'.\n" + kHint},
      {{"--machine"},
       Action::kExit,
       2,
       {},
       {},
       "bootdeck: Missing value after '--machine'.\n" + kHint},
      {{"--machine", ""},
       Action::kExit,
       2,
       {},
       {},
       "bootdeck: --machine needs a directory.\n" + kHint},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    const Invocation got = ParseCommandLine(QStringList{"bootdeck"} + c.arguments, none);
    EXPECT_EQ(got.action, c.action);
    EXPECT_EQ(got.exitCode, c.exitCode);
    EXPECT_EQ(got.machineDirectory, c.machine);
    EXPECT_TRUE(got.standardOutput.startsWith(c.standardOutput))
        << got.standardOutput.toStdString();
    if (c.standardOutput.isEmpty()) {
      EXPECT_EQ(got.standardOutput, QString());
    }
    EXPECT_EQ(got.standardError, c.standardError);
    EXPECT_EQ(got.command, nullptr);
  }
}

TEST(CommandLine, HelpNamesTheOptionsTheEnvironmentAndTheFiles) {
  CommandList none;
  const QString help = HelpText(none);
  for (const char* part : {"--help", "--version", "--machine NAME|DIR", "BOOTDECK_PREFIX",
                           "BOOTDECK_RESTART", "BOOTDECK_DOS_VERSION", "OS=NWDOS", "bootdeck.conf",
                           "dosdevices", "Bootdeck.Ini", "-platform"}) {
    EXPECT_TRUE(help.contains(QLatin1String(part))) << part;
  }
  EXPECT_FALSE(help.contains(QStringLiteral("COMMAND")));
  for (const QString& line : help.split(u'\n')) EXPECT_LE(line.size(), 79) << line.toStdString();

  CommandList commands;
  commands.push_back(std::make_unique<ProbeCommand>());
  const QString withCommands = HelpText(commands);
  EXPECT_TRUE(withCommands.contains(QStringLiteral("bootdeck [options] COMMAND [arguments]")));
  EXPECT_TRUE(withCommands.contains(QStringLiteral("  probe")));
  EXPECT_TRUE(withCommands.contains(QStringLiteral("Looks at one preset.")));
}

TEST(CommandLine, AFirstWordNamingACommandRunsIt) {
  CommandList commands;
  commands.push_back(std::make_unique<ProbeCommand>());
  Command* probe = commands.front().get();

  const Invocation run = ParseCommandLine(
      {"bootdeck", "-platform", "offscreen", "--machine", "/m", "probe", "3", "--flag"}, commands);
  EXPECT_EQ(run.action, Action::kRunCommand);
  EXPECT_EQ(run.command, probe);
  EXPECT_EQ(run.machineDirectory, "/m");
  EXPECT_EQ(run.commandArguments, (QStringList{"probe", "3", "--flag"}));

  const Invocation unknown = ParseCommandLine({"bootdeck", "prob"}, commands);
  EXPECT_EQ(unknown.action, Action::kExit);
  EXPECT_EQ(unknown.exitCode, 2);
  EXPECT_EQ(unknown.standardError, "bootdeck: Unknown command 'prob'.\n" + kHint);
}

// "help" and "help NAME" print what --help and "NAME --help" print, and nothing runs.
TEST(CommandLine, TheHelpCommandGivesTheHelpTexts) {
  CommandList commands;
  commands.push_back(std::make_unique<ProbeCommand>());
  const QString probeHelp = commands.front()->HelpText();
  const struct {
    QStringList arguments;
    int exitCode;
    QString out;
    QString err;
  } cases[] = {
      {{"help"}, 0, HelpText(commands), {}},
      {{"help", "--help"}, 0, HelpText(commands), {}},
      {{"--machine", "/m", "help", "probe"}, 0, probeHelp, {}},
      {{"help", "prob"}, 2, {}, "bootdeck: Unknown command 'prob'.\n" + kHint},
      {{"help", "probe", "3"}, 2, {}, "bootdeck: Unexpected argument '3'.\n" + kHint},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    const Invocation got = ParseCommandLine(QStringList{"bootdeck"} + c.arguments, commands);
    EXPECT_EQ(got.action, Action::kExit);
    EXPECT_EQ(got.exitCode, c.exitCode);
    EXPECT_EQ(got.standardOutput, c.out);
    EXPECT_EQ(got.standardError, c.err);
  }
  EXPECT_TRUE(HelpText(commands).contains(QStringLiteral("  help [COMMAND]")));
}

// Every command's help keeps to the main help's width.
TEST(CommandLine, EveryHelpIsWrappedLikeTheMainOne) {
  for (const std::unique_ptr<Command>& command : BuiltInCommands()) {
    const QString help = command->HelpText();
    EXPECT_TRUE(help.contains(u'\n' + command->description.left(20))) << help.toStdString();
    for (const QString& line : help.split(u'\n')) {
      EXPECT_LE(line.size(), 79) << command->name.toStdString() << ": " << line.toStdString();
    }
  }
}

TEST(CommandLine, ACommandParsesItsOwnArguments) {
  testing::TempMachine tm;
  const QString hint = QStringLiteral("Try 'bootdeck probe --help' for more information.\n");
  const struct {
    QStringList arguments;
    int exitCode;
    QStringList seen;
    bool flag;
    QString out;  // a prefix
    QString err;
  } cases[] = {
      {{"probe", "3"}, 7, {"3"}, false, "done\n", {}},
      {{"probe", "--flag", "3", "4"}, 7, {"3", "4"}, true, "done\n", {}},
      {{"probe", "--help"}, 0, {}, false, "Usage: bootdeck probe [options] N [M]\n", {}},
      {{"probe"}, 2, {}, false, {}, "bootdeck probe: Missing argument N.\n" + hint},
      {{"probe", "3", "4", "5"},
       2,
       {},
       false,
       {},
       "bootdeck probe: Unexpected argument '5'.\n" + hint},
      {{"probe", "--zzz", "3"},
       2,
       {},
       false,
       {},
       "bootdeck probe: Unknown option '--zzz'.\n" + hint},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    ProbeCommand probe;
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    EXPECT_EQ(probe.Run(CommandContext{tm.platform(), outStream, errStream}, c.arguments),
              c.exitCode);
    EXPECT_EQ(probe.seen, c.seen);
    EXPECT_EQ(probe.flag, c.flag);
    EXPECT_TRUE(out.startsWith(c.out)) << out.toStdString();
    EXPECT_EQ(err, c.err);
  }
}

// A command works on the machine as it finds it: no dosdevices/, no drive C is made.
TEST(CommandLine, ACommandOpensTheMachineWithoutTheFirstStartSetUp) {
  QTemporaryDir directory;
  ProbeCommand probe;
  Invocation invocation;
  invocation.action = Action::kRunCommand;
  invocation.machineDirectory = directory.path();
  invocation.command = &probe;
  invocation.commandArguments = QStringList{"probe", "1"};
  EXPECT_EQ(RunCommand(invocation), 7);
  EXPECT_EQ(probe.machineDirectory, QDir(directory.path()).canonicalPath());
  EXPECT_EQ(QDir(directory.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
            QStringList());
}

// Looks at a settings key and at drive D before and after `between` runs, as a command that
// reads the same things twice would.
class LookTwiceCommand : public Command {
 public:
  LookTwiceCommand() { name = QStringLiteral("look"); }
  std::function<void()> between;
  QStringList labels;
  QStringList folders;

 protected:
  int Execute(const CommandContext& context, const QCommandLineParser&) override {
    const auto look = [&] {
      QString label;
      context.platform.profile.GetPrivateProfileString(QStringLiteral("Button 1"),
                                                       QStringLiteral("Label"), {}, label, 80,
                                                       QStringLiteral("Bootdeck.Ini"));
      labels.append(label);
      folders.append(context.platform.machine.HostPath(QStringLiteral("D:\\")));
    };
    look();
    between();
    look();
    return 0;
  }
};

// Another program that changes the settings file or relinks a drive while a command runs
// does not split the command's view of them; the next command sees the change.
TEST(CommandLine, ACommandReadsTheSettingsAndTheDrivesOnce) {
  testing::TempMachine tm;
  const QString one = tm.MapDrive(QChar('D'));
  const QString two = tm.Root() + QStringLiteral("/two");
  ASSERT_TRUE(QDir().mkpath(two));
  tm.PutIni("[Button 1]\r\nLabel=Before\r\n");
  const auto changeBoth = [&] {
    tm.PutIni("[Button 1]\r\nLabel=After\r\n");
    const QString entry = tm.Root() + QStringLiteral("/dosdevices/d:");
    ASSERT_TRUE(QFile::remove(entry) && QFile::link(two, entry));
  };
  QString out;
  QTextStream stream(&out);
  LookTwiceCommand first;
  first.between = changeBoth;
  ASSERT_EQ(first.Run(CommandContext{tm.platform(), stream, stream}, {"look"}), 0);
  EXPECT_EQ(first.labels, QStringList({"Before", "Before"}));
  EXPECT_EQ(first.folders, QStringList({one, one}));

  LookTwiceCommand next;
  next.between = [] {};
  ASSERT_EQ(next.Run(CommandContext{tm.platform(), stream, stream}, {"look"}), 0);
  EXPECT_EQ(next.labels, QStringList({"After", "After"}));
  EXPECT_EQ(next.folders, QStringList({two, two}));
}

}  // namespace
}  // namespace bootdeck::cli
