#pragma once

#include <QCommandLineOption>
#include <QList>
#include <QString>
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

// "Try 'bootdeck --help' for more information." (or 'bootdeck NAME --help').
QString UsageHint(const QString& command = {});

}  // namespace bootdeck::cli
