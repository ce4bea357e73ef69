#pragma once

#include <QString>
#include <QStringList>

#include "core/dos/DosFiles.h"

namespace bootdeck {

// The two files the machine boots with, named as the Use questions spell them: the ones Use
// replaces, the history keeps and undo puts back.
struct LivePair {
  QString autoexec;
  QString config;

  QStringList Files() const { return {autoexec, config}; }
};

// The live pair of the machine. Every DOS Bootdeck knows today boots from c:\autoexec.bat and
// c:\config.sys; a DOS that reads other files (FreeDOS's FDAUTO.BAT and FDCONFIG.SYS) is
// told apart here, so that Use, the history and undo follow it alike.
LivePair LivePairFor(const DosFiles& files);

// "c:\autoexec.bat and c:\config.sys": the files of a question, joined.
QString JoinFileNames(const QStringList& files);

}  // namespace bootdeck
