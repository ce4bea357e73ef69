#pragma once

#include <QByteArray>
#include <QFileSystemWatcher>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <optional>

#include "core/dos/DosError.h"
#include "core/dos/DosPath.h"

namespace bootdeck {

class Machine;

// Host copies of files that live inside disk images, for a host editor that can only open
// host files. Each copy is the file's bytes under its DOS name, in the machine directory's
// folder "editing" (by drive letter and the folders on the way, so two files of the same name
// never meet), and it is written back into the image through its drive's Replace whenever the
// copy changes: a watch on the copies and their folders notices editors that save in place or
// by renaming, and Look notices the rest. Editors return at once or keep running, so the
// copies stay until the next start of a window (Clean, through EditingFolderClaim), never
// removed while one may be open.
class EditedCopies : public QObject {
  Q_OBJECT
 public:
  // Hears of a write back that failed, with the DOS path it was meant for.
  using FailureHandler = std::function<void(const QString& dosPath, const DosError& error)>;

  explicit EditedCopies(const Machine& machine);

  // The folder that holds the copies.
  static QString FolderOf(const Machine& machine);
  // Removes the folder with whatever an earlier run left in it.
  static void Clean(const Machine& machine);

  // The host copy of the file at dosPath, made from its bytes now and watched from here on.
  // A file that does not exist yet gets no copy: the editor makes it, and that is written
  // back. A copy whose last change could not be written back is tried again, and kept as it
  // is (it holds the newer text) while that fails. Throws what reading the file throws, 75
  // when the copy cannot be made.
  QString BringOut(const QString& dosPath);
  enum class Failed { kLeave, kTryAgain };
  // Writes every copy that changed since the last look back into its image; failures go to
  // the handler. A failed write back is tried again when the copy changes again, or with
  // kTryAgain (not at every look: each failure's message would bring another).
  void Look(Failed failed = Failed::kLeave);
  void SetFailureHandler(FailureHandler handler) { onFailure_ = std::move(handler); }

 private:
  struct Copy {
    DosPath dosPath;
    QString hostPath;
    QByteArray stamp;  // the host file's state at the last look; empty while it is absent
    // What the image holds, as far as this copy knows; nothing while the file does not exist.
    std::optional<QByteArray> known;
    bool pending = false;  // changed, but the write back failed
  };
  static QByteArray StampOf(const QString& hostPath);
  // Writes one copy back when it changed; false when that failed.
  bool WriteBack(Copy& copy);
  void Watch(const Copy& copy);

  const Machine& machine_;
  QList<Copy> copies_;
  QFileSystemWatcher watcher_;
  // Editors write a file in several steps: look once they have settled.
  QTimer settle_;
  bool looking_ = false;
  bool lookAgain_ = false;
  FailureHandler onFailure_;
};

}  // namespace bootdeck
