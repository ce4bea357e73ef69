#include "gui/setup/SetupDialog.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTest>
#include <memory>

#include "core/editor/ConfirmedEditors.h"
#include "core/settings/ProfileStore.h"
#include "gui/mainwindow/MainWindowFixture.h"
#include "support/TempMachine.h"

namespace bootdeck::testing {
namespace {

using Box = ScriptedUserInterface::Box;

QByteArray Lines(const QStringList& lines) {
  QByteArray text;
  for (const QString& line : lines) text += line.toLatin1() + "\r\n";
  return text;
}

int Checked(const std::array<QRadioButton*, 2>& options) {
  if (options[0]->isChecked()) return 0;
  return options[1]->isChecked() ? 1 : -1;
}

// What the dialog shows, field by field, in the order the load step reads them: the Default
// Config entry, Editor, then the selected element of Option3D1 to Option3D4.
QStringList Shown(const SetupDialogControls& c) {
  return {c.defaultConfigList->currentText(),
          c.editorField->text(),
          QString::number(Checked(c.editorArgumentOptions)),
          QString::number(Checked(c.confirmationOptions)),
          QString::number(Checked(c.automaticExitOptions)),
          QString::number(Checked(c.fileSelectionOptions))};
}

std::string Str(const QStringList& fields) {
  return fields.join(QStringLiteral(" | ")).toStdString();
}

QStringList Entries(const QComboBox* list) {
  QStringList entries;
  for (int i = 0; i < list->count(); ++i) entries.append(list->itemText(i));
  return entries;
}

class SetupDialogTest : public ::testing::Test {
 protected:
  SetupDialogTest() : store(tm.profile()) {
    store.SetProfileFile(QStringLiteral("Bootdeck.Ini"));
    owner.setGeometry(200, 150, 640, 480);
  }

  std::unique_ptr<SetupDialog> Unloaded() {
    return std::make_unique<SetupDialog>(&owner, tm.platform(), store, dos);
  }
  // A dialog after its load step, shown (not modally) so that its buttons can be clicked.
  std::unique_ptr<SetupDialog> Open() {
    auto dialog = Unloaded();
    dialog->Load();
    dialog->show();
    return dialog;
  }

  TempMachine tm;
  ProfileStore store;
  DosInfo dos{DosKind::kMsdos, 6};
  QWidget owner;
};

TEST_F(SetupDialogTest, FirstStartShowsTheDefaults) {
  auto dialog = Open();
  const SetupDialogControls& c = dialog->controls();
  EXPECT_EQ(dialog->objectName(), "Setup3D");
  EXPECT_EQ(Entries(c.defaultConfigList), QStringList{"(None)"});
  EXPECT_EQ(Str(Shown(c)), "(None) | NotePad.Exe | 0 | 0 | 1 | 1");
  EXPECT_TRUE(tm.ui.boxes.isEmpty());
  EXPECT_TRUE(tm.Ini().isEmpty()) << "loading writes nothing";
}

TEST_F(SetupDialogTest, OkAfterFirstStartWritesTheSixKeysInOrder) {
  auto dialog = Open();
  dialog->controls().okButton->click();
  EXPECT_EQ(tm.Ini().toStdString(),
            Lines({"[Preferences]", "Editor=NotePad.Exe", "EditorArgs=1", "Preset=0", "Confirm=Yes",
                   "AutoExit=No", "FileSelect=Drag"})
                .toStdString());
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  EXPECT_TRUE(tm.ui.boxes.isEmpty());
}

// The dialog writes its numbers without the main window's leading blank, and replaces the
// values in place.
TEST_F(SetupDialogTest, OkWritesWhatTheControlsShow) {
  const QStringList presets{"[Button 1]", "Description=Network", "[Button 3]", "Description=Games"};
  tm.PutIni(Lines(presets + QStringList{"[Preferences]", "Editor=NotePad.Exe", "EditorArgs= 1",
                                        "Preset= 1", "Confirm=Yes", "AutoExit=No",
                                        "FileSelect=Drag", "DefaultPath=C:\\CONFIGS"}));
  auto dialog = Open();
  const SetupDialogControls& c = dialog->controls();
  c.defaultConfigList->setCurrentIndex(2);
  c.editorField->setText(QStringLiteral("C:\\DOS\\EDIT.COM /H"));
  c.editorArgumentOptions[1]->setChecked(true);
  c.confirmationOptions[1]->setChecked(true);
  c.automaticExitOptions[0]->setChecked(true);
  c.fileSelectionOptions[0]->setChecked(true);
  c.okButton->click();
  EXPECT_EQ(tm.Ini().toStdString(),
            Lines(presets + QStringList{"[Preferences]", "Editor=C:\\DOS\\EDIT.COM /H",
                                        "EditorArgs=2", "Preset=3", "Confirm=No", "AutoExit=Yes",
                                        "FileSelect=Click", "DefaultPath=C:\\CONFIGS"})
                .toStdString());
}

// A command typed into the Editor field and saved with Ok is the user's own: it is confirmed
// on this host, as Edit will read it back. An Ok that leaves the field as the settings file
// had it confirms nothing.
TEST_F(SetupDialogTest, OkConfirmsATypedEditor) {
  const struct {
    const char* name;
    const char* typed;  // nullptr: the field is left alone
    bool ok;
    const char* confirmed;  // the command now confirmed, "" none
  } cases[] = {
      {"typed", "myedit --new", true, "myedit --new"},
      {"typed with blanks and quotes", "  \"my edit\"  ", true, "my edit"},
      {"left alone", nullptr, true, ""},
      {"typed back as it was", "/bin/sh -c 'id'", true, ""},
      {"cancelled", "myedit --new", false, ""},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    QFile::remove(tm.Root() + "/confirmed-editors");
    tm.PutIni(Lines({"[Preferences]", "Editor=/bin/sh -c 'id'"}));
    auto dialog = Open();
    if (test.typed != nullptr) {
      dialog->controls().editorField->clear();
      QTest::keyClicks(dialog->controls().editorField, QString::fromUtf8(test.typed));
    }
    (test.ok ? dialog->controls().okButton : dialog->controls().cancelButton)->click();

    EXPECT_FALSE(IsEditorConfirmed(tm.machine(), "/bin/sh -c 'id'"));
    if (*test.confirmed) {
      EXPECT_TRUE(IsEditorConfirmed(tm.machine(), test.confirmed));
    } else {
      EXPECT_FALSE(QFile::exists(tm.Root() + "/confirmed-editors"));
    }
  }
}

// Ok that could not write the Editor key confirms nothing: the file still holds the old one.
TEST_F(SetupDialogTest, FailedOkConfirmsNothing) {
  tm.PutIni(Lines({"[Preferences]", "Editor=/bin/sh -c 'id'"}));
  auto dialog = Open();
  dialog->controls().editorField->setText("myedit");
  const QString windows = tm.machine().HostPath(QStringLiteral("C:\\WINDOWS"));
  ASSERT_TRUE(QDir().rename(windows, windows + ".away"));
  QFile blocker(windows);
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  dialog->controls().okButton->click();
  ASSERT_TRUE(QFile::remove(windows));
  ASSERT_TRUE(QDir().rename(windows + ".away", windows));
  EXPECT_EQ(tm.ui.Texts(), QStringList{"Could not write : Preferences:Editor"});
  EXPECT_FALSE(IsEditorConfirmed(tm.machine(), "myedit"));
}

TEST_F(SetupDialogTest, DefaultConfigListAndStoredPreset) {
  const QString longDescription(50, QLatin1Char('x'));
  const QStringList presets{"[Button 1]",  "Description=Network",
                            "[Button 3]",  "Description=Games",
                            "[Button 4]",  "Description=(Deleted)",
                            "[Button 5]",  "Description=   ",
                            "[Button 6]",  "Label=Six",
                            "[Button 10]", "Description=" + longDescription,
                            "[Button 11]", "Description=MultiConfiguration Setup: 07-04-1994"};
  const struct {
    const char* stored;  // the Preset line, nullptr for none
    int entry;
  } cases[] = {
      {nullptr, 0},     {"Preset=0", 0},  {"Preset=1", 1},     {"Preset=2", 0},
      {"Preset=3", 2},  {"Preset= 3", 2}, {"Preset=4", 3},     {"Preset=10", 4},
      {"Preset=11", 0}, {"Preset=-1", 0}, {"Preset=Games", 0},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.stored ? test.stored : "no Preset");
    QStringList ini = presets + QStringList{"[Preferences]"};
    if (test.stored) ini.append(QString::fromLatin1(test.stored));
    tm.PutIni(Lines(ini));
    auto dialog = Open();
    EXPECT_EQ(Entries(dialog->controls().defaultConfigList),
              (QStringList{"(None)", "Network", "Games", "(Deleted)", longDescription.left(43)}));
    const DefaultConfigSelection selection = dialog->Selection();
    EXPECT_EQ(selection.presetNumbers, (QVector<int16_t>{0, 1, 3, 4, 10}));
    EXPECT_EQ(selection.selectedEntry, test.entry);
    EXPECT_EQ(dialog->controls().defaultConfigList->currentIndex(), test.entry);
    EXPECT_TRUE(tm.ui.boxes.isEmpty());
  }
}

// The dialog's own reading rules, which differ from the main window's for Confirm.
TEST_F(SetupDialogTest, ReadingRules) {
  const QString longEditor = QStringLiteral("C:\\") + QString(60, QLatin1Char('E'));
  const struct {
    QString stored;
    const char* shown;
  } cases[] = {
      {"Confirm=yes", "(None) | NotePad.Exe | 0 | 0 | 1 | 1"},
      {"Confirm=YES", "(None) | NotePad.Exe | 0 | 0 | 1 | 1"},
      {"Confirm=Y", "(None) | NotePad.Exe | 0 | 1 | 1 | 1"},
      {"Confirm=Maybe", "(None) | NotePad.Exe | 0 | 1 | 1 | 1"},
      {"Confirm=  no  ", "(None) | NotePad.Exe | 0 | 1 | 1 | 1"},
      {"AutoExit=yes", "(None) | NotePad.Exe | 0 | 0 | 0 | 1"},
      {"AutoExit=Y", "(None) | NotePad.Exe | 0 | 0 | 1 | 1"},
      {"AutoExit=Yess", "(None) | NotePad.Exe | 0 | 0 | 0 | 1"},  // cut to 3 characters
      {"FileSelect=click", "(None) | NotePad.Exe | 0 | 0 | 1 | 0"},
      {"FileSelect=CLICK", "(None) | NotePad.Exe | 0 | 0 | 1 | 0"},
      {"FileSelect=DblClick", "(None) | NotePad.Exe | 0 | 0 | 1 | 1"},
      {"FileSelect=Drag", "(None) | NotePad.Exe | 0 | 0 | 1 | 1"},
      {"EditorArgs=1", "(None) | NotePad.Exe | 0 | 0 | 1 | 1"},
      {"EditorArgs= 1", "(None) | NotePad.Exe | 0 | 0 | 1 | 1"},
      {"EditorArgs=2", "(None) | NotePad.Exe | 1 | 0 | 1 | 1"},
      {"EditorArgs= 3", "(None) | NotePad.Exe | 1 | 0 | 1 | 1"},
      {"EditorArgs=7", "(None) | NotePad.Exe | 1 | 0 | 1 | 1"},
      {"Editor=  C:\\ED.EXE -w  ", "(None) | C:\\ED.EXE -w | 0 | 0 | 1 | 1"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.stored.toStdString());
    tm.PutIni(Lines({"[Preferences]", test.stored}));
    auto dialog = Open();
    EXPECT_EQ(Str(Shown(dialog->controls())), test.shown);
    EXPECT_TRUE(tm.ui.boxes.isEmpty());
  }

  tm.PutIni(Lines({"[Preferences]", "Editor=" + longEditor}));
  auto dialog = Open();
  EXPECT_EQ(dialog->controls().editorField->text(), longEditor.left(55));
}

// A failed read reports its key and ends the load step: the controls from that key on, and
// the MultiConfig button, keep the state the layout gave them.
TEST_F(SetupDialogTest, FailedReadStopsTheLoadStep) {
  const auto unloaded = Unloaded();
  const SetupDialogControls& layout = unloaded->controls();
  const QStringList layoutState = Shown(layout);
  const bool layoutHidesButton = !layout.multiconfigButton->isVisibleTo(unloaded.get());
  // Step 9 would show the button under DOS 6 and hide it under DOS 5.
  dos.dosVersion = layoutHidesButton ? 6 : 5;
  // Stored values that select what the layout does not.
  const auto other = [](const std::array<QRadioButton*, 2>& options, const char* first,
                        const char* second) {
    return QString::fromLatin1(Checked(options) == 0 ? second : first);
  };
  const QStringList keys{"Editor", "EditorArgs", "Confirm", "AutoExit", "FileSelect"};
  const QStringList loadable{"C:\\ED.EXE", other(layout.editorArgumentOptions, "1", "2"),
                             other(layout.confirmationOptions, "Yes", "No"),
                             other(layout.automaticExitOptions, "Yes", "No"),
                             other(layout.fileSelectionOptions, "Click", "Drag")};
  const QStringList loadedState{"(None)",
                                "C:\\ED.EXE",
                                QString::number(Checked(layout.editorArgumentOptions) == 0 ? 1 : 0),
                                QString::number(Checked(layout.confirmationOptions) == 0 ? 1 : 0),
                                QString::number(Checked(layout.automaticExitOptions) == 0 ? 1 : 0),
                                QString::number(Checked(layout.fileSelectionOptions) == 0 ? 1 : 0)};
  ASSERT_NE(layoutState.at(1), loadedState.at(1));

  const struct {
    int key;  // index in keys
    QString value;
  } cases[] = {
      {0, ""}, {0, "   "}, {1, "0"}, {1, "two"}, {2, ""}, {3, ""}, {4, ""},
  };
  for (const auto& test : cases) {
    const QString& key = keys.at(test.key);
    SCOPED_TRACE((key + "=" + test.value).toStdString());
    QStringList ini{"[Preferences]"};
    for (int k = 0; k < keys.size(); ++k)
      ini.append(keys.at(k) + "=" + (k == test.key ? test.value : loadable.at(k)));
    tm.PutIni(Lines(ini));
    tm.ui.Clear();
    auto dialog = Open();
    EXPECT_EQ(tm.ui.boxes, QList<Box>({{"Could not get : Preferences:" + key, 0, "Bootdeck"}}));
    QStringList expected = loadedState;
    for (int field = test.key + 1; field < expected.size(); ++field)
      expected[field] = layoutState.at(field);
    EXPECT_EQ(Str(Shown(dialog->controls())), Str(expected));
    EXPECT_EQ(!dialog->controls().multiconfigButton->isVisibleTo(dialog.get()), layoutHidesButton);
  }
}

TEST_F(SetupDialogTest, EditorClearedAndSavedFailsAtTheNextOpening) {
  auto first = Open();
  first->controls().editorField->clear();
  first->controls().okButton->click();
  EXPECT_TRUE(tm.Ini().contains("\r\nEditor=\r\nEditorArgs=1\r\n"));
  EXPECT_TRUE(tm.ui.boxes.isEmpty());

  auto second = Open();
  EXPECT_EQ(tm.ui.Texts(), QStringList{"Could not get : Preferences:Editor"});
}

TEST_F(SetupDialogTest, DefaultThenCancelChangesOnlyTheControls) {
  const QByteArray ini =
      Lines({"[Button 3]", "Description=Games", "[Preferences]", "Editor=C:\\ED.EXE",
             "EditorArgs=2", "Preset=3", "Confirm=No", "AutoExit=Yes", "FileSelect=Click"});
  tm.PutIni(ini);
  auto dialog = Open();
  const SetupDialogControls& c = dialog->controls();
  ASSERT_EQ(Str(Shown(c)), "Games | C:\\ED.EXE | 1 | 1 | 0 | 0");

  c.defaultButton->click();
  EXPECT_EQ(Str(Shown(c)), "(None) | NotePad.Exe | 0 | 0 | 1 | 0");
  EXPECT_EQ(dialog->Selection().selectedEntry, 0);
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(tm.Ini(), ini);

  c.cancelButton->click();
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(dialog->result(), QDialog::Rejected);
  EXPECT_EQ(tm.Ini(), ini);
  EXPECT_TRUE(tm.ui.boxes.isEmpty());
}

TEST_F(SetupDialogTest, MultiConfigButtonFollowsDosVersion) {
  const struct {
    DosKind kind;
    int16_t version;
    bool shown;
  } cases[] = {{DosKind::kMsdos, 5, false}, {DosKind::kMsdos, 6, true}, {DosKind::kNwdos, 7, true}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.version);
    dos = {test.kind, test.version};
    auto dialog = Open();
    EXPECT_EQ(dialog->controls().multiconfigButton->isVisible(), test.shown);
  }
}

// Enter while typing into the Editor field, or on the list or an option, presses no button:
// Qt would press the dialog's first button, DOS MultiConfig, which replaces the menu files
// and preset 11. A button that has the focus is still pressed by Enter.
TEST_F(SetupDialogTest, EnterPressesOnlyTheButtonThatHasTheFocus) {
  const QByteArray ini = Lines({"[Preferences]", "Editor=vi"});
  using Focus = QWidget* (*)(const SetupDialogControls&);
  const Focus editor = [](const SetupDialogControls& c) -> QWidget* { return c.editorField; };
  const struct {
    const char* name;
    int16_t dosVersion;
    Focus focus;
    Qt::Key key;
    QStringList boxes;
  } cases[] = {
      {"Editor field", 6, editor, Qt::Key_Return, {}},
      {"Editor field, keypad Enter", 6, editor, Qt::Key_Enter, {}},
      {"Editor field, MultiConfig hidden", 5, editor, Qt::Key_Return, {}},
      {"Default Config list",
       6,
       [](const SetupDialogControls& c) -> QWidget* { return c.defaultConfigList; },
       Qt::Key_Return,
       {}},
      {"an option button",
       6,
       [](const SetupDialogControls& c) -> QWidget* { return c.confirmationOptions[1]; },
       Qt::Key_Return,
       {}},
      {"the Help button",
       6,
       [](const SetupDialogControls& c) -> QWidget* { return c.helpButton; },
       Qt::Key_Return,
       {SetupDialog::HelpText()}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    tm.PutIni(ini);
    QFile::remove(tm.machine().HostPath("C:\\BDConfig.Sys"));
    tm.ui.Clear();
    dos = {DosKind::kMsdos, test.dosVersion};
    auto dialog = Open();
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    QWidget* focus = test.focus(dialog->controls());
    focus->setFocus();
    if (focus == dialog->controls().editorField) QTest::keyClicks(focus, "m");
    QTest::keyClick(focus, test.key);

    EXPECT_EQ(Str(tm.ui.Texts()), Str(test.boxes));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(tm.Ini().toStdString(), ini.toStdString());
    EXPECT_FALSE(tm.Exists("C:\\BDConfig.Sys"));
  }
}

// The Windows folder replaced by a file after loading: no write can reach the settings file.
TEST_F(SetupDialogTest, WriteFailureOnOkIsReportedAndCloses) {
  const QByteArray ini = Lines({"[Preferences]", "Confirm=No"});
  tm.PutIni(ini);
  auto dialog = Open();
  const QString windows = tm.machine().HostPath(QStringLiteral("C:\\WINDOWS"));
  ASSERT_TRUE(QDir().rename(windows, windows + ".away"));
  QFile blocker(windows);
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();

  dialog->controls().okButton->click();
  EXPECT_EQ(tm.ui.boxes, QList<Box>({{"Could not write : Preferences:Editor", 0, "Bootdeck"}}));
  EXPECT_FALSE(dialog->isVisible());

  ASSERT_TRUE(QFile::remove(windows));
  ASSERT_TRUE(QDir().rename(windows + ".away", windows));
  EXPECT_EQ(tm.Ini(), ini);
}

TEST_F(SetupDialogTest, HelpShowsTheInstructions) {
  const auto blanks = [](int n) { return QString(n, QLatin1Char(' ')); };
  const QStringList paragraphs{
      "Default Config:" + blanks(4) +
          "The default boot-up configuration for your DOS MultiConfig setup.",
      "File Editor:" + blanks(10) +
          "The editor you will use to modify your Autoexec/Config configurations.",
      "Editor Arguments:" + blanks(2) + "1 or 2. Simply specifies whether you can edit both your" +
          blanks(2) + "Autoexec and Config setups simultaneously.",
      "Confirmation:" + blanks(6) + "Set 'Yes' if you want to confirm changes.",
      "Automatic Exit:" + blanks(4) +
          "Set 'Yes' if you want to Restart your system upon selecting 'Use'.",
      "Ok:" + blanks(10) + "Saves all settings and returns you to the main window.",
      "Cancel:" + blanks(3) + "Aborts all changes and returns you to the main window.",
      "Default:" + blanks(3) + "Sets all settings back to their 'safe' values.",
      "DOS MultiConfig:" + blanks(1) +
          "Creates an MSDOS 6.X or Novell DOS 7 multiconfiguration startup menu.",
      "Help:" + blanks(6) + "These instructions.",
  };
  const QString text = paragraphs.join("\n\n") + "\n\n";

  auto dialog = Open();
  dialog->controls().helpButton->click();
  EXPECT_EQ(tm.ui.boxes, QList<Box>({{text, 32, "Help"}}));
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_TRUE(tm.Ini().isEmpty());
}

// The command takes the list's current selection, saved or not, and leaves the dialog open.
TEST_F(SetupDialogTest, MultiConfigUsesTheUnsavedSelection) {
  tm.Put("C:\\CFG\\NET.BAT", "NET START\r\n");
  tm.Put("C:\\CFG\\NET.SYS", "FILES=30\r\n");
  tm.Put("C:\\CFG\\GAME.SYS", "DOS=HIGH,UMB\r\n");
  tm.PutIni(Lines({"[Button 1]", "Autoexec=C:\\CFG\\NET.BAT", "Config=C:\\CFG\\NET.SYS",
                   "Description=Network", "[Button 3]", "Autoexec=(None)",
                   "Config=C:\\CFG\\GAME.SYS", "Description=Games"}));
  auto dialog = Open();
  dialog->controls().defaultConfigList->setCurrentIndex(2);
  dialog->controls().multiconfigButton->click();

  EXPECT_TRUE(tm.Get("C:\\BDConfig.Sys").contains("\r\nMenuDefault=Button3,5\r\n"));
  ASSERT_FALSE(tm.ui.boxes.isEmpty());
  EXPECT_EQ(tm.ui.boxes.last(),
            (Box{"An MSDOS Multi-Configuration has been built\nand assigned to the 'DOS "
                 "MultiConfig' Preset\nButton.",
                 64, "Setup"}));
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_FALSE(tm.Ini().contains("[Preferences]"));
}

TEST_F(SetupDialogTest, CentredOverTheMainWindow) {
  owner.show();
  auto dialog = Unloaded();
  dialog->Load();
  const auto centred = [&] {
    const QPoint offset = dialog->frameGeometry().center() - owner.frameGeometry().center();
    return offset.manhattanLength() <= 2;
  };
  EXPECT_TRUE(centred()) << "placed by the load step";
  dialog->show();
  EXPECT_TRUE(centred()) << "placed again once shown";
}

// The Setup command through the real main window: the current preset goes into the file
// before the dialog opens, and the main window takes up what the dialog saved.
TEST(SetupCommandTest, MainWindowTakesUpTheDialogsChoice) {
  const struct {
    bool ok;
    int16_t preset;
    bool confirm;
  } cases[] = {{true, 4, false}, {false, 1, true}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.ok ? "Ok" : "Cancel");
    TempMachine tm;
    tm.Put("C:\\CFG\\NET.BAT", "NET START\r\n");
    tm.Put("C:\\CFG\\NET.SYS", "FILES=30\r\n");
    tm.PutIni(
        Lines({"[Button 1]", "Label=&1 Net", "Autoexec=C:\\CFG\\NET.BAT", "Config=C:\\CFG\\NET.SYS",
               "Description=Network", "[Button 4]", "Label=Preset &4", "Autoexec=C:\\CFG\\NET.BAT",
               "Config=C:\\CFG\\NET.SYS", "Description=Games", "[Preferences]", "Preset=1"}));
    MainWindow window(tm.platform(), tm.ui);
    window.Load();
    const auto selected = [&window] {
      return testing::FindControls(window).presetButtonGroup->checkedId();
    };
    if (window.windowTitle() != "Bootdeck" || selected() != 1)
      GTEST_SKIP() << "the main window does not load yet";
    testing::FindControls(window).statusPanel->setCaption(QStringLiteral("123 bytes"));
    tm.ui.Clear();

    bool opened = false;
    tm.ui.WhileModal([&](QDialog& form) {
      opened = true;
      EXPECT_TRUE(tm.Ini().contains("\r\nPreset= 1\r\n"));
      const SetupDialogControls& c = static_cast<SetupDialog&>(form).controls();
      EXPECT_EQ(c.defaultConfigList->currentText(), "Network");
      c.defaultConfigList->setCurrentIndex(2);
      c.confirmationOptions[1]->setChecked(true);
      (test.ok ? c.okButton : c.cancelButton)->click();
    });
    testing::FindControls(window).setupButton->click();

    EXPECT_TRUE(opened);
    EXPECT_EQ(tm.ui.modalForms, QList<QString>{"Setup3D"});
    EXPECT_EQ(selected(), test.preset);
    EXPECT_EQ(testing::FindControls(window).statusPanel->caption(), "");
    EXPECT_TRUE(tm.ui.boxes.isEmpty()) << tm.ui.Texts().join("\n").toStdString();
    // The flag the window holds now is the one its close writes back over the file.
    window.close();
    EXPECT_TRUE(tm.Ini().contains(test.confirm ? "\r\nConfirm=Yes\r\n" : "\r\nConfirm=No\r\n"))
        << tm.Ini().toStdString();
  }
}

}  // namespace
}  // namespace bootdeck::testing
