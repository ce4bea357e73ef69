// Fuzzes DOS path parsing and resolution against a small machine: drive C with folders and
// files whose names differ only in case, drive D mapped to a folder beside it, drive E a
// directory inside dosdevices and drive F a dangling link. Input: byte 0 picks how the rest
// is read (its value modulo 3: Latin-1, UTF-8 or raw UTF-16 units) and, with bit 2 set,
// hands the text to the machine as an already parsed path: its first character the drive,
// then components separated by "|", as a caller building a DosPath might.
//
// Checked beyond the sanitizers: a parsed path has a drive letter and clean components and
// parses to itself again from its text; resolution either throws the DosError its input
// calls for or returns a host path inside the drive's directory (a lexical check: no empty,
// "." or ".." step below the drive's real root), one step for each component.

#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include "core/dos/DosError.h"
#include "core/dos/DosPath.h"
#include "core/dos/Machine.h"

namespace {

using bootdeck::DosError;
using bootdeck::DosErrorNumber;
using bootdeck::DosPath;
using bootdeck::Machine;

// The path text of the current input, shown with a broken invariant.
QString currentText;

void Check(bool condition, const char* what) {
  if (condition) return;
  QByteArray shown;
  for (const QChar c : currentText) {
    shown += c.unicode() >= 32 && c.unicode() < 127
                 ? QByteArray(1, static_cast<char>(c.unicode()))
                 : "\\u" + QByteArray::number(c.unicode(), 16).rightJustified(4, '0');
  }
  std::fprintf(stderr, "invariant broken: %s\npath: \"%s\"\n", what, shown.constData());
  std::abort();
}

void MakeDirectory(const QString& path) {
  Check(QDir().mkpath(path), "a folder of the drive tree");
}

void MakeFile(const QString& path) {
  QFile file(path);
  Check(file.open(QIODevice::WriteOnly), "a file of the drive tree");
}

void MakeLink(const char* target, const QString& link) {
  Check(::symlink(target, QFile::encodeName(link).constData()) == 0, "a dosdevices link");
}

struct DriveTree {
  QTemporaryDir dir;
  Machine machine{dir.path()};
  // The real root directory of each ready drive, by letter; F is mapped but not ready.
  std::map<QChar, QString> roots;

  DriveTree() {
    const QString c = machine.HostPath(QStringLiteral("C:\\"));
    for (const char* folder : {"Config/Net", "dup", "DUP", "Dup", "Games/Doom", "A B"})
      MakeDirectory(c + QLatin1Char('/') + QLatin1String(folder));
    for (const char* file : {"Config/Net/Startup.Bat", "readme.txt", "README.TXT", "ReadMe.Txt"})
      MakeFile(c + QLatin1Char('/') + QLatin1String(file));

    const QString devices = dir.path() + QStringLiteral("/dosdevices/");
    MakeDirectory(dir.path() + QStringLiteral("/drive_d/Data/Sub"));
    MakeFile(dir.path() + QStringLiteral("/drive_d/data"));
    MakeLink("../drive_d", devices + QStringLiteral("d:"));
    MakeDirectory(devices + QStringLiteral("e:/Folder"));
    MakeLink("../gone", devices + QStringLiteral("f:"));

    for (const char letter : {'C', 'D', 'E'}) {
      const QString entry = devices + QChar(letter).toLower() + QLatin1Char(':');
      roots[QChar(letter)] = QFileInfo(entry).canonicalFilePath();
      Check(!roots[QChar(letter)].isEmpty(), "a drive root");
    }
  }
};

DriveTree& TheTree() {
  static DriveTree tree;  // removed again when the fuzzer exits
  return tree;
}

QString Decode(const uint8_t* data, size_t size, int how) {
  const auto* text = reinterpret_cast<const char*>(data);
  const auto length = static_cast<qsizetype>(size);
  if (how == 0) return QString::fromLatin1(text, length);
  if (how == 1) return QString::fromUtf8(text, length);
  std::u16string units(size / 2, u'\0');
  std::memcpy(units.data(), data, units.size() * 2);
  return QString::fromStdU16String(units);
}

bool IsCleanComponent(const QString& component) {
  return !component.isEmpty() && component != QLatin1String(".") &&
         component != QLatin1String("..") && !component.contains(QLatin1Char('\\')) &&
         !component.contains(QLatin1Char('/')) && !component.back().isSpace();
}

void CheckParse(const DosPath& path) {
  Check(path.drive >= QLatin1Char('A') && path.drive <= QLatin1Char('Z'),
        "a parsed path is on a drive A to Z");
  for (const QString& component : path.components)
    Check(IsCleanComponent(component), "a parsed component is a plain name");
  const DosPath again = DosPath::Parse(path.ToString());
  Check(again.drive == path.drive && again.components == path.components,
        "a path's text parses to the same path");
  if (!path.IsRoot()) {
    const DosPath rebuilt = path.Parent().Child(path.components.last());
    Check(rebuilt.components == path.components, "a path is its parent's child");
  }
}

// Resolves path and checks the host path it gives, or the error it throws. exactSteps: the
// components are already clean, so the host path has one step for each, matching it but for
// case.
void CheckResolution(const DosPath& path, bool exactSteps) {
  DriveTree& tree = TheTree();
  const QChar drive = path.drive;
  const bool letter = (drive >= QLatin1Char('A') && drive <= QLatin1Char('Z')) ||
                      (drive >= QLatin1Char('a') && drive <= QLatin1Char('z'));
  const auto root = letter ? tree.roots.find(drive.toUpper()) : tree.roots.end();
  const bool ready = root != tree.roots.end();
  const bool mapped = ready || (letter && drive.toUpper() == QLatin1Char('F'));
  bool hasNul = false;
  for (const QString& component : path.components) hasNul = hasNul || component.contains(QChar(0));

  QString host;
  try {
    host = tree.machine.HostPath(path);
  } catch (const DosError& error) {
    if (!mapped) {
      Check(error.number == DosErrorNumber::DeviceUnavailable, "an unmapped drive is error 68");
    } else if (!ready) {
      Check(error.number == DosErrorNumber::DiskNotReady, "a drive not ready is error 71");
    } else {
      Check(hasNul && error.number == DosErrorNumber::BadFileName,
            "only a NUL in a name fails on a ready drive, with error 64");
    }
    return;
  }
  Check(ready && !hasNul, "resolution fails on an unmapped or unready drive and on a NUL");

  const QString& base = root->second;
  Check(host == base || host.startsWith(base + QLatin1Char('/')),
        "a host path lies inside its drive's directory");
  const QStringList steps =
      host == base ? QStringList() : host.mid(base.size() + 1).split(QLatin1Char('/'));
  for (const QString& step : steps) {
    Check(!step.isEmpty() && step != QLatin1String(".") && step != QLatin1String(".."),
          "a host path takes no empty, \".\" or \"..\" step");
  }
  if (!exactSteps) return;
  Check(steps.size() == path.components.size(), "one host step for each component");
  for (qsizetype i = 0; i < steps.size(); ++i) {
    Check(steps[i].compare(path.components[i], Qt::CaseInsensitive) == 0,
          "a host step is its component but for case");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const QString text = Decode(data + 1, size - 1, data[0] % 3);
  currentText = text;
  if (data[0] & 4) {
    if (text.isEmpty()) return 0;
    const DosPath path{text.at(0), text.mid(1).split(QLatin1Char('|'))};
    CheckResolution(path, false);
    return 0;
  }
  const DosPath path = DosPath::Parse(text);
  CheckParse(path);
  CheckResolution(path, true);
  return 0;
}
