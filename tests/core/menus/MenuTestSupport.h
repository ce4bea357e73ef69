#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "core/menus/PresetFiles.h"
#include "core/settings/ProfileStore.h"
#include "core/settings/SettingsKeys.h"
#include "support/TempMachine.h"

namespace bootdeck::testing {

// The presets of the worked examples: preset 1 Network with both files, preset 2 without a
// section, preset 3 Games without an AUTOEXEC file; the menu goes to C:\BOOT\.
inline const QByteArray kWorkedExampleIni =
    "[Button 1]\r\n"
    "Label=&1 Net\r\n"
    "Autoexec=C:\\CFG\\NET.BAT\r\n"
    "Config=C:\\CFG\\NET.SYS\r\n"
    "Description=Network\r\n"
    "[Button 3]\r\n"
    "Label=&3 Games\r\n"
    "Autoexec=(None)\r\n"
    "Config=C:\\CFG\\GAME.SYS\r\n"
    "Description=Games\r\n";
inline const QString kBootDirectory = QStringLiteral("C:\\BOOT\\");
inline const QString kBootAutoexec = QStringLiteral("C:\\BOOT\\BDAutoEx.Bat");
inline const QString kBootConfig = QStringLiteral("C:\\BOOT\\BDConfig.Sys");

// The Default Config list of the worked examples: "(None)", Network, Games.
inline DefaultConfigSelection WorkedExampleList(int selectedEntry) {
  return DefaultConfigSelection{{0, 1, 3}, selectedEntry};
}

// The FreeDOS worked example adds preset 10, Safe Mode, whose CONFIG file has a line with
// FreeDOS's "!" mark; its Default Config list is "(None)", Network, Games, Safe Mode.
inline const QByteArray kSafeModeIni =
    "[Button 10]\r\n"
    "Label=Preset 10\r\n"
    "Autoexec=C:\\CFG\\SAFE.BAT\r\n"
    "Config=C:\\CFG\\SAFE.SYS\r\n"
    "Description=Safe Mode\r\n";
inline DefaultConfigSelection FreedosWorkedExampleList(int selectedEntry) {
  return DefaultConfigSelection{{0, 1, 3, 10}, selectedEntry};
}

// A machine with the settings file named, as the main window's load step leaves it.
struct MenuMachine {
  explicit MenuMachine(DriveCKind driveC = DriveCKind::kFolder) : tm(driveC) {
    profile.SetProfileFile(settings::kFileName);
  }

  // The worked example's settings and CONFIG files, and C:\BOOT holding an older, longer
  // menu that the generator must replace.
  void PutWorkedExample(const QByteArray& extraIni = {}) {
    tm.PutIni(kWorkedExampleIni + extraIni);
    tm.Put(QStringLiteral("C:\\CFG\\NET.BAT"), "NET START\r\n");
    tm.Put(QStringLiteral("C:\\CFG\\NET.SYS"), "FILES=30\r\nBUFFERS=20\r\n");
    tm.Put(QStringLiteral("C:\\CFG\\GAME.SYS"), "DOS=HIGH,UMB\r\nDEVICE=C:\\DOS\\HIMEM.SYS\r\n");
    const QByteArray old = QByteArray(5000, 'x') + "\r\n";
    tm.Put(kBootAutoexec, old);
    tm.Put(kBootConfig, old);
  }

  void PutFreedosWorkedExample(const QByteArray& extraIni = {}) {
    PutWorkedExample(kSafeModeIni + extraIni);
    tm.Put(QStringLiteral("C:\\CFG\\SAFE.BAT"), "ECHO SAFE\r\n");
    tm.Put(QStringLiteral("C:\\CFG\\SAFE.SYS"), "!FILES=20\r\nDOS=LOW\r\n");
  }

  QString ReadString(const QString& section, const QString& key) {
    return profile.Read(section, settings::TextKey{key, QStringLiteral("<missing>"), 80}).value;
  }

  TempMachine tm;
  ProfileStore profile{tm.profile()};
};

// Qt values as standard strings, so that a failed comparison shows readable text.
inline std::string Std(const QString& text) {
  return text.toStdString();
}
inline std::string Std(const char* text) {
  return text;
}
inline std::string Std(const QByteArray& bytes) {
  return bytes.toStdString();
}
inline std::vector<std::string> Std(const QStringList& lines) {
  std::vector<std::string> result;
  for (const QString& line : lines) result.push_back(line.toStdString());
  return result;
}
inline std::vector<std::string> Std(const QList<ScriptedUserInterface::Box>& boxes) {
  std::vector<std::string> result;
  for (const auto& box : boxes) {
    result.push_back(Std(box.text) + " | " + std::to_string(box.flags) + " | " + Std(box.title));
  }
  return result;
}
#define EXPECT_SAME(actual, expected) \
  EXPECT_EQ(::bootdeck::testing::Std(actual), ::bootdeck::testing::Std(expected))

inline QByteArray ReadFixture(const QString& name) {
  QFile file(QStringLiteral(BOOTDECK_FIXTURES_DIR "/") + name);
  if (!file.open(QIODevice::ReadOnly)) return "<fixture missing: " + name.toUtf8() + ">";
  return file.readAll();
}

// The lines of a generated file, each of which must end with CR LF: a line without it, or
// a lone LF, shows up as a line of its own marked "<no CR LF>".
inline QStringList CrLfLines(const QByteArray& bytes) {
  QStringList lines;
  qsizetype start = 0;
  while (start < bytes.size()) {
    const qsizetype end = bytes.indexOf("\r\n", start);
    const QByteArray line = bytes.mid(start, end < 0 ? -1 : end - start);
    if (end < 0 || line.contains('\n')) {
      lines.append(QStringLiteral("<no CR LF>") + QString::fromLatin1(line));
      if (end < 0) break;
    } else {
      lines.append(QString::fromLatin1(line));
    }
    start = end + 2;
  }
  return lines;
}

// Open descriptors of this process: a generator must leave as many as it found.
inline int OpenFileCount() {
  return static_cast<int>(QDir(QStringLiteral("/proc/self/fd"))
                              .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)
                              .size());
}

}  // namespace bootdeck::testing
