#include <QStringList>

#include "gui/layouts/AboutDialog.h"
#include "gui/mainwindow/MainWindow.h"

namespace bootdeck {

// One paragraph for each button and one on assigning presets, separated by an empty line.
// The blanks after each label line the texts up in the message box's font.
QString MainWindow::HelpText() {
  const QStringList paragraphs{
      tr("Edit:         During Manual selection, brings the selected file into your "
         "editor.  During Preset selection, brings Autoexec and/or Config into your "
         "editor."),
      tr("Save As:  Copies the selected file to a new name."),
      tr("Delete:     During Manual selection, deletes the file selected in the file "
         "window.  During Preset selection, deletes both the Autoexec and Config "
         "files associated with the preset button and then Clears the preset."),
      tr("Clear:       Clears the Autoexec, Config, and Description fields.  During "
         "Preset selection, Clear also frees the preset button."),
      tr("Setup:       Displays a screen for altering program settings."),
      tr("About:       Shows the name and version of Bootdeck."),
      tr("Use:         Copies Autoexec and Config selections over AutoExec.Bat and "
         "Config.Sys."),
      tr("Exit Win:  (Visible after pressing Use) Exits Windows and Reboots system."),
      tr("Close:      Exits Bootdeck."),
      tr("Assigning Presets:  Drag and drop from the file window or use another "
         "Preset to populate Autoexec and Config.  Click the Set box and enter your "
         "own button label and long description.  Then click the desired Preset "
         "button."),
  };
  return paragraphs.join(QStringLiteral("\n\n"));
}

void MainWindow::OnHelp() {
  platform_.ui.MsgBox(HelpText(), BoxStyle::kQuestion, tr("Help"));
}

void MainWindow::OnAbout() {
  AboutDialog dialog(this);
  forms_.ShowModal(dialog);
}

}  // namespace bootdeck
