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
        <translation>Vorgaben</translation>
    </message>
    <message>
        <source>Ma&amp;nual</source>
        <translation>Ma&amp;nuell</translation>
    </message>
    <message>
        <source>Preset &amp;1</source>
        <translation>Vorgabe &amp;1</translation>
    </message>
    <message>
        <source>Preset &amp;2</source>
        <translation>Vorgabe &amp;2</translation>
    </message>
    <message>
        <source>Preset &amp;3</source>
        <translation>Vorgabe &amp;3</translation>
    </message>
    <message>
        <source>Preset &amp;4</source>
        <translation>Vorgabe &amp;4</translation>
    </message>
    <message>
        <source>Preset &amp;5</source>
        <translation>Vorgabe &amp;5</translation>
    </message>
    <message>
        <source>Preset &amp;6</source>
        <translation>Vorgabe &amp;6</translation>
    </message>
    <message>
        <source>Preset &amp;7</source>
        <translation>Vorgabe &amp;7</translation>
    </message>
    <message>
        <source>Preset &amp;8</source>
        <translation>Vorgabe &amp;8</translation>
    </message>
    <message>
        <source>Preset &amp;9</source>
        <translation>Vorgabe &amp;9</translation>
    </message>
    <message>
        <source>Preset 1&amp;0</source>
        <translation>Vorgabe 1&amp;0</translation>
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
        <translation>Beschreibungen</translation>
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
</TS>
