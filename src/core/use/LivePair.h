#pragma once

#include <QString>
#include <QStringList>

#include "core/dos/DosFiles.h"
#include "core/dos/LiveFiles.h"

namespace bootdeck {

// The live files of the machine: the ones Use replaces, the history keeps and undo puts
// back. Every DOS kind Bootdeck knows picks them here (FreeDOS its FDAUTO.BAT and
// FDCONFIG.SYS), so that Use, the history and undo follow it alike. Today: the standard
// pair.
LiveFiles LivePairFor(const DosFiles& files);

// The Autoexec file first, then the Config file.
inline QStringList FilesOf(const LiveFiles& live) {
  return {live.autoexec, live.config};
}

// "c:\autoexec.bat and c:\config.sys": the files of a question, joined.
QString JoinFileNames(const QStringList& files);

}  // namespace bootdeck
