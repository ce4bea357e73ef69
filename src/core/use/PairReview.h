#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

#include "core/interfaces/Platform.h"
#include "core/use/Findings.h"

namespace bootdeck {

// What a Use of the pair would do, looked at before it runs.

// The two selections and their bytes, read once for a review.
struct PairSelection {
  QString autoexec;  // DOS paths
  QString config;
  QByteArray autoexecBytes;
  QByteArray configBytes;
};

// Reads both selections, the Autoexec's first; nullopt after Use's message for the first
// that cannot be read, which names it by its DOS path as Use does (a file may vanish after
// SelectionUsable looked at it).
std::optional<PairSelection> ReadPairSelection(const Platform& platform, const QString& autoexec,
                                               const QString& config);

// The line changes of each live file, the Autoexec's first: a unified diff, or the live
// file's name and "The files are identical."; the Config's after the sentence on the shell
// start file it runs, where it names another one; a live file that cannot be read counts as
// empty. Throws DosError when drive C cannot be examined for the live pair.
QString PairChanges(const Platform& platform, const PairSelection& pair);

// Everything the check before booting finds in the pair, errors and warnings: the missing
// files, the rules of the machine's DOS, and on a DOSBox machine what its section reaches and
// what it ignores. sectionBreak: on a DOSBox machine, the line that would end its [autoexec]
// section, which no answer lets through. Throws DosError as looking for the files does.
struct PairCheck {
  QList<Finding> findings;
  std::optional<QString> sectionBreak;
};
PairCheck CheckPair(const Platform& platform, const PairSelection& pair);

// What Check Files tells when the check finds every file, in the language of the texts.
QString NoFileMissingText();

// Check Files: the selections checked as Use checks them, then one message, either that no
// file is missing or which are. True when the selections are usable and nothing is missing;
// false after the message that says why.
bool CheckPairFiles(const Platform& platform, const QString& autoexec, const QString& config,
                    int16_t preset);

}  // namespace bootdeck
