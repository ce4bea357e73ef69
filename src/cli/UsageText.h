#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

namespace bootdeck::cli {

// The program's name as the command line shows it.
inline QString ProgramName() {
  return QStringLiteral("bootdeck");
}

// "  -h, --help          Show this help." lines: names (with "<value>") in a column of
// their own, descriptions beside them, wrapped lines indented under the description.
QString OptionLines(const QList<QCommandLineOption>& options);
// The same two columns for any name and text pairs (commands, variables, files).
QString TwoColumns(const QList<std::pair<QString, QString>>& rows);

// A paragraph broken at blanks into the help's lines, each ending in a line feed.
QString Wrapped(const QString& text);

// The parser's error, an unknown option named as it was typed ("Unknown option '--frob'.",
// where the parser would drop its dashes). arguments are those the parser was given.
QString ParseErrorText(const QCommandLineParser& parser, const QStringList& arguments);

// "Try 'bootdeck --help' for more information." (or 'bootdeck NAME --help').
QString UsageHint(const QString& command = {});

}  // namespace bootdeck::cli
