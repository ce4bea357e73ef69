#include "core/use/Findings.h"

#include <QCoreApplication>
#include <algorithm>
#include <iterator>
#include <string_view>

#include "core/use/BootCheck.h"

namespace bootdeck {

bool HasErrors(const QList<Finding>& findings) {
  return std::any_of(findings.begin(), findings.end(),
                     [](const Finding& finding) { return finding.kind == FindingKind::kError; });
}

QString FindingLine(const Finding& finding) {
  if (finding.code == kMissingFileCode) {
    return QCoreApplication::translate("Findings", "Missing on the DOS machine: %1")
        .arg(finding.text);
  }
  if (finding.line <= 0) return finding.text;
  return QCoreApplication::translate("Findings", "%1 line %2: %3")
      .arg(finding.file.toUpper(), QString::number(finding.line), finding.text);
}

QString FindingsText(int16_t preset, const QList<Finding>& findings) {
  if (findings.isEmpty()) return {};
  QStringList missing;
  for (const Finding& finding : findings) {
    if (finding.code != kMissingFileCode) break;
    missing.append(finding.text);
  }
  if (missing.size() == findings.size()) return MissingFilesText(missing);
  // A selection made by hand is no preset's.
  QString text = preset > 0
                     ? QCoreApplication::translate(
                           "Findings", "These problems were found in the files of preset %1:")
                           .arg(preset)
                     : QCoreApplication::translate(
                           "Findings", "These problems were found in the selected files:");
  for (const Finding& finding : findings) text += QLatin1Char('\n') + FindingLine(finding);
  return text;
}

QList<Finding> MissingFileFindings(const QStringList& missing) {
  QList<Finding> findings;
  for (const QString& path : missing) {
    // The text is the path as the old list showed it, note included.
    const qsizetype blank = path.indexOf(QLatin1Char(' '));
    findings.append(
        {blank < 0 ? path : path.left(blank), 0, FindingKind::kError, kMissingFileCode, path});
  }
  return findings;
}

namespace {

// Set while a finding's text takes a DOS error's description: only then are that file's
// texts the findings', not those of an error told to the user during the check.
bool describingError = false;

}  // namespace

QString FindingErrorDescription(DosErrorNumber error) {
  describingError = true;
  QString description = ErrorDescription(error);
  describingError = false;
  return description;
}

EnglishFindingTexts::EnglishFindingTexts() {
  if (QCoreApplication::instance() != nullptr) QCoreApplication::installTranslator(this);
}

QString EnglishFindingTexts::translate(const char* context, const char* sourceText, const char*,
                                       int) const {
  // The files whose texts a finding's text is made of: the rules, the sound check, DOSBox's
  // check, a drive's "leads outside" note on a missing file, and check's own.
  static constexpr std::string_view kContexts[] = {"DosRules", "SoundCheck", "DosboxLivePair",
                                                   "Drive", "CheckCommand"};
  const std::string_view asked(context != nullptr ? context : "");
  if (describingError && asked == "DosError") return QString::fromUtf8(sourceText);
  if (std::find(std::begin(kContexts), std::end(kContexts), asked) == std::end(kContexts)) {
    return {};  // the next translator's, or the English text where none has it
  }
  return QString::fromUtf8(sourceText);
}

QString FindingKindName(FindingKind kind) {
  return kind == FindingKind::kError ? QStringLiteral("error") : QStringLiteral("warning");
}

}  // namespace bootdeck
