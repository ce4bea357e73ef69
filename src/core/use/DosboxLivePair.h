#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

#include "core/dos/LiveFiles.h"
#include "core/dos/Machine.h"
#include "core/emulators/DosboxSections.h"
#include "core/emulators/Emulator.h"

namespace bootdeck {

// The live pair of a DOSBox machine: not two files on drive C but two parts of the emulator's
// configuration file. Its "files" are named after the file and the part ("dosbox.conf
// [autoexec]", "dosbox.conf [dos]" or "dosbox.conf [config]"), so that the Use, the history, the
// undo, the diff and the check pass them on as they pass on C:\AUTOEXEC.BAT; where they read
// or write a live file, they ask this class first. Every write replaces the whole file through
// the atomic replace.
class DosboxLivePair {
 public:
  // The pair of the machine whose bootdeck.conf names an emulator of the DOSBox family and its
  // EmulatorConfig=, a file whose [autoexec] mounts drive C; nothing for any other machine, for
  // a file that cannot be read, and for a configuration whose [autoexec] boots a real DOS from
  // an image (its pair is inside the image). Reads the file.
  static std::optional<DosboxLivePair> Of(const Machine& machine);

  Emulator emulator() const { return emulator_; }
  const QString& configFile() const { return configFile_; }
  const LiveFiles& names() const { return names_; }
  // Whether a live file's name is one of this pair's parts.
  bool Holds(const QString& file) const;

  // The whole file as it is now. Throws DosError.
  QByteArray ReadFile() const;
  // The part a live name stands for, as the whole file's bytes hold it.
  QByteArray View(const QByteArray& whole, const QString& file) const;
  // The whole file with a part written: a preset's file, or a part as View read it.
  QByteArray With(const QByteArray& whole, const QString& file, const QByteArray& bytes,
                  DosboxWrite how) const;
  // Replaces the file with bytes. Throws DosError.
  void WriteFile(const QByteArray& bytes) const;

  // What a put-back of part `file` from an entry leaves: the whole file the entry kept when
  // nothing but the parts Bootdeck writes has changed since (its bytes come back exactly),
  // else the current file with that part as the entry kept it, so that the user's later edits
  // elsewhere stay.
  QByteArray PutBack(const QByteArray& current, const QByteArray& keptWhole, const QString& file,
                     const QByteArray& keptView) const;

  // What the check before booting finds in a preset for this machine, beside the missing
  // files: a line that would end the [autoexec] section (the Use is refused), the mount lines
  // that give DOS programs a host folder outside the machine's drives ("mount e ~"), and what
  // cannot take effect on this emulator ("DOSBox ignores: DEVICE=C:\DOS\MOUSE.SYS"; the
  // sections dosbox-staging runs after [autoexec]).
  struct Check {
    std::optional<QString> sectionBreak;
    // Programs the Autoexec starts by path on a drive that a MOUNT line of the section (the
    // preset's or the file's) makes a host folder, and which that folder lacks.
    QStringList missing;
    QStringList outsideMounts;
    QStringList notes;  // the Config lines the emulator ignores
    // dosbox-staging runs the lines of the sections after [autoexec] as commands: a finding
    // of its own, as it is no Config line ignored.
    std::optional<QString> sectionsAfterAutoexec;
    // Whether DOS has upper memory after the Use: the [dos] umb that the preset's Config
    // writes on DOSBox and dosbox-staging, the file's own elsewhere (DOSBox-X) and where
    // the Use leaves the Config alone.
    bool upperMemory = true;
  };
  Check CheckPreset(const Machine& machine, const QByteArray& autoexec,
                    const QByteArray& config) const;

  // The name the history keeps the whole file under, beside the parts.
  static QString WholeFileName() { return QStringLiteral("EMULATOR.CNF"); }

 private:
  bool IsAutoexec(const QString& file) const;

  Emulator emulator_ = Emulator::kDosbox;
  QString configFile_;
  LiveFiles names_;
};

// Why DOS MultiConfig is not offered on this machine: a DOSBox machine, whose emulator has no
// boot menu of CONFIG.SYS; nothing elsewhere.
std::optional<QString> MultiConfigRefusal(const Machine& machine);

// "The line X would end the [autoexec] section.": told by the window and by check alike.
QString SectionBreakText(const QString& line);

}  // namespace bootdeck
