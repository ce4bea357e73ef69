#include "core/dos/LiveFiles.h"

#include <QRegularExpression>

#include "core/dos/DosError.h"
#include "core/dos/DosResult.h"
#include "core/dos/TextFile.h"

namespace bootdeck {

namespace {

// The first path that exists, else the last one.
QString FirstExisting(const DosFiles& files, const QString& preferred, const QString& fallback) {
  const DosResult<qint64> size = Attempt([&] { return files.FileSize(preferred); });
  if (size) return preferred;
  if (size.error().number != DosErrorNumber::FileNotFound) throw size.error();
  return fallback;
}

}  // namespace

QString LivePath(const QString& path) {
  QString onC = path;
  if (onC.size() < 2 || onC.at(1) != u':') {
    onC = QStringLiteral("c:") + (onC.startsWith(u'\\') ? QString() : QStringLiteral("\\")) + onC;
  }
  return onC.toLower();
}

LiveFiles StandardLiveFiles() {
  return {LivePath(kStandardLiveNames.autoexec), LivePath(kStandardLiveNames.config)};
}

LiveFiles FreedosLiveFiles(const DosFiles& files) {
  const LiveFiles standard = StandardLiveFiles();
  return {FirstExisting(files, LivePath(kFreedosLiveNames.autoexec), standard.autoexec),
          FirstExisting(files, LivePath(kFreedosLiveNames.config), standard.config)};
}

QStringList ShellStartFiles(const QStringList& configLines, ShellSyntax syntax) {
  static const QRegularExpression kShellLine(
      QStringLiteral("^[ \\t]*[!?]?[ \\t]*(?:[0-9]+[ \\t]*\\?)?[ \\t]*SHELL(?:HIGH)?[ \\t]*\\??"
                     "[ \\t]*[= \\t](.*)$"),
      QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression kFreecomStartFile(QStringLiteral("/P=([^ \\t/]+)"),
                                                    QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression kDrdosStartFile(QStringLiteral("/P[:=]([^ \\t/]+)"),
                                                  QRegularExpression::CaseInsensitiveOption);
  const QRegularExpression& startFilePattern =
      syntax == ShellSyntax::kDrdos ? kDrdosStartFile : kFreecomStartFile;
  QStringList startFiles;
  for (const QString& line : configLines) {
    const QRegularExpressionMatch shell = kShellLine.match(line);
    if (!shell.hasMatch()) continue;
    const QRegularExpressionMatch startFile = startFilePattern.match(shell.captured(1));
    if (!startFile.hasMatch()) continue;
    const QString path = startFile.captured(1);
    if (!startFiles.contains(path, Qt::CaseInsensitive)) startFiles.append(path);
  }
  return startFiles;
}

QStringList ShellStartFilesOf(const Machine& machine, const QString& configPath) {
  TextFileReader reader;
  reader.Open(machine, configPath);
  QStringList lines;
  while (!reader.AtEnd()) lines.append(reader.ReadLine());
  reader.Close();
  return ShellStartFiles(lines);
}

}  // namespace bootdeck
