#include "cli/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSet>

#include "cli/UsageText.h"
#include "core/machines/MachineRegistry.h"

namespace bootdeck::cli {

namespace {

const QString kHelp = QStringLiteral("help");
const QString kVersion = QStringLiteral("version");
const QString kMachine = QStringLiteral("machine");
const QString kHelpCommand = QStringLiteral("help");

// The options QGuiApplication, QApplication and the X11 platform read themselves, as
// "-name", "--name" or (for those with a value) "-name=value".
const QSet<QString>& ToolkitOptionsWithValue() {
  static const QSet<QString> kNames = {
      QStringLiteral("platform"),
      QStringLiteral("platformpluginpath"),
      QStringLiteral("platformtheme"),
      QStringLiteral("plugin"),
      QStringLiteral("qwindowgeometry"),
      QStringLiteral("geometry"),
      QStringLiteral("qwindowicon"),
      QStringLiteral("icon"),
      QStringLiteral("qwindowtitle"),
      QStringLiteral("title"),
      QStringLiteral("session"),
      QStringLiteral("display"),
      QStringLiteral("name"),
      QStringLiteral("style"),
      QStringLiteral("stylesheet"),
      QStringLiteral("visual"),
      QStringLiteral("qmljsdebugger"),
      QStringLiteral("dialogs"),
      QStringLiteral("fontengine"),
  };
  return kNames;
}

const QSet<QString>& ToolkitFlags() {
  static const QSet<QString> kNames = {
      QStringLiteral("reverse"), QStringLiteral("widgetcount"), QStringLiteral("nograb"),
      QStringLiteral("dograb"),  QStringLiteral("sync"),        QStringLiteral("testability"),
  };
  return kNames;
}

QList<QCommandLineOption> ProgramOptions() {
  return {
      QCommandLineOption({QStringLiteral("h"), kHelp},
                         QCoreApplication::translate("CommandLine", "Show this help and exit.")),
      QCommandLineOption({QStringLiteral("v"), kVersion},
                         QCoreApplication::translate("CommandLine", "Show the version and exit.")),
      QCommandLineOption(kMachine,
                         QCoreApplication::translate("CommandLine",
                                                     "Open the registered machine NAME, or the "
                                                     "machine directory DIR (overrides "
                                                     "BOOTDECK_PREFIX)."),
                         QStringLiteral("NAME|DIR")),
  };
}

Invocation Failure(const QString& message) {
  Invocation invocation;
  invocation.action = Invocation::Action::kExit;
  invocation.exitCode = 2;
  invocation.standardError =
      ProgramName() + QStringLiteral(": ") + message + u'\n' + UsageHint() + u'\n';
  return invocation;
}

Invocation UnexpectedArgument(const QString& word) {
  return Failure(QCoreApplication::translate("CommandLine", "Unexpected argument '%1'.").arg(word));
}

Invocation UnknownCommand(const QString& word) {
  return Failure(QCoreApplication::translate("CommandLine", "Unknown command '%1'.").arg(word));
}

Command* CommandNamed(const CommandList& commands, const QString& name) {
  for (const std::unique_ptr<Command>& command : commands) {
    if (command->name == name) return command.get();
  }
  return nullptr;
}

Invocation Success(const QString& text) {
  Invocation invocation;
  invocation.action = Invocation::Action::kExit;
  invocation.standardOutput = text;
  return invocation;
}

}  // namespace

QStringList WithoutToolkitOptions(const QStringList& arguments) {
  QStringList kept = arguments.mid(0, 1);  // the program's name
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& argument = arguments.at(i);
    if (argument == QStringLiteral("--") || argument == QStringLiteral("-") ||
        !argument.startsWith(u'-')) {
      return kept + arguments.mid(i);  // a command's name: the rest is not the toolkit's
    }
    QString name = argument.mid(argument.startsWith(QStringLiteral("--")) ? 2 : 1);
    const qsizetype equals = name.indexOf(u'=');
    const bool joinedValue = equals >= 0;
    if (joinedValue) name.truncate(equals);
    if (ToolkitOptionsWithValue().contains(name)) {
      if (joinedValue) continue;
      // As the toolkit does: an option that lacks its value is not the toolkit's.
      if (i + 1 < arguments.size()) {
        ++i;
        continue;
      }
    } else if (!joinedValue && ToolkitFlags().contains(name)) {
      continue;
    }
    kept.append(argument);
    // Our own option's value is a word of its own, never the command's name.
    if (!joinedValue && name == kMachine && i + 1 < arguments.size()) {
      kept.append(arguments.at(++i));
    }
  }
  return kept;
}

Invocation ParseCommandLine(const QStringList& arguments, const CommandList& commands) {
  QCommandLineParser parser;
  // "-machine" reads as --machine, as Qt's own single-dash options read.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  // Everything after the command's name belongs to the command.
  parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
  parser.addOptions(ProgramOptions());
  const QStringList ours = WithoutToolkitOptions(arguments);
  if (!parser.parse(ours)) return Failure(ParseErrorText(parser, ours));
  const QStringList words = parser.positionalArguments();
  if (parser.isSet(kHelp) || parser.isSet(kVersion)) {
    // "--version extra" is a wrong command line like any other stray word.
    if (!words.isEmpty()) return UnexpectedArgument(words.first());
    if (parser.isSet(kHelp)) return Success(HelpText(commands));
    return Success(ProgramName() + u' ' + QStringLiteral(BOOTDECK_VERSION) + u'\n');
  }

  Invocation invocation;
  if (parser.isSet(kMachine)) {
    const QString given = parser.value(kMachine);
    if (given.isEmpty())
      return Failure(QCoreApplication::translate("CommandLine", "--machine needs a directory."));
    const MachineChoice choice = ChooseMachine(given);
    if (!choice.error.isEmpty()) {
      Invocation failure;
      failure.action = Invocation::Action::kExit;
      failure.exitCode = 2;
      failure.standardError = ProgramName() + QStringLiteral(": ") + choice.error + u'\n';
      return failure;
    }
    invocation.machineDirectory = choice.directory;
    if (!choice.hint.isEmpty()) {
      invocation.standardError = ProgramName() + QStringLiteral(": ") + choice.hint + u'\n';
    }
  }
  if (words.isEmpty()) return invocation;
  if (commands.empty()) return UnexpectedArgument(words.first());
  // "help" and "help NAME" print what --help and "NAME --help" print; help's own help (it is
  // listed among the commands) is the main one.
  if (words.first() == kHelpCommand) {
    if (words.size() > 2) return UnexpectedArgument(words.at(2));
    if (words.size() == 1 || words.at(1) == QStringLiteral("--help") ||
        words.at(1) == QStringLiteral("-h") || words.at(1) == kHelpCommand) {
      return Success(HelpText(commands));
    }
    const Command* command = CommandNamed(commands, words.at(1));
    return command != nullptr ? Success(command->HelpText()) : UnknownCommand(words.at(1));
  }
  Command* command = CommandNamed(commands, words.first());
  if (command == nullptr) return UnknownCommand(words.first());
  invocation.action = Invocation::Action::kRunCommand;
  invocation.command = command;
  invocation.commandArguments = words;
  return invocation;
}

QString HelpText(const CommandList& commands) {
  // The second usage line lines up under the first, whatever "Usage:" is in the language.
  const QString usage = QCoreApplication::translate("CommandLine", "Usage:");
  QString text = usage + u' ' + ProgramName() +
                 QCoreApplication::translate("CommandLine", " [options]") + u'\n';
  if (!commands.empty()) {
    text += QString(usage.size() + 1, u' ') + ProgramName() +
            QCoreApplication::translate("CommandLine", " [options] COMMAND [arguments]") + u'\n';
  }
  text += u'\n' +
          QCoreApplication::translate(
              "CommandLine",
              "Keeps DOS boot configurations and makes one of them the machine's\n"
              "AUTOEXEC.BAT and CONFIG.SYS. Without a command it opens its window.") +
          QStringLiteral("\n\n") + QCoreApplication::translate("CommandLine", "Options:") + u'\n' +
          OptionLines(ProgramOptions());
  if (!commands.empty()) {
    QList<std::pair<QString, QString>> rows;
    for (const std::unique_ptr<Command>& command : commands) {
      rows.append({command->name, command->description});
    }
    rows.append(
        {kHelpCommand + QCoreApplication::translate("CommandLine", " [COMMAND]"),
         QCoreApplication::translate("CommandLine", "Show this help, or that of COMMAND.")});
    text +=
        u'\n' +
        QCoreApplication::translate(
            "CommandLine", "Commands (without a window; 'bootdeck COMMAND --help' tells more):") +
        u'\n' + TwoColumns(rows);
  }
  text += u'\n' + QCoreApplication::translate("CommandLine", "Environment:") + u'\n' +
          TwoColumns({
              {QStringLiteral("BOOTDECK_PREFIX"),
               QCoreApplication::translate("CommandLine",
                                           "The machine directory, when --machine is not given.")},
              {QStringLiteral("XDG_DATA_HOME"),
               QCoreApplication::translate("CommandLine",
                                           "Without either, the machine directory is "
                                           "$XDG_DATA_HOME/bootdeck (~/.local/share/bootdeck).")},
              {QStringLiteral("BOOTDECK_RESTART"),
               QCoreApplication::translate("CommandLine",
                                           "The restart command, run with /bin/sh -c (wins over "
                                           "Restart= of bootdeck.conf). Without one nothing is "
                                           "restarted.")},
              {QStringLiteral("BOOTDECK_DOS_VERSION"),
               QCoreApplication::translate("CommandLine",
                                           "The DOS version, such as 6.22 or 5.0 (wins over "
                                           "DosVersion=; default 6.22).")},
              {QStringLiteral("OS"),
               QCoreApplication::translate("CommandLine",
                                           "OS=NWDOS selects Novell DOS, OS=FreeDOS FreeDOS, "
                                           "OS=DRDOS DR-DOS, OS=PCDOS PC DOS, OS=WIN9X Windows "
                                           "9x (wins over Os=).")},
              {QStringLiteral("BOOTDECK_EDITOR"),
               QCoreApplication::translate(
                   "CommandLine", "The graphical editor that the Editor NotePad.Exe stands for.")},
          });
  text +=
      u'\n' + QCoreApplication::translate("CommandLine", "Files (DIR is the machine directory):") +
      u'\n' +
      TwoColumns({
          {QStringLiteral("DIR/dosdevices/x:"),
           QCoreApplication::translate("CommandLine",
                                       "Drive X: a link to its root (or the root itself), "
                                       "or a disk image.")},
          {QStringLiteral("DIR/bootdeck.conf"),
           QCoreApplication::translate("CommandLine",
                                       "This machine's own settings, written only by "
                                       "bootdeck machines add: [Machine] with Name=, "
                                       "Restart=, DosVersion= and Os= (MSDOS, NWDOS, "
                                       "FREEDOS, DRDOS, PCDOS or WIN9X).")},
          {QStringLiteral("$XDG_DATA_HOME/bootdeck/machines/NAME"),
           QCoreApplication::translate("CommandLine",
                                       "The registered machines (bootdeck machines): "
                                       "machine directories, or links to them, opened with "
                                       "--machine NAME; each with a launcher in "
                                       "$XDG_DATA_HOME/applications.")},
          {QStringLiteral("C:\\WINDOWS\\Bootdeck.Ini"),
           QCoreApplication::translate("CommandLine", "The preferences and presets, on drive C.")},
      });
  // One line in English; a longer language's text is broken as the tables' are.
  text += u'\n' + Wrapped(QCoreApplication::translate(
                      "CommandLine",
                      "Qt's own options (-platform, -style, -display and the rest) are taken as "
                      "well."));
  return text;
}

}  // namespace bootdeck::cli
