#pragma once

#include <QString>
#include <QStringList>

#include "core/system/Platform.h"

namespace bootdeck {

// What a Use of the pair would do, looked at before it runs. Both throw DosError when a
// selection cannot be read.

// The line changes of each live file, the Autoexec's first: a unified diff, or the live
// file's name and "The files are identical."; the Config's after the sentence on the shell
// start file it runs, where it names another one.
QString PairChanges(const Platform& platform, const QString& autoexec, const QString& config);

// The files the pair would load that are missing on the machine.
QStringList PairMissingFiles(const Platform& platform, const QString& autoexec,
                             const QString& config);

// Check Files: the selections checked as Use checks them, then one message, either that no
// file is missing or which are. True when the selections are usable and nothing is missing;
// false after the message that says why.
bool CheckPairFiles(const Platform& platform, const QString& autoexec, const QString& config);

}  // namespace bootdeck
