#include "core/menus/BatchMenu.h"

#include "core/menus/PresetFiles.h"

namespace bootdeck {

BatchMenuWriter::BatchMenuWriter(TextFileWriter& file, const QString& outputDirectory)
    : file_(file), workCopy_(outputDirectory + kWorkCopyName) {}

void BatchMenuWriter::WriteOpening(const QStringList& jumps) {
  file_.WriteLine(QStringLiteral("@Echo Off"));
  for (const QString& jump : jumps) file_.WriteLine(jump);
  file_.WriteLine(QString());
}

void BatchMenuWriter::WriteBranch(const QString& label, const QString& comment,
                                  const QString& autoexec) {
  file_.WriteLine(label);
  file_.WriteLine(comment);
  if (!PresetFields::NamesNoFile(autoexec)) {
    file_.WriteLine(QStringLiteral("Copy ") + autoexec + QLatin1Char(' ') + workCopy_ +
                    QStringLiteral(" > NUL"));
  }
  file_.WriteLine(QStringLiteral("GoTo AutoExec"));
  file_.WriteLine(QString());
}

void BatchMenuWriter::WriteEnding() {
  file_.WriteLine(QStringLiteral(":AutoExec"));
  file_.WriteLine(QLatin1Char('@') + workCopy_);
}

}  // namespace bootdeck
