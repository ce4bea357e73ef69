#include "core/machines/MachineRegistry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "core/dos/Environment.h"

namespace bootdeck {

namespace {

constexpr qsizetype kLongestName = 32;

bool IsNameCharacter(QChar c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
         c == u'-' || c == u'_' || c == u'.';
}

}  // namespace

QString MachinesFolder() {
  return environment::DataHome() + QStringLiteral("/bootdeck/machines");
}

bool IsMachineName(const QString& name) {
  if (name.isEmpty() || name.size() > kLongestName || name.startsWith(u'.')) return false;
  return std::all_of(name.cbegin(), name.cend(), IsNameCharacter);
}

QList<RegisteredMachine> RegisteredMachines() {
  QList<RegisteredMachine> machines;
  const QDir folder(MachinesFolder());
  // Links are listed whether or not what they lead to is there: a machine on a disk that is
  // not mounted is still registered, and says so when it is opened.
  const QStringList names =
      folder.entryList(QDir::Dirs | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
  for (const QString& name : names) {
    if (!IsMachineName(name)) continue;
    const QFileInfo entry(folder.filePath(name));
    if (!entry.isSymLink() && !entry.isDir()) continue;
    machines.append({name, entry.filePath(), entry.isSymLink()});
  }
  return machines;
}

RegisteredMachine RegisteredMachineNamed(const QString& name) {
  if (!IsMachineName(name)) return {};
  const QFileInfo entry(MachinesFolder() + u'/' + name);
  if (!entry.isSymLink() && !entry.isDir()) return {};
  return {name, entry.filePath(), entry.isSymLink()};
}

MachineChoice ChooseMachine(const QString& given) {
  MachineChoice choice;
  const RegisteredMachine registered = RegisteredMachineNamed(given);
  const bool isDirectory = QFileInfo(given).isDir();
  if (!registered.directory.isEmpty()) {
    choice.directory = registered.directory;
    if (isDirectory) {
      choice.hint = QCoreApplication::translate("MachineRegistry",
                                                "'%1' is a registered machine; for the directory "
                                                "of that name, give --machine ./%1")
                        .arg(given);
    }
    return choice;
  }
  if (given.contains(u'/') || isDirectory) {
    choice.directory = given;
    return choice;
  }
  choice.error = QCoreApplication::translate("MachineRegistry",
                                             "no machine named '%1' (bootdeck machines lists them)")
                     .arg(given);
  return choice;
}

}  // namespace bootdeck
