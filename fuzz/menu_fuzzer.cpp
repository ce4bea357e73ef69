// Fuzzes the expansion of a boot menu into its choices with arbitrary CONFIG and AUTOEXEC
// texts. Input: the CONFIG text, a NUL, the AUTOEXEC text, a NUL, and the text of C:\SETS\A.BAT
// (which the AUTOEXEC may copy and start, and C:\SETS\A.SYS, the same bytes, which a CHAIN=
// may name); a part that is left out is a missing file.
//
// Checked beyond the sanitizers: the expansion ends (a menu that loops, includes itself or
// splits without end stops); it offers at most a hundred choices; and each line it gives names
// one of the files, a line number inside it, and text that stands in that line as written (a
// resolved IF's command and a FreeDOS line behind its prefix are parts of their lines).

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "core/dos/DosError.h"
#include "core/menus/MenuChoices.h"

namespace {

void Check(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "invariant broken: %s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QList<QByteArray> parts =
      QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)).split('\0');
  QHash<QString, QStringList> files;
  const char* const names[] = {"C:\\CONFIG.SYS", "C:\\AUTOEXEC.BAT", "C:\\SETS\\A.BAT"};
  for (qsizetype i = 0; i < parts.size() && i < 3; ++i) {
    files.insert(QString::fromLatin1(names[i]), bootdeck::DosTextLines(parts.at(i)));
  }
  if (files.contains(QStringLiteral("C:\\SETS\\A.BAT"))) {
    files.insert(QStringLiteral("C:\\SETS\\A.SYS"), files.value(QStringLiteral("C:\\SETS\\A.BAT")));
  }
  const bootdeck::MenuFileReader read = [&files](const QString& path) {
    const auto file = files.constFind(path.toUpper());
    if (file == files.cend()) throw bootdeck::DosError{bootdeck::DosErrorNumber::FileNotFound};
    return *file;
  };

  bootdeck::MenuExpansion expansion;
  try {
    expansion =
        bootdeck::ExpandMenu(QString::fromLatin1(names[0]), QString::fromLatin1(names[1]), read);
  } catch (const bootdeck::DosError&) {
    Check(parts.size() < 2, "only a missing menu file ends the expansion with an error");
    return 0;
  }
  Check(!expansion.choices.isEmpty(), "there is a choice");
  Check(expansion.choices.size() <= 100, "at most a hundred choices");
  for (const bootdeck::MenuChoice& choice : expansion.choices) {
    for (const QList<bootdeck::MenuLine>* lines : {&choice.config, &choice.autoexec}) {
      for (const bootdeck::MenuLine& line : *lines) {
        const auto file = files.constFind(line.file.toUpper());
        Check(file != files.cend(), "a line names a file there is");
        Check(line.number >= 1 && line.number <= file->size(), "its number is inside the file");
        Check(file->at(line.number - 1).contains(line.text), "its text stands in that line");
      }
    }
  }
  return 0;
}
