<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>MainWindowLayout</name>
    <message>
        <source>Configuration Files</source>
        <translation>Konfigurationsdateien</translation>
    </message>
    <message>
        <source>List Files of Type</source>
        <translation>Dateitypen</translation>
    </message>
    <message>
        <source>Drive / Path</source>
        <translation>Laufwerk / Pfad</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Presets</translation>
    </message>
    <message>
        <source>Ma&amp;nual</source>
        <translation>Ma&amp;nuell</translation>
    </message>
    <message>
        <source>Preset &amp;1</source>
        <translation>Preset &amp;1</translation>
    </message>
    <message>
        <source>Preset &amp;2</source>
        <translation>Preset &amp;2</translation>
    </message>
    <message>
        <source>Preset &amp;3</source>
        <translation>Preset &amp;3</translation>
    </message>
    <message>
        <source>Preset &amp;4</source>
        <translation>Preset &amp;4</translation>
    </message>
    <message>
        <source>Preset &amp;5</source>
        <translation>Preset &amp;5</translation>
    </message>
    <message>
        <source>Preset &amp;6</source>
        <translation>Preset &amp;6</translation>
    </message>
    <message>
        <source>Preset &amp;7</source>
        <translation>Preset &amp;7</translation>
    </message>
    <message>
        <source>Preset &amp;8</source>
        <translation>Preset &amp;8</translation>
    </message>
    <message>
        <source>Preset &amp;9</source>
        <translation>Preset &amp;9</translation>
    </message>
    <message>
        <source>Preset 1&amp;0</source>
        <translation>Preset 1&amp;0</translation>
    </message>
    <message>
        <source>DOS &amp;MultiConfig</source>
        <translation>DOS-&amp;MultiConfig</translation>
    </message>
    <message>
        <source>Autoexec:</source>
        <translation>Autoexec:</translation>
    </message>
    <message>
        <source>Config:</source>
        <translation>Config:</translation>
    </message>
    <message>
        <source>Descriptions</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Se&amp;t</source>
        <translation>Se&amp;t</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Up to 43 characters; the DOS boot menus that Setup builds show the first 30.</source>
        <translation>Bis zu 43 Zeichen; die DOS-Startmenüs, die Setup erstellt, zeigen die ersten 30.</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Save &amp;As</source>
        <translation>&amp;Sichern &amp;als</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>Lee&amp;ren</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Setup</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>&amp;Use</source>
        <translation>&amp;Verwenden</translation>
    </message>
    <message>
        <source>E&amp;xit Win</source>
        <translation>&amp;Win beenden</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Bootdeck Version 3.0</source>
        <translation>Bootdeck Version 3.0</translation>
    </message>
    <message>
        <source>Bootdeck</source>
        <translation>Bootdeck</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>File information</source>
        <translation>Dateiinformation</translation>
    </message>
</context>
<context>
    <name>SetupDialogLayout</name>
    <message>
        <source>Bootdeck - Setup</source>
        <translation>Bootdeck - Setup</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Default Config:</source>
        <translation>Vorauswahl:</translation>
    </message>
    <message>
        <source>File Editor:</source>
        <translation>Editor:</translation>
    </message>
    <message>
        <source>Editor Arguments</source>
        <translation>Editor-Argumente</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Bestätigung</translation>
    </message>
    <message>
        <source>Automatic Exit</source>
        <translation>Autom. Beenden</translation>
    </message>
    <message>
        <source>File Selection</source>
        <translation>Dateiauswahl</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;N</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>N</translation>
    </message>
    <message>
        <source>DblClick</source>
        <translation>Doppelkl.</translation>
    </message>
    <message>
        <source>Dra&amp;g</source>
        <translation>Dra&amp;g</translation>
    </message>
    <message>
        <source>Bootdeck Version 3.0</source>
        <translation>Bootdeck Version 3.0</translation>
    </message>
    <message>
        <source>Bootdeck</source>
        <translation>Bootdeck</translation>
    </message>
    <message>
        <source>DOS &amp;MultiConfig</source>
        <translation>DOS-&amp;MultiConfig</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Standard</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>bootdeck::AboutDialog</name>
    <message>
        <source>About Bootdeck</source>
        <translation>Info über Bootdeck</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>bootdeck::Application</name>
    <message>
        <source>Unexpected error: %1</source>
        <translation>Unerwarteter Fehler: %1</translation>
    </message>
    <message>
        <source>Unexpected error: an exception of unknown type</source>
        <translation>Unerwarteter Fehler: eine Ausnahme unbekannter Art</translation>
    </message>
</context>
<context>
    <name>bootdeck::DirListBox</name>
    <message>
        <source>Directories</source>
        <translation>Verzeichnisse</translation>
    </message>
</context>
<context>
    <name>bootdeck::DriveListBox</name>
    <message>
        <source>Drives</source>
        <translation>Laufwerke</translation>
    </message>
</context>
<context>
    <name>bootdeck::FileListBox</name>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
</context>
<context>
    <name>bootdeck::MachinePicker</name>
    <message>
        <source>Drive C: %1</source>
        <translation>Laufwerk C: %1</translation>
    </message>
    <message>
        <source>Bootdeck - Machines</source>
        <translation>Bootdeck - Maschinen</translation>
    </message>
    <message>
        <source>&amp;Machine to open:</source>
        <translation>Zu öffnende &amp;Maschine:</translation>
    </message>
    <message>
        <source>Machine to open</source>
        <translation>Zu öffnende Maschine</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Drive C</source>
        <translation>Laufwerk C</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>bootdeck::MainWindow</name>
    <message>
        <source>%1 bytes %2</source>
        <translation>%1 Bytes %2</translation>
    </message>
    <message>
        <source>Start the editor %1 named in the settings file?</source>
        <translation>Den in der Einstellungsdatei genannten Editor %1 starten?</translation>
    </message>
    <message>
        <source>Cannot locate your editor.  Check Setup and try again.</source>
        <translation>Der Editor wurde nicht gefunden.  Prüfen Sie Setup, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Error during Edit: %1. Please report this error to the Author.</source>
        <translation>Fehler beim Bearbeiten: %1. Bitte melden Sie diesen Fehler dem Autor.</translation>
    </message>
    <message>
        <source>Enter a new file name for %1.  </source>
        <translation>Geben Sie einen neuen Dateinamen für %1 ein.  </translation>
    </message>
    <message>
        <source>NOTE:  You may have to adjust the filter to see this new file.</source>
        <translation>HINWEIS:  Um die neue Datei zu sehen, müssen Sie eventuell den Dateityp anpassen.</translation>
    </message>
    <message>
        <source>SaveAs</source>
        <translation>Sichern als</translation>
    </message>
    <message>
        <source>Overwrite %1?</source>
        <translation>%1 überschreiben?</translation>
    </message>
    <message>
        <source>Delete %1?</source>
        <translation>%1 löschen?</translation>
    </message>
    <message>
        <source>%1 was not deleted.</source>
        <translation>%1 wurde nicht gelöscht.</translation>
    </message>
    <message>
        <source>Sorry, the file %1 could not be found.</source>
        <translation>Die Datei %1 wurde leider nicht gefunden.</translation>
    </message>
    <message>
        <source>Error Deleting: %1 : %2 : %3</source>
        <translation>Fehler beim Löschen: %1 : %2 : %3</translation>
    </message>
    <message>
        <source>Edit:         During Manual selection, brings the selected file into your editor.  During Preset selection, brings Autoexec and/or Config into your editor.</source>
        <translation>Bearbeiten:     Bei manueller Auswahl öffnet es die gewählte Datei im Editor.  Bei Auswahl eines Presets öffnet es Autoexec und/oder Config im Editor.</translation>
    </message>
    <message>
        <source>Save As:  Copies the selected file to a new name.</source>
        <translation>Sichern als:   Kopiert die gewählte Datei unter einem neuen Namen.</translation>
    </message>
    <message>
        <source>Delete:     During Manual selection, deletes the file selected in the file window.  During Preset selection, deletes both the Autoexec and Config files associated with the preset button and then Clears the preset.</source>
        <translation>Löschen:        Bei manueller Auswahl löscht es die in der Dateiliste gewählte Datei.  Bei Auswahl eines Presets löscht es die Autoexec- und die Config-Datei des Preset-Knopfes und leert dann das Preset.</translation>
    </message>
    <message>
        <source>Clear:       Clears the Autoexec, Config, and Description fields.  During Preset selection, Clear also frees the preset button.</source>
        <translation>Leeren:         Leert die Felder Autoexec, Config und Beschreibung.  Bei Auswahl eines Presets gibt Leeren auch den Preset-Knopf frei.</translation>
    </message>
    <message>
        <source>Setup:       Displays a screen for altering program settings.</source>
        <translation>Setup:           Zeigt ein Fenster zum Ändern der Programmeinstellungen.</translation>
    </message>
    <message>
        <source>About:       Shows the name and version of Bootdeck.</source>
        <translation>Info:              Zeigt Namen und Version von Bootdeck.</translation>
    </message>
    <message>
        <source>Use:         Copies Autoexec and Config selections over AutoExec.Bat and Config.Sys.</source>
        <translation>Verwenden:    Kopiert die gewählten Autoexec- und Config-Dateien über AutoExec.Bat und Config.Sys.</translation>
    </message>
    <message>
        <source>Exit Win:  (Visible after pressing Use) Exits Windows and Reboots system.</source>
        <translation>Win beenden: (Sichtbar nach Verwenden) Beendet Windows und startet den Rechner neu.</translation>
    </message>
    <message>
        <source>Close:      Exits Bootdeck.</source>
        <translation>Schließen:     Beendet Bootdeck.</translation>
    </message>
    <message>
        <source>Assigning Presets:  Drag and drop from the file window or use another Preset to populate Autoexec and Config.  Click the Set box and enter your own button label and long description.  Then click the desired Preset button.</source>
        <translation>Presets belegen:  Ziehen Sie Dateien aus der Dateiliste, oder wählen Sie ein anderes Preset, um Autoexec und Config zu füllen.  Klicken Sie auf das Feld Set, und geben Sie eine eigene Knopfbeschriftung und eine lange Beschreibung ein.  Klicken Sie dann auf den gewünschten Preset-Knopf.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Cannot open %1 - %2.</source>
        <translation>%1 kann nicht geöffnet werden - %2.</translation>
    </message>
    <message>
        <source>Undo Last Use</source>
        <translation>Letztes Verwenden rückgängig</translation>
    </message>
    <message>
        <source>Redo Last Undo</source>
        <translation>Letztes Rückgängig wiederholen</translation>
    </message>
    <message>
        <source>Show Changes</source>
        <translation>Änderungen zeigen</translation>
    </message>
    <message>
        <source>Check Files</source>
        <translation>Dateien prüfen</translation>
    </message>
    <message>
        <source>On E&amp;xit:  %1</source>
        <translation>Beim &amp;Beenden:  %1</translation>
    </message>
    <message>
        <source>The changes that Use makes to %1.</source>
        <translation>Die Änderungen, die Verwenden an %1 vornimmt.</translation>
    </message>
    <message>
        <source>Exit Windows and Reboot?</source>
        <translation>Windows beenden und Rechner neu starten?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigung</translation>
    </message>
    <message>
        <source>Please specify a valid file name.</source>
        <translation>Bitte geben Sie einen gültigen Dateinamen an.</translation>
    </message>
    <message>
        <source>Cannot copy an open file. Close it and try again.</source>
        <translation>Eine geöffnete Datei kann nicht kopiert werden. Schließen Sie sie, und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>bootdeck::PresetSlots</name>
    <message>
        <source>The file %1 could not be located. </source>
        <translation>Die Datei %1 wurde nicht gefunden. </translation>
    </message>
    <message>
        <source>You must re-Set this preset button in order to Use it.</source>
        <translation>Sie müssen diesen Preset-Knopf neu belegen (Set), um ihn zu verwenden.</translation>
    </message>
</context>
<context>
    <name>bootdeck::SetupDialog</name>
    <message>
        <source>Default Config:    The default boot-up configuration for your DOS MultiConfig setup.</source>
        <translation>Vorauswahl:        Die beim Start vorgewählte Konfiguration Ihres DOS-MultiConfig-Startmenüs.</translation>
    </message>
    <message>
        <source>File Editor:          The editor you will use to modify your Autoexec/Config configurations.</source>
        <translation>Editor:               Der Editor, mit dem Sie Ihre Autoexec- und Config-Dateien bearbeiten.</translation>
    </message>
    <message>
        <source>Editor Arguments:  1 or 2. Simply specifies whether you can edit both your  Autoexec and Config setups simultaneously.</source>
        <translation>Editor-Argumente:  1 oder 2. Legt fest, ob Sie Autoexec und Config gleichzeitig bearbeiten können.</translation>
    </message>
    <message>
        <source>Confirmation:      Set &apos;Yes&apos; if you want to confirm changes.</source>
        <translation>Bestätigung:       Wählen Sie &apos;Ja&apos;, wenn Sie Änderungen bestätigen möchten.</translation>
    </message>
    <message>
        <source>Automatic Exit:    Set &apos;Yes&apos; if you want to Restart your system upon selecting &apos;Use&apos;.</source>
        <translation>Autom. Beenden:  Wählen Sie &apos;Ja&apos;, wenn der Rechner nach &apos;Verwenden&apos; neu starten soll.</translation>
    </message>
    <message>
        <source>Ok:          Saves all settings and returns you to the main window.</source>
        <translation>OK:                 Speichert alle Einstellungen und kehrt zum Hauptfenster zurück.</translation>
    </message>
    <message>
        <source>Cancel:   Aborts all changes and returns you to the main window.</source>
        <translation>Abbrechen:      Verwirft alle Änderungen und kehrt zum Hauptfenster zurück.</translation>
    </message>
    <message>
        <source>Default:   Sets all settings back to their &apos;safe&apos; values.</source>
        <translation>Standard:        Setzt alle Einstellungen auf ihre &apos;sicheren&apos; Werte zurück.</translation>
    </message>
    <message>
        <source>DOS MultiConfig: Creates an MSDOS 6.X or Novell DOS 7 multiconfiguration startup menu.</source>
        <translation>DOS-MultiConfig: Erstellt ein Startmenü für mehrere Konfigurationen unter MS-DOS 6.x oder Novell DOS 7.</translation>
    </message>
    <message>
        <source>Help:      These instructions.</source>
        <translation>Hilfe:             Diese Anleitung.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
</TS>
