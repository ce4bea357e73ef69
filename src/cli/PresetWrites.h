#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <optional>

#include "cli/Command.h"
#include "core/dos/DriveLock.h"
#include "core/dos/MachineLock.h"

namespace bootdeck::cli {

// What the commands that store presets (set, import) share.

// A mistake in what was typed: one line and the usage hint, status 2.
int UsageError(const CommandContext& context, const QString& command, const QString& message);

// The path in the form the window stores ("C:\CONFIGS\NET.BAT"), or nothing when the text is
// no full DOS path to a file: a drive letter, ":\" and names DOS can hold. A relative path or a
// Linux one would name another file at boot than the one the user meant.
std::optional<QString> FullDosPath(const QString& text);

// The locks a preset's write is made under: drive C, which holds the settings file, and the
// other drives written, alone, the other drives shared (the files named are looked at there),
// then the settings file's own, so that no other Bootdeck writes a key of the preset in
// between. Nothing after the reason on err when they cannot be taken.
class PresetWriteLocks {
 public:
  PresetWriteLocks(const CommandContext& context, const QString& command,
                   const QList<QChar>& written = {QLatin1Char('C')});
  explicit operator bool() const { return settings_.has_value(); }

 private:
  std::optional<DriveLocks> drives_;
  std::optional<MachineLock> settings_;
};

}  // namespace bootdeck::cli
