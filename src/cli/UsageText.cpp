#include "cli/UsageText.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>

namespace bootdeck::cli {

namespace {

constexpr qsizetype kLineWidth = 79;
// One column for every table of the help, wide enough for its longest name.
constexpr qsizetype kMinimumNameColumn = 27;

// Breaks text at blanks into lines of at most width characters (a longer word stays whole).
QStringList Wrap(const QString& text, qsizetype width) {
  QStringList lines;
  QString line;
  for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
    if (!line.isEmpty() && line.size() + 1 + word.size() > width) {
      lines.append(line);
      line.clear();
    }
    line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
  }
  if (!line.isEmpty() || lines.isEmpty()) lines.append(line);
  return lines;
}

QString OptionNames(const QCommandLineOption& option) {
  QStringList names;
  for (const QString& name : option.names()) {
    names.append((name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name);
  }
  QString text = names.join(QStringLiteral(", "));
  if (!option.valueName().isEmpty()) text += u' ' + option.valueName();
  // A lone long option lines up with the long names of the others.
  if (option.names().first().size() > 1) text.prepend(QStringLiteral("    "));
  return text;
}

}  // namespace

QString TwoColumns(const QList<std::pair<QString, QString>>& rows) {
  qsizetype column = kMinimumNameColumn;
  for (const auto& row : rows) column = std::max(column, row.first.size() + 4);
  QString text;
  for (const auto& [name, description] : rows) {
    const QStringList lines = Wrap(description, kLineWidth - column);
    text += (QStringLiteral("  ") + name).leftJustified(column) + lines.first() + u'\n';
    for (qsizetype i = 1; i < lines.size(); ++i) {
      text += QString(column, u' ') + lines.at(i) + u'\n';
    }
  }
  return text;
}

QString OptionLines(const QList<QCommandLineOption>& options) {
  QList<std::pair<QString, QString>> rows;
  for (const QCommandLineOption& option : options) {
    if (option.flags() & QCommandLineOption::HiddenFromHelp) continue;
    rows.append({OptionNames(option), option.description()});
  }
  return TwoColumns(rows);
}

QString Wrapped(const QString& text) {
  return Wrap(text, kLineWidth).join(u'\n') + u'\n';
}

QString ParseErrorText(const QCommandLineParser& parser, const QStringList& arguments) {
  const QStringList unknown = parser.unknownOptionNames();
  if (unknown.isEmpty()) return parser.errorText();
  for (const QString& argument : arguments.mid(1)) {
    if (argument == QStringLiteral("--")) break;  // what follows is no option
    if (!argument.startsWith(u'-')) continue;
    const QString typed = argument.section(u'=', 0, 0);
    const QString name = typed.mid(typed.startsWith(QStringLiteral("--")) ? 2 : 1);
    if (name == unknown.first())
      return QCoreApplication::translate("UsageText", "Unknown option '%1'.").arg(typed);
  }
  return parser.errorText();
}

QString UsageHint(const QString& command) {
  const QString invocation = command.isEmpty() ? ProgramName() : ProgramName() + u' ' + command;
  return QCoreApplication::translate("UsageText", "Try '%1 --help' for more information.")
      .arg(invocation);
}

}  // namespace bootdeck::cli
