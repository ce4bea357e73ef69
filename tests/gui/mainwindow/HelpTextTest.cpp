#include <gtest/gtest.h>

#include <QDialog>
#include <memory>

#include "gui/mainwindow/MainWindowFixture.h"

namespace bootdeck::testing {
namespace {

// A paragraph's label followed by the stated number of blanks and the rest of its first piece.
QString Labelled(const char* label, int blanks, const char* text) {
  return QString::fromLatin1(label) + QString(blanks, u' ') + QString::fromLatin1(text);
}

QString ExpectedHelpText() {
  const QString paragraphs[] = {
      Labelled("Edit:", 9,
               "During Manual selection, brings the selected file into your editor.  ") +
          "During Preset selection, brings Autoexec and/or Config into your editor.",
      Labelled("Save As:", 2, "Copies the selected file to a new name."),
      Labelled("Delete:", 5,
               "During Manual selection, deletes the file selected in the file window.  ") +
          "During Preset selection, deletes both the Autoexec and Config files " +
          "associated with the preset button and then Clears the preset.",
      Labelled("Clear:", 7,
               "Clears the Autoexec, Config, and Description fields.  During Preset ") +
          "selection, Clear also frees the preset button.",
      Labelled("Setup:", 7, "Displays a screen for altering program settings."),
      Labelled("About:", 7, "Shows the name and version of Bootdeck."),
      Labelled("Use:", 9,
               "Copies Autoexec and Config selections over AutoExec.Bat and Config.Sys."),
      Labelled("Exit Win:", 2, "(Visible after pressing Use) Exits Windows and Reboots system."),
      Labelled("Close:", 6, "Exits Bootdeck."),
      Labelled("Assigning Presets:", 2,
               "Drag and drop from the file window or use another Preset to ") +
          "populate Autoexec and Config.  Click the Set box and enter your own button " +
          "label and long description.  Then click the desired Preset button.",
  };
  QString text;
  for (const QString& paragraph : paragraphs) {
    if (!text.isEmpty()) text += QChar(10) + QString(QChar(10));
    text += paragraph;
  }
  return text;
}

TEST(HelpText, IsTheTenParagraphsSeparatedByEmptyLines) {
  const QString text = MainWindow::HelpText();
  EXPECT_EQ(text, ExpectedHelpText());
  EXPECT_FALSE(text.contains(QChar(13)));
  EXPECT_EQ(text.count(QStringLiteral("\n\n")), 9);
  EXPECT_TRUE(text.endsWith(QStringLiteral("Then click the desired Preset button.")));
}

using HelpAndAboutTest = MainWindowTest;

TEST_F(HelpAndAboutTest, HelpShowsOneQuestionBoxAndChangesNothing) {
  Start();
  tm.ui.Clear();
  const QString status = c().statusPanel->caption();
  const QByteArray ini = tm.Ini();
  c().helpButton->click();
  ASSERT_EQ(tm.ui.boxes.size(), 1);
  EXPECT_EQ(tm.ui.boxes.first(),
            (ScriptedUserInterface::Box{ExpectedHelpText(), MsgBoxFlag::kQuestion, "Help"}));
  EXPECT_EQ(c().statusPanel->caption(), status);
  EXPECT_EQ(tm.Ini(), ini);
}

TEST_F(HelpAndAboutTest, AboutOpensTheAboutDialogOverTheMainWindowUntilItCloses) {
  MainWindow& w = Start();
  tm.ui.Clear();
  QWidget* parent = nullptr;
  tm.ui.WhileModal([&](QDialog& form) { parent = form.parentWidget(); });
  c().aboutButton->click();
  EXPECT_EQ(tm.ui.modalForms, QList<QString>{"About"});
  EXPECT_EQ(parent, &w);
  EXPECT_TRUE(tm.ui.boxes.isEmpty());
  EXPECT_TRUE(w.findChildren<QDialog*>().isEmpty());  // the dialog lived only while open
}

}  // namespace
}  // namespace bootdeck::testing
