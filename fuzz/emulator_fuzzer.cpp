// Fuzzes the readers of the emulators' own files (86box.cfg, a PCem .cfg, a DOSBox
// configuration file) with arbitrary file contents. Input: the whole file.
//
// Checked beyond the sanitizers: the lines hold every byte of the file once and in order (so a
// writer that puts them back keeps the file); the sections follow each other without a gap,
// each header a "[" line; the [autoexec]'s commands lie inside its body, in order; and what a
// reader finds is a machine of its own emulator, with absolute paths and drive letters.

#include <QByteArray>
#include <QDir>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "core/emulators/ConfigText.h"
#include "core/emulators/DosboxAutoexec.h"
#include "core/emulators/EmulatorFormats.h"

namespace {

using bootdeck::ConfigText;
using bootdeck::EmulatorMachine;

void Check(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "invariant broken: %s\n", what);
  std::abort();
}

void CheckText(const ConfigText& text) {
  const QByteArray& bytes = text.Bytes();
  qsizetype at = text.LineCount() > 0 ? text.LineAt(0).offset : bytes.size();
  Check(at == 0 || (at == 3 && bytes.startsWith("\xEF\xBB\xBF")), "only a byte order mark leads");
  for (int line = 0; line < text.LineCount(); ++line) {
    const ConfigText::Line& place = text.LineAt(line);
    Check(place.offset == at, "each line starts where the one before ended");
    Check(!text.Text(line).contains('\n'), "no line holds a line feed");
    Check(place.endingLength == 0 ||
              bytes.at(place.offset + place.length + place.endingLength - 1) == '\n',
          "a line's ending is its line feed");
    Check(place.endingLength > 0 || line == text.LineCount() - 1,
          "only the last line has no ending");
    at = place.offset + place.length + place.endingLength;
  }
  Check(at == bytes.size(), "the lines hold the whole file");

  int next = 0;
  for (const ConfigText::Section& section : text.Sections()) {
    if (section.header >= 0) {
      Check(section.header == next, "a header follows the section before");
      Check(text.Trimmed(section.header).startsWith('['), "a header is a [ line");
      Check(section.first == section.header + 1, "a body follows its header");
    } else {
      Check(section.first == 0, "the lead starts the file");
    }
    Check(section.end >= section.first, "a body does not end before it starts");
    next = section.end;
  }
  Check(next == text.LineCount(), "the sections hold every line");
}

void CheckAutoexec(const ConfigText& text) {
  const bootdeck::DosboxAutoexec autoexec = bootdeck::ReadDosboxAutoexec(text);
  if (!autoexec.section) {
    Check(autoexec.commands.isEmpty(), "no commands without an [autoexec]");
    return;
  }
  // In the body of an [autoexec] (a file may have several), in order.
  const auto inAutoexec = [&text](int line) {
    for (const ConfigText::Section& section : text.Sections()) {
      if (line >= section.first && line < section.end) {
        return section.header >= 0 && section.name.compare(u"autoexec", Qt::CaseInsensitive) == 0;
      }
    }
    return false;
  };
  int last = autoexec.section->first - 1;
  for (const bootdeck::AutoexecCommand& command : autoexec.commands) {
    Check(command.line > last && inAutoexec(command.line), "commands lie in the body, in order");
    Check(!text.IsComment(command.line) && !text.IsBlank(command.line),
          "no comment or blank line is a command");
    last = command.line;
  }
  for (const bootdeck::AutoexecMount& mount : autoexec.mounts) {
    Check(inAutoexec(mount.line), "a mount lies in the body");
  }
}

void CheckMachine(const std::optional<EmulatorMachine>& machine, const QString& configFile) {
  if (!machine) return;
  Check(machine->configFile == configFile, "the file read is the one given");
  for (const bootdeck::EmulatorDisk& disk : machine->disks) {
    Check(QDir::isAbsolutePath(disk.hostPath), "a disk's path is absolute");
    Check(disk.letter >= QLatin1Char('A') && disk.letter <= QLatin1Char('Z'),
          "a disk has a letter");
  }
  Check(!machine->bootsImage || bootdeck::IsDosbox(machine->emulator),
        "only DOSBox boots an image");
  Check(!machine->globalConfig || bootdeck::IsDosbox(machine->emulator),
        "only DOSBox has a global file");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // "~" of a DOSBox mount path leads nowhere either.
  static const bool homeSet = qputenv("HOME", "/nonexistent/bootdeck-fuzz-home");
  Check(homeSet, "HOME is set");
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  CheckText(ConfigText(bytes, bootdeck::kDosboxCommentStarts));
  CheckAutoexec(ConfigText(bytes, bootdeck::kDosboxCommentStarts));
  // Paths that lead nowhere: what is looked up on the disk is never there.
  const QString configFile = QStringLiteral("/nonexistent/bootdeck-fuzz/machine.cfg");
  CheckMachine(bootdeck::Read86BoxMachine(configFile, bytes), configFile);
  CheckMachine(bootdeck::ReadPcemMachine(configFile, bytes), configFile);
  CheckMachine(bootdeck::ReadDosboxMachine(configFile, bytes), configFile);
  return 0;
}
