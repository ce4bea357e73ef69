#include "cli/PresetWrites.h"

#include <QRegularExpression>
#include <QTextStream>

#include "cli/UsageText.h"
#include "core/dos/DosError.h"
#include "core/dos/DosPath.h"
#include "core/interfaces/Platform.h"

namespace bootdeck::cli {

int UsageError(const CommandContext& context, const QString& command, const QString& message) {
  context.err << ProgramName() << u' ' << command << QStringLiteral(": ") << message << u'\n'
              << UsageHint(command) << u'\n';
  context.err.flush();
  return 2;
}

std::optional<QString> FullDosPath(const QString& text) {
  static const QRegularExpression kDriveRoot(QStringLiteral(R"(^\s*[A-Za-z]:[\\/])"));
  if (!kDriveRoot.match(text).hasMatch()) return std::nullopt;
  const DosPath path = DosPath::Parse(text);
  if (path.IsRoot()) return std::nullopt;
  for (const QString& name : path.components) {
    if (HoldsForbiddenNameCharacter(name)) return std::nullopt;
  }
  return path.ToString();
}

PresetWriteLocks::PresetWriteLocks(const CommandContext& context, const QString& command,
                                   const QList<QChar>& written) {
  const Machine& machine = context.platform.machine;
  try {
    drives_.emplace(machine, written);
    settings_.emplace(machine.Directory(), MachineLock::Guarding::kSettingsFile);
  } catch (const DosError& error) {
    drives_.reset();
    context.err << ProgramName() << u' ' << command << QStringLiteral(": ") << Number(error.number)
                << QStringLiteral(": ") << error.Description() << u'\n';
    if (!error.HostDetails().isEmpty()) context.err << error.HostDetails() << u'\n';
    context.err.flush();
  }
}

}  // namespace bootdeck::cli
