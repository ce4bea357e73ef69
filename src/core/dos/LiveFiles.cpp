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

// "c:\autoexec.bat": a live file's path as the Overwrite questions name it.
QString LivePath(const QString& name) {
  return QStringLiteral("c:\\") + name.toLower();
}

}  // namespace

LiveFiles StandardLiveFiles() {
  return {LivePath(kStandardLiveNames.autoexec), LivePath(kStandardLiveNames.config)};
}

LiveFiles FreedosLiveFiles(const DosFiles& files) {
  const LiveFiles standard = StandardLiveFiles();
  return {FirstExisting(files, LivePath(kFreedosLiveNames.autoexec), standard.autoexec),
          FirstExisting(files, LivePath(kFreedosLiveNames.config), standard.config)};
}

QStringList ShellStartFiles(const QStringList& configLines) {
  static const QRegularExpression kShellLine(
      QStringLiteral("^[ \\t]*[!?]?[ \\t]*(?:[0-9]+[ \\t]*\\?)?[ \\t]*SHELL(?:HIGH)?[ \\t]*\\??"
                     "[ \\t]*[= \\t](.*)$"),
      QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression kStartFile(QStringLiteral("/P=([^ \\t/]+)"),
                                             QRegularExpression::CaseInsensitiveOption);
  QStringList startFiles;
  for (const QString& line : configLines) {
    const QRegularExpressionMatch shell = kShellLine.match(line);
    if (!shell.hasMatch()) continue;
    const QRegularExpressionMatch startFile = kStartFile.match(shell.captured(1));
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
