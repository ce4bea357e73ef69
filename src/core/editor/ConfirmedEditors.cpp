#include "core/editor/ConfirmedEditors.h"

#include <QFile>
#include <QStringList>

#include "core/dos/AtomicReplace.h"
#include "core/dos/DosError.h"
#include "core/dos/FileBytes.h"
#include "core/dos/Machine.h"

namespace bootdeck {

namespace {

// Beneath the machine directory: a link there that leads out is neither read nor written.
HostPlace ListFile(const Machine& machine) {
  return machine.OwnFile({QStringLiteral("confirmed-editors")});
}

bool IsDefaultEditor(const QString& command) {
  return command.compare(QStringLiteral("NotePad.Exe"), Qt::CaseInsensitive) == 0;
}

// A line break would split the command into two entries, one of them chosen by the drive.
bool FitsOnOneLine(const QString& command) {
  return !command.contains(u'\n') && !command.contains(u'\r');
}

QStringList ReadList(const Machine& machine) {
  QByteArray bytes;
  try {
    bytes = ReadHostFile(ListFile(machine));
  } catch (const DosError&) {
    return {};
  }
  QStringList commands;
  for (const QByteArray& line : bytes.split('\n')) {
    if (!line.isEmpty()) commands.append(QString::fromUtf8(line));
  }
  return commands;
}

}  // namespace

bool IsEditorConfirmed(const Machine& machine, const QString& command) {
  if (IsDefaultEditor(command)) return true;
  if (command.isEmpty() || !FitsOnOneLine(command)) return false;
  return ReadList(machine).contains(command);
}

bool ConfirmEditor(const Machine& machine, const QString& command) {
  if (IsDefaultEditor(command)) return true;
  if (command.isEmpty() || !FitsOnOneLine(command)) return false;
  QStringList commands = ReadList(machine);
  if (commands.contains(command)) return true;
  commands.append(command);

  try {
    AtomicReplace file(ListFile(machine));
    for (const QString& entry : commands) file.Write(entry.toUtf8() + '\n');
    file.Commit();
  } catch (const DosError&) {
    return false;
  }
  return true;
}

}  // namespace bootdeck
