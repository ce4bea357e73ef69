#include "cli/HistoryCommand.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include "cli/RequireDrives.h"
#include "core/dos/DosError.h"
#include "core/interfaces/Platform.h"
#include "core/settings/SettingsKeys.h"
#include "core/use/History.h"
#include "core/use/UseMessages.h"

namespace bootdeck::cli {

namespace {

const QString kJson = QStringLiteral("json");

// The same in every language and every locale: scripts read it.
QString IsoTime(const QDateTime& time) {
  return time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString KindName(HistoryKind kind) {
  switch (kind) {
    case HistoryKind::kUse:
      return QStringLiteral("use");
    case HistoryKind::kUndo:
      return QStringLiteral("undo");
    case HistoryKind::kRedo:
      return QStringLiteral("redo");
    case HistoryKind::kRestore:
      return QStringLiteral("restore");
  }
  return {};
}

// A Use of the window's manual selection, which is no preset (its number 0 is none to use).
bool OfPreset(const HistoryEntry& entry) {
  return entry.kind == HistoryKind::kUse && entry.preset != settings::kManualPreset;
}

// "Use of preset 2 Net", "Use of C:\A.BAT and C:\C.SYS" (the manual selection, as the undo's
// question names it), "Undo of 2027-01-02T20-14-08", ...
QString WhatItWas(const HistoryEntry& entry) {
  switch (entry.kind) {
    case HistoryKind::kUse:
      if (!OfPreset(entry)) {
        return QStringLiteral("Use of ") + entry.autoexecSource + QStringLiteral(" and ") +
               entry.configSource;
      }
      return QStringLiteral("Use of preset ") + QString::number(entry.preset) + u' ' +
             settings::LabelAsShown(entry.label);
    case HistoryKind::kUndo:
      return QStringLiteral("Undo of ") + entry.of;
    case HistoryKind::kRedo:
      return QStringLiteral("Redo of ") + entry.of;
    case HistoryKind::kRestore:
      return QStringLiteral("Restore to before ") + entry.of;
  }
  return {};
}

QJsonValue TextOrNull(const QString& text) {
  return text.isEmpty() ? QJsonValue() : QJsonValue(text);
}

QJsonObject Json(const HistoryEntry& entry) {
  const bool use = entry.kind == HistoryKind::kUse;
  return QJsonObject{
      {QStringLiteral("id"), entry.name},
      {QStringLiteral("time"), IsoTime(entry.time)},
      {QStringLiteral("kind"), KindName(entry.kind)},
      {QStringLiteral("of"), TextOrNull(entry.of)},
      {QStringLiteral("preset"), OfPreset(entry) ? QJsonValue(entry.preset) : QJsonValue()},
      {QStringLiteral("label"),
       OfPreset(entry) ? QJsonValue(settings::LabelAsShown(entry.label)) : QJsonValue()},
      {QStringLiteral("autoexec"), use ? TextOrNull(entry.autoexecSource) : QJsonValue()},
      {QStringLiteral("config"), use ? TextOrNull(entry.configSource) : QJsonValue()},
      {QStringLiteral("files"), QJsonArray::fromStringList(entry.files)},
  };
}

}  // namespace

HistoryCommand::HistoryCommand() {
  name = QStringLiteral("history");
  description = QCoreApplication::translate(
      "HistoryCommand",
      "List the Use history, newest first: the entry's id (restore takes it), its time, what "
      "it was (a Use of a preset and its two files, an undo, a redo or a restore) and the live "
      "files it puts back, tab-separated.");
  options = {QCommandLineOption(
      kJson,
      QCoreApplication::translate("HistoryCommand", "Print one JSON array of the entries."))};
}

int HistoryCommand::Execute(const CommandContext& context, const QCommandLineParser& parser) {
  // The history is in the machine directory: it is listed whatever drive C's state.
  if (!RequireDeviceFolder(context)) return 1;
  const Platform& platform = context.platform;
  QList<HistoryEntry> entries;
  try {
    entries = History(platform.machine).Entries();
  } catch (const DosError& error) {
    ReportUseFailure(platform.ui, error.number, error.HostDetails());
    return 1;
  }
  if (parser.isSet(kJson)) {
    QJsonArray array;
    for (const HistoryEntry& entry : entries) array.append(Json(entry));
    context.out << QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Indented));
    return 0;
  }
  for (const HistoryEntry& entry : entries) {
    const bool use = entry.kind == HistoryKind::kUse;
    context.out << entry.name << u'\t' << IsoTime(entry.time) << u'\t' << WhatItWas(entry) << u'\t'
                << (use ? entry.autoexecSource : QString()) << u'\t'
                << (use ? entry.configSource : QString()) << u'\t'
                << entry.files.join(QStringLiteral(", ")) << u'\n';
  }
  return 0;
}

}  // namespace bootdeck::cli
