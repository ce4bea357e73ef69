#include "support/MtoolsStandIns.h"

#include <QFile>
#include <QProcessEnvironment>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace bootdeck::testing {

MtoolsStandIns::MtoolsStandIns(const MtoolsKill& kill) {
  for (const char* tool : {"mattrib", "mcopy", "mdel", "mdir", "mmd", "mmove", "mren", "mtype"}) {
    const QString real = QStandardPaths::findExecutable(tool);
    if (real.isEmpty()) continue;
    QByteArray text =
        "#!/bin/sh\necho " + QByteArray(tool) + " \"$@\" >> '" + Log().toUtf8() + "'\n";
    if (kill.tool != nullptr && qstrcmp(kill.tool, tool) == 0) {
      const QByteArray hits = "'" + dir_.filePath("hits").toUtf8() + "'";
      text += "case \"$*\" in *'~BD'*.TMP*) echo >> " + hits + "\n  if [ $(wc -l < " + hits +
              ") -eq " + QByteArray::number(kill.nth) + " ]; then\n    kill -9 $PPID\n";
      if (kill.toolRuns) text += "    '" + real.toUtf8() + "' \"$@\"\n";
      text += "    echo > '" + Done().toUtf8() + "'\n    exit 1\n  fi;;\nesac\n";
    }
    text += "exec '" + real.toUtf8() + "' \"$@\"\n";
    QFile script(dir_.filePath(tool));
    EXPECT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(text);
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
}

QProcess::ExitStatus MtoolsStandIns::Run(const QString& machine, const QStringList& command,
                                         int* code, QString* errors) const {
  QFile::remove(Log());
  QProcess run;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("BOOTDECK_RESTART", "true");
  environment.insert("PATH", dir_.path() + ':' + environment.value("PATH"));
  environment.remove("OS");
  run.setProcessEnvironment(environment);
  run.start(BOOTDECK_EXECUTABLE, QStringList{"--machine", machine} + command);
  run.closeWriteChannel();
  EXPECT_TRUE(run.waitForFinished(60000));
  *code = run.exitCode();
  if (errors != nullptr) *errors = QString::fromUtf8(run.readAllStandardError());
  return run.exitStatus();
}

QStringList MtoolsStandIns::Runs() const {
  QFile log(Log());
  if (!log.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(log.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

}  // namespace bootdeck::testing
