#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <QListWidgetItem>
#include <QRadioButton>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/editor/ConfirmedEditors.h"
#include "gui/mainwindow/MainWindowFixture.h"
#include "gui/setup/SetupDialog.h"
#include "support/CaseNames.h"

namespace bootdeck::testing {
namespace {

// Cases print as their names in the test listing.
using ::bootdeck::testing::PrintTo;

// The two contents differ, so comparing bytes tells a kept file from a copied one. Save As expects
// its target to hold exactly kNetBat.
const QByteArray kNetBat = "REM net\r\n";
const QByteArray kNetSys = "FILES=40\r\n";

// [Button 2] with the two fields.
QByteArray Preset2(const char* autoexec, const char* config) {
  // Label and Description are fixed because DeleteTest compares them later: "&Net" and "Network"
  // must still be there when the preset was not freed.
  return QByteArray("[Button 2]\r\nLabel=&Net\r\nAutoexec=") + autoexec + "\r\nConfig=" + config +
         "\r\nDescription=Network\r\n";
}

// Every box shown, as "flags title: text", joined by "|".
std::string Describe(const QList<ScriptedUserInterface::Box>& boxes) {
  // One string lets a single comparison check the number of boxes, their order, flags, titles and
  // texts. No boxes give "", which the tables use for "nothing shown". Details are not included
  // and need a check of their own.
  QStringList described;
  for (const auto& box : boxes) {
    described.append(QString::number(box.flags) + u' ' + box.title + QStringLiteral(": ") +
                     box.text);
  }
  return described.join(u'|').toStdString();
}

// The files of C:\CFG, three of them for the presets and the manual selection, and a
// folder. The window starts on C:\CFG with every file listed.
class FileCommandsTest : public MainWindowTest {
 protected:
  void SetUp() override {
    tm.Put("C:\\CFG\\NET.BAT", kNetBat);
    tm.Put("C:\\CFG\\NET.SYS", kNetSys);
    tm.Put("C:\\CFG\\OTHER.BAT", "REM other\r\n");
    tm.Put("C:\\CFG\\SUB.DIR\\INSIDE.TXT", "inside\r\n");
  }
  // [Preferences] lines of the test, then the preset sections.
  MainWindow& StartWith(const QByteArray& preferences, const QByteArray& sections = {}) {
    tm.PutIni("[Preferences]\r\nDefaultPath=C:\\CFG\r\nDefaultFilter=*.*\r\n" + preferences +
              "[Button 1]\r\nLabel=x\r\n" + sections);
    return Start();
  }
  void SelectPreset(int n) {
    Element(n)->setChecked(true);
    ASSERT_EQ(SelectedPreset(), n);
  }
  QStringList Listed() const {
    QStringList names;
    for (int i = 0; i < c().fileList->count(); ++i) names.append(c().fileList->item(i)->text());
    return names;
  }
  void MakeReadOnly(const QString& dosPath) {
    ASSERT_EQ(::chmod(tm.machine().HostPath(dosPath).toLocal8Bit().constData(), 0444), 0);
  }
  // Every file of drive C by DOS path, with its bytes; the settings file is left out.
  std::map<std::string, std::string> Disk(const QString& directory = "C:\\") {
    std::map<std::string, std::string> disk;
    for (const QString& name : tm.files().Files(directory)) {
      const QString path = directory + name;
      if (path.compare("C:\\WINDOWS\\BOOTDECK.INI", Qt::CaseInsensitive) != 0) {
        disk[path.toStdString()] = tm.Get(path).toStdString();
      }
    }
    for (const QString& sub : tm.files().SubDirectories(directory)) {
      disk.merge(Disk(directory + sub + u'\\'));
      disk[(directory + sub + u'\\').toStdString()] = "(folder)";
    }
    return disk;
  }
  QString Setting(const QString& section, const QString& key) {
    ProfileStore store(tm.profile());
    store.SetProfileFile(settings::kFileName);
    return store.Read(section, settings::TextKey{key, "?", 55}).value;
  }
};

// Edit ------------------------------------------------------------------------------------

struct EditCase {
  // Also becomes the last part of the test name, so it must be unique within the table and hold
  // only letters, digits and underscores, as GoogleTest demands.
  const char* name;
  QByteArray preferences;
  QByteArray preset2;    // [Button 2]; empty: Manual selection
  const char* selected;  // selected in File1 ("" none)
  // Handed to the scripted system as the result of the start; 0 lets it succeed. A failed start is
  // not recorded, which is why the rows with 53 and 75 have an empty command.
  int startError;
  const char* command;  // started program, "" when none is started
  QStringList arguments;
  const char* boxes;
  // Stands for two effects that go together: the status panel is emptied and the file list is read
  // again. Both happen once a start is attempted, and neither when there is no file or no usable
  // setting.
  bool statusCleared;
};
// GoogleTest finds this overload through the argument's namespace and prints the name of the row
// in a failure message in place of its raw bytes.
void PrintTo(const EditCase& test, std::ostream* os) {
  *os << test.name;
}

// The parameter interface is mixed in because the fixture already brings the test base class;
// TestWithParam would add a second one. The rows show that a chosen preset decides over the list:
// with both its fields "(None)", nothing starts although NET.BAT is selected. EditorArgs limits
// the files passed: 1 gives NET.BAT alone, 2 gives NET.BAT and NET.SYS.
class EditTest : public FileCommandsTest, public ::testing::WithParamInterface<EditCase> {};

// clang-format off
const EditCase kEditCases[] = {
    {"ManualSelectedFile", "", "", "NET.BAT", 0,
     "NotePad.Exe", {"C:\\CFG\\NET.BAT"}, "", true},
    {"ManualNothingSelected", "", "", "", 0, "", {}, "", false},
    {"PresetCountOne", "EditorArgs=1\r\n", Preset2("C:\\CFG\\NET.BAT", "C:\\CFG\\NET.SYS"), "", 0,
     "NotePad.Exe", {"C:\\CFG\\NET.BAT"}, "", true},
    {"PresetCountTwo", "EditorArgs=2\r\n", Preset2("C:\\CFG\\NET.BAT", "C:\\CFG\\NET.SYS"), "", 0,
     "NotePad.Exe", {"C:\\CFG\\NET.BAT", "C:\\CFG\\NET.SYS"}, "", true},
    {"PresetWithoutAutoexec", "", Preset2("(None)", "C:\\CFG\\NET.SYS"), "", 0,
     "NotePad.Exe", {"C:\\CFG\\NET.SYS"}, "", true},
    {"PresetWithoutFiles", "EditorArgs=2\r\n", Preset2("(None)", "(None)"), "NET.BAT", 0,
     "", {}, "", false},
    {"EditorArgsZero", "EditorArgs=0\r\n", "", "NET.BAT", 0,
     "", {}, "0 Bootdeck: Could not get profile: Preferences:EditorArgs", false},
    {"EditorEmpty", "Editor=\r\n", "", "NET.BAT", 0,
     "", {}, "0 Bootdeck: Could not get : Preferences:Editor", false},
    // The editor keeps its own options; the file stays one argument whatever it holds.
    {"EditorWithOptionsAndAnOddFileName", "Editor=myedit -n\r\n", "", "MY FILE;$(X).BAT", 0,
     "myedit -n", {"C:\\CFG\\MY FILE;$(X).BAT"}, "", true},
    {"EditorNotFound", "Editor=nosuchedit\r\n", "", "NET.BAT", 53,
     "", {}, "0 Bootdeck: Cannot locate your editor.  Check Setup and try again.", true},
    {"EditorNotExecutable", "", "", "NET.BAT", 75,
     "", {}, "0 Bootdeck: Error during Edit: 75. Please report this error to the Author.", true},
};
// clang-format on

TEST_P(EditTest, StartsTheEditorOnTheSelection) {
  const EditCase& test = GetParam();
  // Must be on the drive before StartWith, or SelectFile would not find it in the list.
  tm.Put("C:\\CFG\\MY FILE;$(X).BAT", "REM\r\n");
  StartWith(test.preferences, test.preset2);
  if (!test.preset2.isEmpty()) SelectPreset(2);
  if (*test.selected) SelectFile(test.selected);
  // A marker text: if it is still there after the click, the command ended before it touched the
  // panel.
  c().statusPanel->setCaption(" before");
  tm.ui.Clear();
  tm.system.startError = test.startError;
  tm.Put("C:\\CFG\\LATER.BAT", "REM\r\n");  // made while the window was open
  // The user has allowed these on this host before (the question has tests of its own).
  ASSERT_TRUE(ConfirmEditor(tm.machine(), "myedit -n"));
  ASSERT_TRUE(ConfirmEditor(tm.machine(), "nosuchedit"));

  c().editButton->click();

  if (*test.command) {
    // Has to be an ASSERT, since first() on an empty list is not allowed.
    ASSERT_EQ(tm.system.started.size(), 1);
    EXPECT_EQ(tm.system.started.first().command, test.command);
    EXPECT_EQ(tm.system.started.first().arguments, test.arguments);
  } else {
    EXPECT_TRUE(tm.system.started.isEmpty());
  }
  EXPECT_EQ(Describe(tm.ui.boxes), test.boxes);
  EXPECT_EQ(c().statusPanel->caption(), test.statusCleared ? "" : " before");
  // The list is refreshed whenever the editor was to start, also when it failed to.
  EXPECT_EQ(Listed().contains("LATER.BAT"), test.statusCleared);
}

INSTANTIATE_TEST_SUITE_P(Cases, EditTest, ::testing::ValuesIn(kEditCases),
                         ::bootdeck::testing::CaseName());

// A copy of a file inside a disk image that could not go back into the image (the editor
// saved while an emulator had the image open): the message of a failed copy for an open
// file, that of a failed Edit for any other error, the file's DOS path in the details.
TEST_F(FileCommandsTest, AFailedWriteBackOfAnEditedCopyIsShown) {
  StartWith("");
  const struct {
    DosErrorNumber error;
    const char* boxes;
  } cases[] = {
      {DosErrorNumber::FileAlreadyOpen,
       "48 Bootdeck: Cannot copy an open file. Close it and try again."},
      {DosErrorNumber::DiskFull,
       "0 Bootdeck: Error during Edit: 61. Please report this error to the Author."},
  };
  for (const auto& c : cases) {
    tm.ui.Clear();
    ASSERT_TRUE(tm.system.editFailure);
    tm.system.editFailure("C:\\CFG\\NET.BAT", DosError(c.error));
    EXPECT_EQ(Describe(tm.ui.boxes), c.boxes);
    ASSERT_EQ(tm.ui.boxes.size(), 1);
    EXPECT_EQ(tm.ui.boxes.first().details, "C:\\CFG\\NET.BAT");
  }
  window.reset();  // a closed window hears of no more failures
  EXPECT_FALSE(tm.system.editFailure);
}

// An Editor value found in the settings file runs only once the user has confirmed it on this
// host; the default NotePad.Exe needs no confirmation.
struct EditConfirmationCase {
  const char* name;
  QByteArray preferences;
  const char* selected;            // in File1 ("" none)
  bool confirmedBefore;            // the command is on the host's list already
  std::vector<BoxAnswer> replies;  // to the boxes, in order
  const char* boxes;
  bool started;
  const char* listAfter;  // confirmed-editors afterwards, "(none)" when there is none
};
void PrintTo(const EditConfirmationCase& test, std::ostream* os) {
  *os << test.name;
}

// The rows fix when the question comes: only with a file to start on, only for a command that
// differs from the default editor apart from case, and whatever Confirm says. A "No" leaves the
// list of confirmed commands uncreated, while a "Yes" adds the full command with its options,
// ended by a line feed.
class EditConfirmationTest : public FileCommandsTest,
                             public ::testing::WithParamInterface<EditConfirmationCase> {};

// Shows the command exactly as the settings file has it, quotes and redirection included, so the
// user sees all of what would run.
const char* const kQuestion =
    "292 Confirm: Start the editor /bin/sh -c 'id >x' named in the settings file?";

// clang-format off
const EditConfirmationCase kEditConfirmationCases[] = {
    {"NoStartsNothing", "Editor=/bin/sh -c 'id >x'\r\n", "NET.BAT", false, {BoxAnswer::kNo},
     kQuestion, false, "(none)"},
    {"YesRecordsAndStarts", "Editor=/bin/sh -c 'id >x'\r\n", "NET.BAT", false, {BoxAnswer::kYes},
     kQuestion, true, "/bin/sh -c 'id >x'\n"},
    // The question is about the host, not about changes: it comes with Confirm=No as well.
    {"AskedWhateverConfirmSays", "Editor=/bin/sh -c 'id >x'\r\nConfirm=No\r\n", "NET.BAT",
     false, {BoxAnswer::kYes}, kQuestion, true, "/bin/sh -c 'id >x'\n"},
    {"ConfirmedBefore", "Editor=/bin/sh -c 'id >x'\r\n", "NET.BAT", true, {}, "", true,
     "/bin/sh -c 'id >x'\n"},
    {"NothingToStartAsksNothing", "Editor=/bin/sh -c 'id >x'\r\n", "", false, {}, "", false,
     "(none)"},
    {"DefaultEditor", "", "NET.BAT", false, {}, "", true, "(none)"},
    {"DefaultEditorInAnyCase", "Editor=NOTEPAD.EXE\r\n", "NET.BAT", false, {}, "", true,
     "(none)"},
    {"DosProgramOnTheDrive", "Editor=C:\\RUN.SH\r\n", "NET.BAT", false, {BoxAnswer::kNo},
     "292 Confirm: Start the editor C:\\RUN.SH named in the settings file?", false, "(none)"},
};
// clang-format on

TEST_P(EditConfirmationTest, AsksBeforeRunningACommandFromTheDrive) {
  const EditConfirmationCase& test = GetParam();
  StartWith(test.preferences);
  if (*test.selected) SelectFile(test.selected);
  if (test.confirmedBefore) {
    ASSERT_TRUE(ConfirmEditor(tm.machine(), "/bin/sh -c 'id >x'"));
  }
  c().statusPanel->setCaption(" before");
  tm.ui.Clear();
  for (const BoxAnswer reply : test.replies) tm.ui.answers.push_back(reply);

  c().editButton->click();

  EXPECT_EQ(Describe(tm.ui.boxes), test.boxes);
  EXPECT_EQ(tm.system.started.size(), test.started ? 1 : 0);
  // "No" ends the command: nothing refreshed, the status panel keeps its text.
  EXPECT_EQ(c().statusPanel->caption(), test.started ? "" : " before");
  QFile list(tm.Root() + "/confirmed-editors");
  EXPECT_EQ(list.open(QIODevice::ReadOnly) ? list.readAll() : QByteArray("(none)"), test.listAfter);

  // A command once confirmed is not asked about again.
  if (test.started) {
    tm.ui.Clear();
    c().editButton->click();
    EXPECT_EQ(Describe(tm.ui.boxes), "");
    EXPECT_EQ(tm.system.started.size(), 2);
  }
}

// Typing the command into Setup's Editor field is the confirmation: Edit then asks nothing.
TEST_F(FileCommandsTest, EditorTypedInSetupStartsWithoutAQuestion) {
  StartWith("Editor=/bin/sh -c 'id >x'\r\n");
  // Must be set up before the Setup button is clicked, because the form is modal and the callback
  // works on it while it is open. The cast is unchecked and relies on the next modal form being
  // Setup.
  tm.ui.WhileModal([](QDialog& form) {
    const SetupDialogControls& setup = static_cast<SetupDialog&>(form).controls();
    setup.editorField->setText("myedit -n");
    setup.okButton->click();
  });
  c().setupButton->click();
  SelectFile("NET.BAT");
  tm.ui.Clear();

  c().editButton->click();

  // The typed command replaced the one from the settings file, so neither the old nor the new one
  // raises a question.
  EXPECT_EQ(Describe(tm.ui.boxes), "");
  ASSERT_EQ(tm.system.started.size(), 1);
  EXPECT_EQ(tm.system.started.first().command, "myedit -n");
}

INSTANTIATE_TEST_SUITE_P(Cases, EditConfirmationTest, ::testing::ValuesIn(kEditConfirmationCases),
                         ::bootdeck::testing::CaseName());

// Save As ---------------------------------------------------------------------------------

struct SaveAsCase {
  const char* name;
  const char* answer;
  std::vector<BoxAnswer> replies;  // to the boxes, in order
  const char* boxes;
  // Full DOS path, used as a key into the Disk snapshot. With "" the whole drive must stay as it
  // was.
  const char* written;  // the file that becomes a copy of NET.BAT, "" none
};
void PrintTo(const SaveAsCase& test, std::ostream* os) {
  *os << test.name;
}

// The rows describe an accepted name: one to eight characters, a dot and an extension of at most
// three, without path or wildcard. "12345678.123" passes, "NETWORK01.BAT" fails with nine
// characters. The selected name in the same spelling does nothing and says nothing, an empty
// target is overwritten without a question, and a folder's name is refused before any question.
class SaveAsTest : public FileCommandsTest, public ::testing::WithParamInterface<SaveAsCase> {};

// Serves for a malformed name and also for a target that cannot be written, so the read-only row
// shows it after the "Yes" to overwriting.
const char* const kInvalid = "48 Bootdeck: Please specify a valid file name.";

// clang-format off
const SaveAsCase kSaveAsCases[] = {
    {"NewName", "NEW.BAT", {}, "", "C:\\CFG\\NEW.BAT"},
    {"LongestName", "12345678.123", {}, "", "C:\\CFG\\12345678.123"},
    {"Cancelled", "", {}, "", ""},
    {"SameName", "NET.BAT", {}, "", ""},
    {"NineCharacterName", "NETWORK01.BAT", {}, kInvalid, ""},
    {"FourCharacterExtension", "NEWAUTO.BATC", {}, kInvalid, ""},
    {"NoDot", "NEWAUTO", {}, kInvalid, ""},
    {"EmptyName", ".BAT", {}, kInvalid, ""},
    {"ParentDirectory", "..\\X.BAT", {}, kInvalid, ""},
    {"Drive", "C:\\X.BAT", {}, kInvalid, ""},
    {"Subdirectory", "SUB.DIR\\X.BAT", {}, kInvalid, ""},
    {"Slash", "SUB/X.BAT", {}, kInvalid, ""},
    {"Wildcard", "NE*.BAT", {}, kInvalid, ""},
    {"OverwriteYes", "OLD.BAT", {BoxAnswer::kYes},
     "292 Confirm: Overwrite C:\\CFG\\OLD.BAT?", "C:\\CFG\\OLD.BAT"},
    {"OverwriteNo", "OLD.BAT", {BoxAnswer::kNo}, "292 Confirm: Overwrite C:\\CFG\\OLD.BAT?", ""},
    {"EmptyTargetWithoutQuestion", "EMPTY.BAT", {}, "", "C:\\CFG\\EMPTY.BAT"},
    // The selected file itself in another case: asked, and then left as it is.
    {"SelectedFileInOtherCase", "net.bat", {BoxAnswer::kYes},
     "292 Confirm: Overwrite C:\\CFG\\net.bat?", ""},
    {"ReadOnlyTarget", "RO.BAT", {BoxAnswer::kYes},
     "292 Confirm: Overwrite C:\\CFG\\RO.BAT?|48 Bootdeck: Please specify a valid file name.", ""},
    {"DirectoryTarget", "SUB.DIR", {BoxAnswer::kYes}, kInvalid, ""},
};
// clang-format on

TEST_P(SaveAsTest, CopiesTheSelectedFileToTheAnsweredName) {
  const SaveAsCase& test = GetParam();
  tm.Put("C:\\CFG\\OLD.BAT", "REM old\r\n");
  tm.Put("C:\\CFG\\EMPTY.BAT", "");
  tm.Put("C:\\CFG\\RO.BAT", "REM read-only\r\n");
  MakeReadOnly("C:\\CFG\\RO.BAT");
  StartWith("");
  SelectFile("NET.BAT");
  tm.ui.Clear();
  std::map<std::string, std::string> expected = Disk();
  if (*test.written) expected[test.written] = kNetBat.toStdString();
  tm.ui.Type(test.answer);
  for (BoxAnswer reply : test.replies) tm.ui.answers.push_back(reply);

  c().saveAsButton->click();

  ASSERT_EQ(tm.ui.inputs.size(), 1);
  EXPECT_EQ(Describe(tm.ui.boxes), test.boxes);
  EXPECT_EQ(Disk(), expected);
  if (*test.written) {
    EXPECT_TRUE(Listed().contains(QString(test.written).mid(7)));
  }
  EXPECT_EQ(c().infoPanel->caption(), "");
}

INSTANTIATE_TEST_SUITE_P(Answers, SaveAsTest, ::testing::ValuesIn(kSaveAsCases),
                         ::bootdeck::testing::CaseName());

TEST_F(FileCommandsTest, SaveAsAsksWithTheSelectedNameAndItsStemAsDefault) {
  // Lower-case names on the drive show that the prompt and the default are put into upper case.
  tm.Put("C:\\CFG\\autoexec.bat", "x");
  tm.Put("C:\\CFG\\NODOT", "x");
  tm.Put("C:\\CFG\\a.b.c", "x");
  StartWith("");
  // The default text runs up to and including the first dot: "autoexec.bat" gives "AUTOEXEC." and
  // "a.b.c" gives "A.", not "A.B.". A name without a dot gives an empty default.
  const struct {
    const char* file;
    const char* upper;
    const char* defaultText;
  } cases[] = {{"autoexec.bat", "AUTOEXEC.BAT", "AUTOEXEC."},
               {"NODOT", "NODOT", ""},
               {"a.b.c", "A.B.C", "A."}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.file);
    tm.ui.inputs.clear();
    SelectFile(test.file);
    // Cancels the box, so no round writes a file and the next one starts from the same drive.
    tm.ui.Type("");
    c().saveAsButton->click();
    ASSERT_EQ(tm.ui.inputs.size(), 1);
    EXPECT_EQ(tm.ui.inputs.first().prompt,
              QString("Enter a new file name for ") + test.upper +
                  ".  \n\nNOTE:  You may have to adjust the filter to see this new file.");
    EXPECT_EQ(tm.ui.inputs.first().title, "SaveAs");
    EXPECT_EQ(tm.ui.inputs.first().defaultText, test.defaultText);
  }
  EXPECT_TRUE(tm.ui.boxes.isEmpty());

  // Nothing selected: no input box at all.
  c().fileList->setCurrentItem(nullptr);
  // Drops the box of the last round, which would otherwise count as one shown without a selection.
  tm.ui.inputs.clear();
  c().saveAsButton->click();
  EXPECT_TRUE(tm.ui.inputs.isEmpty());
}

TEST_F(FileCommandsTest, OverwriteQuestionShowsTheTargetInInfoWhateverConfirmSays) {
  tm.Put("C:\\CFG\\OLD.BAT", "REM old\r\n");
  StartWith("Confirm=No\r\n");
  SelectFile("NET.BAT");
  c().infoPanel->setCaption("On E&xit:  Network");
  // Read before the click, as the panel text below contains the date of the target as it was
  // before any overwriting.
  const QString info = tm.system.GeneralDate(tm.files().FileDateTime("C:\\CFG\\OLD.BAT"));
  QString shown;
  // The panel has to be read while the question is open, since it is empty again once the command
  // has ended.
  tm.ui.onBox = [&](const ScriptedUserInterface::Box&) { shown = c().infoPanel->caption(); };
  tm.ui.Type("OLD.BAT");
  tm.ui.AnswerNo();
  c().saveAsButton->click();
  EXPECT_EQ(Describe(tm.ui.boxes), "292 Confirm: Overwrite C:\\CFG\\OLD.BAT?");
  // The nine bytes are "REM old" with its seven characters plus carriage return and line feed.
  EXPECT_EQ(shown, " OLD.BAT  9 bytes " + info);
  // The earlier "On Exit" text does not come back after the question; the panel is left empty.
  EXPECT_EQ(c().infoPanel->caption(), "");
  EXPECT_EQ(tm.Get("C:\\CFG\\OLD.BAT"), "REM old\r\n");
}

// Delete ----------------------------------------------------------------------------------

struct DeleteCase {
  const char* name;
  const char* confirm;
  QByteArray preset2;  // empty: Manual selection
  const char* selected;
  std::vector<BoxAnswer> replies;
  const char* boxes;
  QStringList gone;  // the files deleted
  // True only when both files of the preset were deleted. One refused or not found is enough to
  // keep it, even if the other is gone.
  bool presetCleared;
};
void PrintTo(const DeleteCase& test, std::ostream* os) {
  *os << test.name;
}

class DeleteTest : public FileCommandsTest, public ::testing::WithParamInterface<DeleteCase> {};

// clang-format off
const DeleteCase kDeleteCases[] = {
    {"ManualYes", "Yes", "", "NET.BAT", {BoxAnswer::kYes},
     "292 Confirm: Delete C:\\CFG\\NET.BAT?",
     {"C:\\CFG\\NET.BAT"}, false},
    {"ManualNo", "Yes", "", "NET.BAT", {BoxAnswer::kNo},
     "292 Confirm: Delete C:\\CFG\\NET.BAT?|48 Confirm: C:\\CFG\\NET.BAT was not deleted.",
     {}, false},
    {"ManualWithoutConfirm", "No", "", "NET.BAT", {}, "", {"C:\\CFG\\NET.BAT"}, false},
    {"ManualNothingSelected", "Yes", "", "", {BoxAnswer::kYes}, "", {}, false},
    {"ManualReadOnly", "No", "", "RO.BAT", {},
     "48 Confirm: Error Deleting: C:\\CFG\\RO.BAT : 75 : Path/File access error",
     {}, false},
    {"PresetWithoutConfirm", "No", Preset2("C:\\CFG\\NET.BAT", "C:\\CFG\\NET.SYS"), "", {},
     "",
     {"C:\\CFG\\NET.BAT", "C:\\CFG\\NET.SYS"}, true},
    {"PresetYesThenNo", "Yes", Preset2("C:\\CFG\\NET.BAT", "C:\\CFG\\NET.SYS"), "",
     {BoxAnswer::kYes, BoxAnswer::kNo},
     "292 Confirm: Delete C:\\CFG\\NET.BAT?|292 Confirm: Delete C:\\CFG\\NET.SYS?|"
     "48 Confirm: C:\\CFG\\NET.SYS was not deleted.",
     {"C:\\CFG\\NET.BAT"}, false},
    // A placeholder is offered and then not found; the other file is still handled.
    {"PresetWithoutAutoexec", "Yes", Preset2("(None)", "C:\\CFG\\NET.SYS"), "",
     {BoxAnswer::kYes, BoxAnswer::kOk, BoxAnswer::kYes},
     "292 Confirm: Delete (None)?|48 Confirm: Sorry, the file (None) could not be found.|"
     "292 Confirm: Delete C:\\CFG\\NET.SYS?",
     {"C:\\CFG\\NET.SYS"}, false},
    // A path names one file: never a pattern, never a folder.
    {"PresetWildcardPath", "No", Preset2("C:\\CFG\\*.BAT", "C:\\CFG\\NET.SYS"), "", {},
     "48 Confirm: Sorry, the file C:\\CFG\\*.BAT could not be found.",
     {"C:\\CFG\\NET.SYS"}, false},
    {"PresetFolderPath", "No", Preset2("C:\\CFG\\SUB.DIR", "C:\\CFG\\NET.SYS"), "", {},
     "48 Confirm: Sorry, the file C:\\CFG\\SUB.DIR could not be found.",
     {"C:\\CFG\\NET.SYS"}, false},
};
// clang-format on

TEST_P(DeleteTest, DeletesTheSelectionAndFreesAPresetWhoseFilesAreGone) {
  const DeleteCase& test = GetParam();
  tm.Put("C:\\CFG\\RO.BAT", "REM read-only\r\n");
  MakeReadOnly("C:\\CFG\\RO.BAT");
  StartWith(QByteArray("Confirm=") + test.confirm + "\r\n", test.preset2);
  if (!test.preset2.isEmpty()) SelectPreset(2);
  if (*test.selected) SelectFile(test.selected);
  tm.ui.Clear();
  std::map<std::string, std::string> expected = Disk();
  for (const QString& path : test.gone) expected.erase(path.toStdString());
  for (BoxAnswer reply : test.replies) tm.ui.answers.push_back(reply);

  c().deleteButton->click();

  EXPECT_EQ(Describe(tm.ui.boxes), test.boxes);
  EXPECT_EQ(Disk(), expected);
  for (const QString& path : test.gone) EXPECT_FALSE(Listed().contains(path.mid(7)));
  if (test.preset2.isEmpty()) return;
  EXPECT_EQ(Setting("Button 2", "Label"), test.presetCleared ? "Preset &2" : "&Net");
  EXPECT_EQ(Setting("Button 2", "Description"), test.presetCleared ? "(Deleted)" : "Network");
  if (test.presetCleared) {
    EXPECT_EQ(c().autoexecField->caption(), "(None)");
    EXPECT_EQ(c().configField->caption(), "(None)");
    EXPECT_EQ(Element(2)->text(), "Preset &2");
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, DeleteTest, ::testing::ValuesIn(kDeleteCases),
                         ::bootdeck::testing::CaseName());

TEST_F(FileCommandsTest, DeleteOfAFileThatVanishedSaysSoAndRefreshesTheList) {
  StartWith("Confirm=No\r\n");
  SelectFile("NET.BAT");
  tm.files().Remove("C:\\CFG\\NET.BAT");  // deleted elsewhere, still listed
  tm.ui.Clear();
  c().deleteButton->click();
  EXPECT_EQ(Describe(tm.ui.boxes),
            "48 Confirm: Sorry, the file C:\\CFG\\NET.BAT could not be found.");
  EXPECT_FALSE(Listed().contains("NET.BAT"));
  EXPECT_EQ(tm.Get("C:\\CFG\\OTHER.BAT"), "REM other\r\n");
}

// Clear -----------------------------------------------------------------------------------

TEST_F(FileCommandsTest, ClearEmptiesTheFieldsAndFreesAPresetButLeavesItsFiles) {
  StartWith("", Preset2("C:\\CFG\\NET.BAT", "C:\\CFG\\NET.SYS"));
  SelectPreset(2);
  tm.ui.Clear();
  c().clearButton->click();
  // Clear asks nothing, unlike Delete, because no file is lost.
  EXPECT_TRUE(tm.ui.boxes.isEmpty());
  EXPECT_EQ(c().autoexecField->caption(), "(None)");
  EXPECT_EQ(c().configField->caption(), "(None)");
  // The freed state is written to the settings at once, and the button's own text follows it
  // below.
  EXPECT_EQ(Setting("Button 2", "Label"), "Preset &2");
  EXPECT_EQ(Setting("Button 2", "Autoexec"), "(None)");
  EXPECT_EQ(Setting("Button 2", "Description"), "(Deleted)");
  EXPECT_EQ(Element(2)->text(), "Preset &2");
  EXPECT_EQ(tm.Get("C:\\CFG\\NET.BAT"), kNetBat);
  EXPECT_EQ(tm.Get("C:\\CFG\\NET.SYS"), kNetSys);

  // Manual: only the fields.
  Element(0)->setChecked(true);
  // Set by hand, so the fields hold something that Clear can be seen to empty.
  c().labelField->setCaption("Mine");
  c().autoexecField->setCaption("C:\\CFG\\NET.BAT");
  const QByteArray before = tm.Ini();
  c().clearButton->click();
  EXPECT_EQ(c().labelField->caption(), "(None)");
  EXPECT_EQ(c().autoexecField->caption(), "(None)");
  // Compares the settings file byte for byte: without a preset, Clear must not write to it at all.
  EXPECT_EQ(tm.Ini(), before);
}

}  // namespace
}  // namespace bootdeck::testing
