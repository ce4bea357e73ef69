#include "cli/CheckCommand.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include "cli/OpenSettings.h"
#include "cli/PresetNumberArgument.h"
#include "cli/RequireDrives.h"
#include "core/dos/DosError.h"
#include "core/emulators/EmulatorFileReads.h"
#include "core/interfaces/Platform.h"
#include "core/settings/StoredPreset.h"
#include "core/use/BootCheck.h"
#include "core/use/DosboxLivePair.h"
#include "core/use/PairReview.h"
#include "core/use/UseLivePair.h"
#include "core/use/UseMessages.h"

namespace bootdeck::cli {

namespace {

constexpr int kNoError = 0;  // warnings alone are told, and no reason to stop a script
constexpr int kSomeError = 1;
// Kept apart from an error found, so that a script can tell the two.
constexpr int kCannotCheck = 2;

QJsonObject Json(const Finding& finding) {
  return QJsonObject{
      {QStringLiteral("file"), finding.file},
      {QStringLiteral("line"), finding.line > 0 ? QJsonValue(finding.line) : QJsonValue()},
      {QStringLiteral("kind"), FindingKindName(finding.kind)},
      {QStringLiteral("code"), finding.code},
      {QStringLiteral("text"), finding.text}};
}

}  // namespace

CheckCommand::CheckCommand() {
  onlyReadsDrives = true;
  cannotRunStatus = kCannotCheck;
  name = QStringLiteral("check");
  description = QCoreApplication::translate(
      "CheckCommand",
      "Check preset N before booting it: the files it loads at boot (drivers, shells, programs "
      "started by path) and the rules of the machine's DOS, and print what is found. Exit 0 "
      "when nothing or only warnings are found, 1 when an error is (a missing file, a line DOS "
      "cannot read), 2 when the preset cannot be checked.");
  options = {QCommandLineOption(
      QStringLiteral("json"),
      QCoreApplication::translate("CheckCommand",
                                  "Print one JSON array of the findings, objects with file, line "
                                  "(null for none), kind (error or warning), code and text, "
                                  "instead."))};
  positionalArguments = {{QStringLiteral("N"), QCoreApplication::translate(
                                                   "CheckCommand", "The preset number, 1 to 11.")}};
}

int CheckCommand::Execute(const CommandContext& context, const QCommandLineParser& parser) {
  const std::optional<int16_t> number = PresetNumberArgument(context, parser, name);
  if (!number) return kCannotCheck;
  if (!RequireDrives(context)) return kCannotCheck;
  const Platform& platform = context.platform;
  // The selection's checks and the check itself read the emulator's file: once.
  const EmulatorFileReads reads;
  ProfileStore profile(platform.profile);
  OpenSettings(profile);
  const std::optional<settings::StoredPreset> preset =
      ReadWholePreset(profile, platform.ui, *number);
  if (!preset) return kCannotCheck;
  if (!SelectionUsable(platform, preset->autoexec, preset->config)) return kCannotCheck;
  const std::optional<PairSelection> pair =
      ReadPairSelection(platform, preset->autoexec, preset->config);
  if (!pair) return kCannotCheck;
  const bool json = parser.isSet(QStringLiteral("json"));
  PairCheck check;
  {
    std::optional<EnglishFindingTexts> english;
    if (json) english.emplace();
    try {
      check = CheckPair(platform, *pair);
    } catch (const DosError& error) {
      english.reset();
      ReportUseError(platform.ui, error.number, error.hostPath, error.HostDetails());
      return kCannotCheck;
    }
    if (check.sectionBreak) {
      // Named as DOS names it, in capitals, as the check's own findings name their files.
      check.findings.prepend({pair->autoexec.toUpper(), 0, FindingKind::kError,
                              kDosboxSectionBreakCode, SectionBreakText(*check.sectionBreak)});
    }
  }
  const int status = HasErrors(check.findings) ? kSomeError : kNoError;
  // The findings are the command's output; only the errors above go to standard error.
  if (json) {
    QJsonArray array;
    for (const Finding& finding : check.findings) array.append(Json(finding));
    context.out << QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Indented));
    return status;
  }
  if (check.findings.isEmpty()) {
    context.out << NoFileMissingText() << u'\n';
  } else {
    context.out << FindingsText(*number, check.findings) << u'\n';
  }
  return status;
}

}  // namespace bootdeck::cli
