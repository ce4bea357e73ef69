#include "core/editor/EditorCommand.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/dos/DosError.h"
#include "core/system/HostSystem.h"
#include "support/CaseNames.h"
#include "support/DesktopSandbox.h"
#include "support/TempMachine.h"

namespace bootdeck {
namespace {

// Cases print as their names in the test listing.
using ::bootdeck::testing::PrintTo;

// A desktop entry for a stand-in program.
QByteArray Entry(const char* exec, bool terminal = false) {
  return QByteArray("[Desktop Entry]\nType=Application\nName=Ed\nMimeType=text/plain;\nExec=") +
         exec + "\nTerminal=" + (terminal ? "true" : "false") + "\n";
}

const QByteArray kDefaultIsEd = "[Default Applications]\ntext/plain=ed.desktop\n";

struct OrderCase {
  const char* name;
  const char* editor;                           // the Editor value
  int files;                                    // 1 or 2 (EditorArgs)
  std::vector<const char*> programs;            // stand-ins on PATH
  std::map<std::string, QByteArray> variables;  // BOOTDECK_EDITOR, VISUAL, EDITOR, TERMINAL
  QByteArray entry;                             // ed.desktop, the default for text/plain ("" none)
  // What the stand-ins recorded, sorted: "name|arg|..." with $BIN for the stand-ins' folder and
  // $1, $2 for the files; empty when the start fails with error 53.
  QStringList records;
};

// clang-format off
const OrderCase kOrderCases[] = {
    {"NotepadOnPathIsThatProgram", "NotePad.Exe", 1, {"NotePad.Exe", "myedit"},
     {{"BOOTDECK_EDITOR", "myedit"}}, Entry("ed %f"), {"NotePad.Exe|$1"}},
    {"BootdeckEditorFirst", "notepad.exe", 2, {"myedit", "ed", "vim", "x-terminal-emulator"},
     {{"BOOTDECK_EDITOR", "myedit --new-window"}, {"VISUAL", "vim"}}, Entry("ed %F"),
     {"myedit|--new-window|$1|$2"}},
    {"BootdeckEditorMissingIsReported", "NotePad.Exe", 1, {"ed", "vim", "x-terminal-emulator"},
     {{"BOOTDECK_EDITOR", "gone-editor"}, {"VISUAL", "vim"}}, Entry("ed %f"), {}},
    {"NotepadOptionsAreLeftOut", "NOTEPAD.EXE /W", 1, {"myedit"},
     {{"BOOTDECK_EDITOR", "myedit"}}, "", {"myedit|$1"}},
    {"DesktopDefaultTakesBothFiles", "NotePad.Exe", 2, {"ed", "vim", "x-terminal-emulator"},
     {{"VISUAL", "vim"}}, Entry("ed --new %F"), {"ed|--new|$1|$2"}},
    {"DesktopDefaultOncePerFile", "NotePad.Exe", 2, {"ed"}, {}, Entry("ed %f"),
     {"ed|$1", "ed|$2"}},
    {"DesktopDefaultInATerminal", "NotePad.Exe", 1, {"ed", "x-terminal-emulator"}, {},
     Entry("ed %f", true), {"x-terminal-emulator|-e|$BIN/ed|$1"}},
    {"DesktopDefaultWithoutItsProgramIsReported", "NotePad.Exe", 1, {"vim", "x-terminal-emulator"},
     {{"VISUAL", "vim"}}, Entry("ed %f"), {}},
    {"VisualInTheChosenTerminal", "NotePad.Exe", 2, {"vim", "term", "x-terminal-emulator"},
     {{"VISUAL", "vim -p"}, {"EDITOR", "nano"}, {"TERMINAL", "term --hold"}}, "",
     {"term|--hold|-e|$BIN/vim|-p|$1|$2"}},
    {"EditorWhenVisualIsNotInstalled", "NotePad.Exe", 1, {"nano", "x-terminal-emulator"},
     {{"VISUAL", "vim"}, {"EDITOR", "nano"}}, "", {"x-terminal-emulator|-e|$BIN/nano|$1"}},
    {"TerminalEditorWithoutATerminal", "NotePad.Exe", 1, {"vim"}, {{"VISUAL", "vim"}}, "", {}},
    {"ChosenTerminalMissing", "NotePad.Exe", 1, {"vim", "x-terminal-emulator"},
     {{"VISUAL", "vim"}, {"TERMINAL", "gone-terminal"}}, "", {}},
    {"NothingAtAll", "NotePad.Exe", 1, {}, {}, "", {}},
    // Only the Windows default stands for the desktop's editor.
    {"OtherNamesAreNotNotepad", "edit.com", 1, {"myedit"}, {{"BOOTDECK_EDITOR", "myedit"}}, "",
     {}},
};
// clang-format on

class EditorOrderTest : public ::testing::TestWithParam<OrderCase> {};

// Through the real start: the stand-ins run and record how they were started.
TEST_P(EditorOrderTest, StartsTheDesktopsEditor) {
  const OrderCase& test = GetParam();
  testing::DesktopSandbox sandbox;
  testing::TempMachine temp;
  HostSystem host(temp.machine());
  for (const char* program : test.programs) sandbox.StandIn(program);
  for (const auto& [variable, value] : test.variables) sandbox.Set(variable.c_str(), value);
  if (!test.entry.isEmpty()) {
    sandbox.Put("data/applications/ed.desktop", test.entry);
    sandbox.Put("config/mimeapps.list", kDefaultIsEd);
  }
  temp.Put("C:\\CFG\\NET 1.BAT", "");
  temp.Put("C:\\CFG\\NET.SYS", "");
  QStringList files{"C:\\CFG\\NET 1.BAT", "C:\\CFG\\NET.SYS"};
  files = files.mid(0, test.files);

  int error = 0;
  try {
    host.StartProgram(test.editor, files);
  } catch (const DosError& e) {
    error = Number(e.number);
  }

  QStringList expected;
  for (QString record : test.records) {
    record.replace("$BIN", sandbox.Bin());
    record.replace("$1", temp.machine().HostPath(files.first()));
    if (files.size() > 1) record.replace("$2", temp.machine().HostPath(files.at(1)));
    expected.append(record);
  }
  EXPECT_EQ(error, expected.isEmpty() ? Number(DosErrorNumber::FileNotFound) : 0);
  EXPECT_EQ(sandbox.Records(int(expected.size())), expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, EditorOrderTest, ::testing::ValuesIn(kOrderCases),
                         ::bootdeck::testing::CaseName());

}  // namespace
}  // namespace bootdeck
