#include "core/machines/Launcher.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTranslator>
#include <memory>

#include "core/dos/AtomicReplace.h"
#include "core/dos/DosError.h"
#include "core/dos/Environment.h"
#include "core/system/Translations.h"

namespace bootdeck {

QString LauncherPath(const QString& machineName) {
  return environment::DataHome() + QStringLiteral("/applications/bootdeck-") + machineName +
         QStringLiteral(".desktop");
}

QByteArray LauncherEntry(const QString& machineName) {
  static const char* const kComment =
      QT_TRANSLATE_NOOP("Launcher", "Open Bootdeck on the machine %1");
  QString text = QStringLiteral(
                     "[Desktop Entry]\n"
                     "Type=Application\n"
                     "Name=Bootdeck: %1\n"
                     "Comment=") +
                 QLatin1String(kComment) + u'\n';
  // The Comment in every shipped language, whichever the add ran in: the desktop shows the
  // one of its own.
  for (const QString& language : ShippedLanguages()) {
    const std::unique_ptr<QTranslator> translation = LoadTranslation(language);
    const QString comment = translation ? translation->translate("Launcher", kComment) : QString();
    if (!comment.isEmpty()) text += QStringLiteral("Comment[%1]=").arg(language) + comment + u'\n';
  }
  // A machine name is letters, digits, "-", "_" and ".": nothing in it needs quoting in Exec.
  text += QStringLiteral(
      "Exec=bootdeck --machine %1\n"
      "Icon=bootdeck\n"
      "Terminal=false\n"
      "Categories=Utility;\n");
  return text.arg(machineName).toUtf8();
}

QString WriteLauncher(const QString& machineName) {
  QString path = LauncherPath(machineName);
  const QString folder = QFileInfo(path).path();
  if (!QDir().mkpath(folder)) throw DosError(DosErrorNumber::PathNotFound, folder);
  AtomicReplace entry(path);
  entry.Write(LauncherEntry(machineName));
  entry.Complete();
  entry.Commit();
  return path;
}

bool RemoveLauncher(const QString& machineName) {
  const QByteArray path = QFile::encodeName(LauncherPath(machineName));
  struct stat st {};
  if (::lstat(path.constData(), &st) != 0 || S_ISDIR(st.st_mode)) return false;
  return ::unlink(path.constData()) == 0;
}

}  // namespace bootdeck
