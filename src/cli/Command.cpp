#include "cli/Command.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>
#include <optional>

#include "cli/UsageText.h"
#include "core/dos/DosError.h"
#include "core/dos/DriveLock.h"
#include "core/dos/Machine.h"
#include "core/interfaces/Platform.h"
#include "core/profile/PrivateProfile.h"

namespace bootdeck::cli {

namespace {

QCommandLineOption HelpOption() {
  return QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")},
                            QCoreApplication::translate("Command", "Show this help and exit."));
}

}  // namespace

QString Command::HelpText() const {
  QString usage =
      QCoreApplication::translate("Command", "Usage:") + u' ' + ProgramName() + u' ' + name;
  if (!options.isEmpty()) usage += QCoreApplication::translate("Command", " [options]");
  QList<std::pair<QString, QString>> arguments;
  for (const PositionalArgument& argument : positionalArguments) {
    usage += u' ' + (argument.optional ? u'[' + argument.name + u']' : argument.name);
    arguments.append({argument.name, argument.description});
  }
  QString text = usage + QStringLiteral("\n\n") + Wrapped(description) + u'\n' +
                 QCoreApplication::translate("Command", "Options:") + u'\n' +
                 OptionLines(QList<QCommandLineOption>{HelpOption()} + options);
  if (!arguments.isEmpty()) {
    text += u'\n' + QCoreApplication::translate("Command", "Arguments:") + u'\n' +
            TwoColumns(arguments);
  }
  return text;
}

int Command::Run(const CommandContext& context, const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.addOption(HelpOption());
  parser.addOptions(options);
  const auto fail = [&](const QString& message) {
    context.err << ProgramName() << u' ' << name << QStringLiteral(": ") << message << u'\n'
                << UsageHint(name) << u'\n';
    context.err.flush();
    return 2;
  };
  if (!parser.parse(arguments)) return fail(ParseErrorText(parser, arguments));
  if (parser.isSet(QStringLiteral("help"))) {
    context.out << HelpText();
    context.out.flush();
    return 0;
  }
  const QStringList given = parser.positionalArguments();
  qsizetype required = 0;
  for (const PositionalArgument& argument : positionalArguments) {
    if (!argument.optional) ++required;
  }
  if (given.size() < required) {
    return fail(QCoreApplication::translate("Command", "Missing argument %1.")
                    .arg(positionalArguments.at(given.size()).name));
  }
  if (given.size() > positionalArguments.size()) {
    return fail(QCoreApplication::translate("Command", "Unexpected argument '%1'.")
                    .arg(given.at(positionalArguments.size())));
  }
  // One look at the settings file and at the drives' entries for the whole command: its
  // reads agree with each other, and another program's change shows in the next command.
  const PrivateProfile::Snapshot settings(context.platform.profile);
  const Machine::HeldEntries entries(context.platform.machine);
  std::optional<DriveLocks> drives;
  if (onlyReadsDrives) {
    try {
      drives.emplace(context.platform.machine, QList<QChar>{});
    } catch (const DosError& error) {
      context.err << ProgramName() << u' ' << name << QStringLiteral(": ") << Number(error.number)
                  << QStringLiteral(": ") << error.Description() << u'\n';
      if (!error.HostDetails().isEmpty()) context.err << error.HostDetails() << u'\n';
      context.err.flush();
      return cannotRunStatus;
    }
  }
  const int code = Execute(context, parser);
  context.out.flush();
  context.err.flush();
  return code;
}

}  // namespace bootdeck::cli
