#pragma once

#include <QString>
#include <optional>

#include "core/emulators/ConfigText.h"
#include "core/emulators/EmulatorFiles.h"

namespace bootdeck {

// The readers of each emulator's file, for ReadEmulatorMachine, which reads the file once and
// asks each in turn. Each tells by the content whether the file is its emulator's, and gives
// nothing when it is not. `configFile` is the file's absolute path.

// "[Hard disks]", "[Floppy and CD-ROM drives]" and the "[Machine]" of an 86Box virtual
// machine's 86box.cfg ("#" and ";" start comments).
std::optional<EmulatorMachine> Read86BoxMachine(const QString& configFile, const QByteArray& bytes);
// A PCem machine's .cfg: its keys before any section ("#" starts a comment).
std::optional<EmulatorMachine> ReadPcemMachine(const QString& configFile, const QByteArray& bytes);
// A DOSBox, DOSBox-X or dosbox-staging configuration file.
std::optional<EmulatorMachine> ReadDosboxMachine(const QString& configFile,
                                                 const QByteArray& bytes);

// An emulator's path value as the host path it names: a relative one beneath `base`, the
// result cleaned of "." and ".." (so "../disk.img" names the file beside `base`).
QString ResolveEmulatorPath(const QString& path, const QString& base);

// What is wrong with the image or folder that a key of the file names, as a text of notFound
// ("hdd_02_fn: /vm/disk2.img does not exist"); nothing when it is there. An emulator takes
// no folder for an image, nor a file for a folder.
enum class DiskKind { kImage, kFolder };
std::optional<QString> DiskProblem(const QString& key, const QString& path, DiskKind kind);

}  // namespace bootdeck
