#pragma once

#include <QCommandLineOption>
#include <QList>
#include <QString>
#include <QStringList>

class QCommandLineParser;
class QTextStream;

namespace bootdeck {
struct Platform;
}

namespace bootdeck::cli {

// What a command works on: the machine (opened without the first-start set-up: a command
// never creates drive C) with its platform services, and the two output streams.
struct CommandContext {
  const Platform& platform;
  QTextStream& out;
  QTextStream& err;
};

// One command of the command line, "bootdeck [--machine DIR] NAME [arguments]". A command
// is a small class of its own that fills in its name, description, options and positional
// arguments in its constructor and does its work in Execute; Run parses its arguments.
class Command {
 public:
  struct PositionalArgument {
    QString name;
    QString description;
    // An optional argument shows as "[N]" and may be left out; only the last ones may be.
    bool optional = false;
  };

  virtual ~Command() = default;

  QString name;
  QString description;
  QList<QCommandLineOption> options;
  QList<PositionalArgument> positionalArguments;
  // A command that only reads the drives holds their locks shared while it runs; one that
  // writes takes its own where it writes, after the machine's lock.
  bool onlyReadsDrives = false;
  // The status when those locks cannot be taken: 1, but 2 for the commands whose 1 tells
  // what they found (check, diff).
  int cannotRunStatus = 1;

  // Parses arguments (the command's name first, then its own arguments) and runs Execute.
  // --help prints the command's usage and returns 0; a parse error or a wrong number of
  // positional arguments prints a line and the usage hint on err and returns 2.
  int Run(const CommandContext& context, const QStringList& arguments);
  // "Usage: bootdeck NAME [options] N" and the command's options and arguments.
  QString HelpText() const;

 protected:
  // The work, with the parsed arguments; returns the process exit code.
  virtual int Execute(const CommandContext& context, const QCommandLineParser& parser) = 0;
};

}  // namespace bootdeck::cli
