#pragma once

#include <QList>
#include <QString>
#include <QTranslator>
#include <cstdint>

#include "core/dos/DosError.h"
#include "core/dos/DosKind.h"
#include "core/use/FindingCodes.h"

namespace bootdeck {

// What the check before booting finds. An error means the machine will not start as
// written: it asks before a Use, fails --strict and makes `check` exit 1. A warning means it
// starts, but not as meant: it is listed, and asks nothing by itself.
enum class FindingKind { kError, kWarning };

struct Finding {
  QString file;  // the DOS file it is in, as DOS reads it at boot; for a missing file, that file
  int line = 0;  // from 1; 0 when it is about no one line
  FindingKind kind = FindingKind::kError;
  QString code;  // stable, for launchers: "shell-no-p", "missing-file", ...
  QString text;

  bool operator==(const Finding&) const = default;
};

bool HasErrors(const QList<Finding>& findings);

// "C:\CONFIG.SYS line 4: SHELL= has no /P, so AUTOEXEC.BAT will not run"; a finding of no one
// line is its text alone.
QString FindingLine(const Finding& finding);

// What the check tells of its findings: "These files are missing on the DOS machine:" and
// the files when every finding is a missing file, else "These problems were found in the
// files of preset N:" (for preset 0, a selection made by hand, "These problems were found in
// the selected files:") and one line per finding. Empty for no finding.
QString FindingsText(int16_t preset, const QList<Finding>& findings);

// The missing files, each a finding of its own. A path may carry a note after a blank
// ("C:\GAMES\X.EXE (C:\GAMES leads outside drive C)").
QList<Finding> MissingFileFindings(const QStringList& missing);

// A DOS error's description as a finding's text tells it: like the findings' own texts, in
// English while an EnglishFindingTexts lives.
QString FindingErrorDescription(DosErrorNumber error);

// "error" or "warning", as `check --json` writes it.
QString FindingKindName(FindingKind kind);

// While it lives, the texts findings are made of are English in every language, as check
// --json writes them for scripts; every other text, such as a drive's notice told while the
// check reads it, stays in the user's language. It is the first translator asked, and takes
// itself out when it goes.
class EnglishFindingTexts : public QTranslator {
 public:
  EnglishFindingTexts();
  ~EnglishFindingTexts() override = default;
  EnglishFindingTexts(const EnglishFindingTexts&) = delete;
  EnglishFindingTexts& operator=(const EnglishFindingTexts&) = delete;

  QString translate(const char* context, const char* sourceText, const char* disambiguation,
                    int n) const override;
  bool isEmpty() const override { return false; }
};

}  // namespace bootdeck
