#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "core/dos/DosKind.h"
#include "core/dos/LiveFiles.h"
#include "core/interfaces/Platform.h"

namespace bootdeck {

// The live files of the machine: the ones Use replaces, the history keeps, undo puts back and
// the first start backs up. Every DOS kind Bootdeck knows picks them here, so that all of
// these follow it alike: FreeDOS its FDAUTO.BAT and FDCONFIG.SYS where they exist, DR-DOS its
// DCONFIG.SYS where it exists and the start file that the shell line of the CONFIG it reads
// names (AUTODOS7.BAT), the other kinds the standard pair, a DOSBox machine the parts of its
// configuration file. Throws DosError when drive C cannot be examined or that CONFIG read.
LiveFiles LivePairFor(const Platform& platform);

// Whether a file of this name (any case, any folder) is one that a machine of this kind may
// boot from, whichever of them exist now: the standard pair on every kind, on FreeDOS and
// DR-DOS their own pairs too. Such a file cannot go into a preset, since a Use would copy it over
// itself.
bool HasLiveFileName(DosKind kind, const QString& fileName);

// The shell start files that a new CONFIG runs (the /P= files of its SHELL= and SHELLHIGH=
// lines, but for those holding a variable, which the check passes over), as paths on the boot
// drive, the live Autoexec spelled as live names it; empty when it names no file other than the
// live Autoexec. FreeDOS and DR-DOS alone run such a file (FreeDOS's /P=, DR-DOS's /P:), so
// on the other kinds this is always empty.
QStringList OtherShellStartFiles(const Platform& platform, const LiveFiles& live,
                                 const QByteArray& configText);

// The sentence that tells which file the new CONFIG runs at startup, for the start files
// OtherShellStartFiles found; empty when there are none.
QString ShellStartSentence(const LiveFiles& live, const QStringList& startFiles);

// A live file's bytes, or none when it cannot be read: a live file that does not exist yet
// is all new to what replaces it.
QByteArray LiveBytes(const Platform& platform, const QString& file);
// What a live file holds once a Use has written bytes into it: those bytes, but on a DOSBox
// machine the part as the preset's file leaves it (the user's mount lines kept, the memory
// keys read as DEVICE= lines). The live file's bytes when it cannot be read.
QByteArray LiveBytesAfter(const Platform& platform, const QString& file, const QByteArray& bytes);
// A live file's bytes: a file on a drive, or the part of a DOSBox machine's configuration file
// that its name stands for (see DosboxLivePair). Throws DosError as reading it does.
QByteArray ReadLiveFile(const Machine& machine, const QString& file);

// The Autoexec file first, then the Config file.
inline QStringList FilesOf(const LiveFiles& live) {
  return {live.autoexec, live.config};
}

// "c:\autoexec.bat and c:\config.sys": the files of a question, joined.
QString JoinFileNames(const QStringList& files);

}  // namespace bootdeck
