<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>86BoxFile</name>
    <message>
        <source>no hard disk in [Hard disks]</source>
        <translation>keine Festplatte in [Hard disks]</translation>
    </message>
</context>
<context>
    <name>BootCheck</name>
    <message>
        <source>These files are missing on the DOS machine:</source>
        <translation>Diese Dateien fehlen auf der DOS-Maschine:</translation>
    </message>
</context>
<context>
    <name>CheckCommand</name>
    <message>
        <source>Check preset N before booting it: the files it loads at boot (drivers, shells, programs started by path) and the rules of the machine&apos;s DOS, and print what is found. Exit 0 when nothing or only warnings are found, 1 when an error is (a missing file, a line DOS cannot read), 2 when the preset cannot be checked.</source>
        <translation>Vorgabe N vor dem Start prüfen: die Dateien, die sie beim Start lädt (Treiber, Befehlsinterpreter, über ihren Pfad gestartete Programme), und die Regeln des DOS der Maschine; ausgegeben wird, was gefunden wurde. Ende mit 0, wenn nichts oder nur Warnungen gefunden wurden, mit 1 bei einem Fehler (eine fehlende Datei, eine Zeile, die DOS nicht lesen kann), mit 2, wenn die Vorgabe nicht geprüft werden kann.</translation>
    </message>
    <message>
        <source>Print one JSON array of the findings, objects with file, line (null for none), kind (error or warning), code and text, instead.</source>
        <translation>Stattdessen ein JSON-Array der Befunde ausgeben: Objekte mit file, line (null für keine), kind (error oder warning), code und text.</translation>
    </message>
    <message>
        <source>The preset number, 1 to 11.</source>
        <translation>Die Nummer der Vorgabe, 1 bis 11.</translation>
    </message>
</context>
<context>
    <name>Command</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Aufruf:</translation>
    </message>
    <message>
        <source> [options]</source>
        <translation> [Optionen]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argumente:</translation>
    </message>
    <message>
        <source>Missing argument %1.</source>
        <translation>Argument %1 fehlt.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Die Version anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Open the registered machine NAME, or the machine directory DIR (overrides BOOTDECK_PREFIX).</source>
        <translation>Die registrierte Maschine NAME oder das Maschinenverzeichnis DIR öffnen (hat Vorrang vor BOOTDECK_PREFIX).</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unknown command &apos;%1&apos;.</source>
        <translation>Unbekannter Befehl &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--machine needs a directory.</source>
        <translation>--machine braucht ein Verzeichnis.</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Aufruf:</translation>
    </message>
    <message>
        <source> [options]</source>
        <translation> [Optionen]</translation>
    </message>
    <message>
        <source> [options] COMMAND [arguments]</source>
        <translation> [Optionen] BEFEHL [Argumente]</translation>
    </message>
    <message>
        <source>Keeps DOS boot configurations and makes one of them the machine&apos;s
AUTOEXEC.BAT and CONFIG.SYS. Without a command it opens its window.</source>
        <translation>Verwaltet DOS-Startkonfigurationen und macht eine davon zu AUTOEXEC.BAT
und CONFIG.SYS der Maschine. Ohne Befehl öffnet es sein Fenster.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source> [COMMAND]</source>
        <translation> [BEFEHL]</translation>
    </message>
    <message>
        <source>Show this help, or that of COMMAND.</source>
        <translation>Diese Hilfe anzeigen oder die von BEFEHL.</translation>
    </message>
    <message>
        <source>Commands (without a window; &apos;bootdeck COMMAND --help&apos; tells more):</source>
        <translation>Befehle (ohne Fenster; &apos;bootdeck BEFEHL --help&apos; sagt mehr):</translation>
    </message>
    <message>
        <source>Environment:</source>
        <translation>Umgebung:</translation>
    </message>
    <message>
        <source>The machine directory, when --machine is not given.</source>
        <translation>Das Maschinenverzeichnis, wenn --machine fehlt.</translation>
    </message>
    <message>
        <source>Without either, the machine directory is $XDG_DATA_HOME/bootdeck (~/.local/share/bootdeck).</source>
        <translation>Ohne beides ist das Maschinenverzeichnis $XDG_DATA_HOME/bootdeck (~/.local/share/bootdeck).</translation>
    </message>
    <message>
        <source>The restart command, run with /bin/sh -c (wins over Restart= of bootdeck.conf). Without one nothing is restarted.</source>
        <translation>Der Neustartbefehl, ausgeführt mit /bin/sh -c (hat Vorrang vor Restart= in bootdeck.conf). Ohne ihn wird nichts neu gestartet.</translation>
    </message>
    <message>
        <source>The DOS version, such as 6.22 or 5.0 (wins over DosVersion=; default 6.22).</source>
        <translation>Die DOS-Version, etwa 6.22 oder 5.0 (hat Vorrang vor DosVersion=; Vorgabewert 6.22).</translation>
    </message>
    <message>
        <source>OS=NWDOS selects Novell DOS, OS=FreeDOS FreeDOS, OS=DRDOS DR-DOS, OS=PCDOS PC DOS, OS=WIN9X Windows 9x (wins over Os=).</source>
        <translation>OS=NWDOS wählt Novell DOS, OS=FreeDOS FreeDOS, OS=DRDOS DR-DOS, OS=PCDOS PC DOS, OS=WIN9X Windows 9x (hat Vorrang vor Os=).</translation>
    </message>
    <message>
        <source>The graphical editor that the Editor NotePad.Exe stands for.</source>
        <translation>Der grafische Editor, für den der Editor NotePad.Exe steht.</translation>
    </message>
    <message>
        <source>Files (DIR is the machine directory):</source>
        <translation>Dateien (DIR ist das Maschinenverzeichnis):</translation>
    </message>
    <message>
        <source>Drive X: a link to its root (or the root itself), or a disk image.</source>
        <translation>Laufwerk X: eine Verknüpfung auf sein Stammverzeichnis (oder dieses selbst) oder ein Datenträgerabbild.</translation>
    </message>
    <message>
        <source>This machine&apos;s own settings, written only by bootdeck machines add: [Machine] with Name=, Restart=, DosVersion= and Os= (MSDOS, NWDOS, FREEDOS, DRDOS, PCDOS or WIN9X).</source>
        <translation>Die eigenen Einstellungen dieser Maschine, nur von bootdeck machines add geschrieben: [Machine] mit Name=, Restart=, DosVersion= und Os= (MSDOS, NWDOS, FREEDOS, DRDOS, PCDOS oder WIN9X).</translation>
    </message>
    <message>
        <source>The registered machines (bootdeck machines): machine directories, or links to them, opened with --machine NAME; each with a launcher in $XDG_DATA_HOME/applications.</source>
        <translation>Die registrierten Maschinen (bootdeck machines): Maschinenverzeichnisse oder Verknüpfungen darauf, geöffnet mit --machine NAME; jede mit einem Starter in $XDG_DATA_HOME/applications.</translation>
    </message>
    <message>
        <source>The preferences and presets, on drive C.</source>
        <translation>Die Einstellungen und Vorgaben, auf Laufwerk C.</translation>
    </message>
    <message>
        <source>Qt&apos;s own options (-platform, -style, -display and the rest) are taken as well.</source>
        <translation>Die Optionen von Qt selbst (-platform, -style, -display und die übrigen) werden ebenfalls angenommen.</translation>
    </message>
</context>
<context>
    <name>DiffCommand</name>
    <message>
        <source>Show the line changes a Use of preset N would make to the live files, in unified form. Exit 0 when the files are equal, 1 when they differ, 2 when they cannot be compared.</source>
        <translation>Die Zeilenänderungen zeigen, die ein Verwenden der Vorgabe N an den aktiven Startdateien vornähme, im Unified-Format. Ende mit 0, wenn die Dateien gleich sind, mit 1, wenn sie sich unterscheiden, mit 2, wenn sie nicht verglichen werden können.</translation>
    </message>
    <message>
        <source>The preset number, 1 to 11.</source>
        <translation>Die Nummer der Vorgabe, 1 bis 11.</translation>
    </message>
</context>
<context>
    <name>DosError</name>
    <message>
        <source>Illegal function call</source>
        <translation>Unzulässiger Funktionsaufruf</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Überlauf</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Nicht genügend Speicher</translation>
    </message>
    <message>
        <source>Bad file name or number</source>
        <translation>Dateiname oder -nummer falsch</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Bad file mode</source>
        <translation>Dateimodus falsch</translation>
    </message>
    <message>
        <source>File already open</source>
        <translation>Datei bereits geöffnet</translation>
    </message>
    <message>
        <source>Device I/O error</source>
        <translation>E/A-Fehler des Geräts</translation>
    </message>
    <message>
        <source>File already exists</source>
        <translation>Datei existiert bereits</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Datenträger voll</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Einlesen hinter dem Dateiende</translation>
    </message>
    <message>
        <source>Bad record number</source>
        <translation>Datensatznummer falsch</translation>
    </message>
    <message>
        <source>Bad file name</source>
        <translation>Dateiname falsch</translation>
    </message>
    <message>
        <source>Too many files</source>
        <translation>Zu viele Dateien</translation>
    </message>
    <message>
        <source>Device unavailable</source>
        <translation>Gerät nicht verfügbar</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>Disk not ready</source>
        <translation>Datenträger nicht bereit</translation>
    </message>
    <message>
        <source>Can&apos;t rename with different drive</source>
        <translation>Umbenennen auf ein anderes Laufwerk nicht möglich</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Fehler beim Zugriff auf Pfad/Datei</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Pfad nicht gefunden</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>Anwendungs- oder objektdefinierter Fehler</translation>
    </message>
    <message>
        <source>Error #  %1.  %2</source>
        <translation>Fehler Nr.  %1.  %2</translation>
    </message>
</context>
<context>
    <name>DosKind</name>
    <message>
        <source>MS-DOS %1 of Windows</source>
        <translation>MS-DOS %1 von Windows</translation>
    </message>
</context>
<context>
    <name>DosRules</name>
    <message>
        <source>SHELL= has no /P, so AUTOEXEC.BAT will not run</source>
        <translation>SHELL= hat kein /P, daher wird AUTOEXEC.BAT nicht ausgeführt</translation>
    </message>
    <message>
        <source>a second SHELL= in the same boot: only one shell starts</source>
        <translation>ein zweites SHELL= im selben Start: nur ein Befehlsinterpreter startet</translation>
    </message>
    <message>
        <source>the line is longer than the 127 characters that COMMAND.COM reads of a batch line</source>
        <translation>die Zeile ist länger als die 127 Zeichen, die COMMAND.COM von einer Zeile einer Stapelverarbeitungsdatei liest</translation>
    </message>
    <message>
        <source>EMM386 is loaded before HIMEM, whose memory it needs</source>
        <translation>EMM386 wird vor HIMEM geladen, dessen Speicher es braucht</translation>
    </message>
    <message>
        <source>DOS=HIGH with no XMS driver loaded before it: DOS stays low</source>
        <translation>DOS=HIGH ohne vorher geladenen XMS-Treiber: DOS bleibt im konventionellen Speicher</translation>
    </message>
    <message>
        <source>loads high with no upper memory provider (EMM386 with NOEMS or RAM, UMBPCI, JEMM, QEMM) loaded before it: DOS loads it low</source>
        <translation>lädt hoch, ohne dass vorher ein Anbieter von oberem Speicher (EMM386 mit NOEMS oder RAM, UMBPCI, JEMM, QEMM) geladen ist: DOS lädt es in den konventionellen Speicher</translation>
    </message>
    <message>
        <source>loads high without DOS=UMB: DOS loads it low</source>
        <translation>lädt hoch ohne DOS=UMB: DOS lädt es in den konventionellen Speicher</translation>
    </message>
    <message>
        <source>a FreeDOS line (&quot;!&quot; or &quot;n?&quot;): this DOS reports an unrecognised command</source>
        <translation>eine FreeDOS-Zeile (&quot;!&quot; oder &quot;n?&quot;): dieses DOS meldet einen unbekannten Befehl</translation>
    </message>
    <message>
        <source>the menu&apos;s last block is not [COMMON]: lines an installer adds at the end reach only that block&apos;s choice</source>
        <translation>der letzte Block des Menüs ist nicht [COMMON]: Zeilen, die ein Installationsprogramm am Ende anfügt, erreichen nur den Menüpunkt dieses Blocks</translation>
    </message>
    <message>
        <source>the line is longer than the 252 characters that FreeDOS reads of a CONFIG line</source>
        <translation>die Zeile ist länger als die 252 Zeichen, die FreeDOS von einer CONFIG-Zeile liest</translation>
    </message>
    <message>
        <source>the SHELL= line is longer than the 128 characters this DOS reads of it</source>
        <translation>die Zeile SHELL= ist länger als die 128 Zeichen, die dieses DOS davon liest</translation>
    </message>
    <message>
        <source>the SHELL= line is longer than the 255 characters this DOS reads of it</source>
        <translation>die Zeile SHELL= ist länger als die 255 Zeichen, die dieses DOS davon liest</translation>
    </message>
    <message>
        <source>DOS=UMB comes before the memory manager&apos;s line: Enhanced DR-DOS finds no upper memory to use</source>
        <translation>DOS=UMB steht vor der Zeile des Speicherverwalters: Enhanced DR-DOS findet keinen oberen Speicher</translation>
    </message>
    <message>
        <source>loads high, but the emulator gives no upper memory ([dos] umb is off): DOS loads it low</source>
        <translation>lädt hoch, aber der Emulator bietet keinen oberen Speicher ([dos] umb ist aus): DOS lädt es in den konventionellen Speicher</translation>
    </message>
    <message>
        <source>it begins with a UTF-16 mark</source>
        <translation>sie beginnt mit einer UTF-16-Markierung</translation>
    </message>
    <message>
        <source>it holds NUL bytes</source>
        <translation>sie enthält NUL-Bytes</translation>
    </message>
    <message>
        <source>the file is not plain text: %1</source>
        <translation>die Datei ist kein reiner Text: %1</translation>
    </message>
    <message>
        <source>%1 (menu choice %2)</source>
        <translation>%1 (Menüpunkt %2)</translation>
    </message>
    <message>
        <source>%1 (menu choices %2)</source>
        <translation>%1 (Menüpunkte %2)</translation>
    </message>
</context>
<context>
    <name>DosboxFile</name>
    <message>
        <source>no mount c or imgmount c in [autoexec]</source>
        <translation>kein mount c oder imgmount c in [autoexec]</translation>
    </message>
</context>
<context>
    <name>DosboxLivePair</name>
    <message>
        <source>%1 has no boot menu of CONFIG.SYS: a DOSBox machine has no multi-configuration menu (its presets are used one at a time).</source>
        <translation>%1 hat kein Startmenü in CONFIG.SYS: eine DOSBox-Maschine hat kein Menü mit mehreren Konfigurationen (ihre Vorgaben werden einzeln verwendet).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; gives DOS programs %2, outside the machine&apos;s drives.</source>
        <translation>&quot;%1&quot; gibt DOS-Programmen %2, außerhalb der Laufwerke der Maschine.</translation>
    </message>
    <message>
        <source>%1 ignores: %2</source>
        <translation>%1 übergeht: %2</translation>
    </message>
    <message>
        <source>[autoexec] is not the last section of %1: dosbox-staging runs %2 after it as commands.</source>
        <translation>[autoexec] ist nicht der letzte Abschnitt von %1: dosbox-staging führt %2 danach als Befehle aus.</translation>
    </message>
    <message>
        <source>The line %1 would end the [autoexec] section.</source>
        <translation>Die Zeile %1 würde den Abschnitt [autoexec] beenden.</translation>
    </message>
</context>
<context>
    <name>Drive</name>
    <message>
        <source>%1 leads outside drive %2</source>
        <translation>%1 führt aus Laufwerk %2 hinaus</translation>
    </message>
    <message>
        <source>%1 is a pipe, a device or a socket, not a file</source>
        <translation>%1 ist eine Pipe, ein Gerät oder ein Socket, keine Datei</translation>
    </message>
    <message>
        <source>%1 is larger than 16 MiB, far more than any DOS start-up or settings file</source>
        <translation>%1 ist größer als 16 MiB, weit mehr als jede Startdatei oder Einstellungsdatei von DOS</translation>
    </message>
</context>
<context>
    <name>EmulatorFiles</name>
    <message>
        <source>%1: %2 does not exist</source>
        <translation>%1: %2 ist nicht vorhanden</translation>
    </message>
    <message>
        <source>%1: %2 is a folder, not an image</source>
        <translation>%1: %2 ist ein Ordner, kein Abbild</translation>
    </message>
    <message>
        <source>%1: %2 is not a folder</source>
        <translation>%1: %2 ist kein Ordner</translation>
    </message>
</context>
<context>
    <name>FatVolume</name>
    <message>
        <source>the image is a %1 image, which Bootdeck cannot read yet; %2 makes a raw image of it, to link as the drive instead</source>
        <translation>das Abbild ist ein %1-Abbild, das Bootdeck noch nicht lesen kann; %2 macht daraus ein Rohabbild, das statt seiner als Laufwerk verknüpft werden kann</translation>
    </message>
    <message>
        <source>only fixed-size VHD images can be read, not dynamic ones</source>
        <translation>nur VHD-Abbilder fester Größe können gelesen werden, keine dynamischen</translation>
    </message>
    <message>
        <source>the image is too small for a disk</source>
        <translation>das Abbild ist zu klein für eine Festplatte</translation>
    </message>
    <message>
        <source>the image cannot be read</source>
        <translation>das Abbild kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>the partition table has no FAT partition</source>
        <translation>die Partitionstabelle hat keine FAT-Partition</translation>
    </message>
    <message>
        <source>the partition table has no FAT partition %1</source>
        <translation>die Partitionstabelle hat keine FAT-Partition %1</translation>
    </message>
    <message>
        <source>the disk has no partition %1</source>
        <translation>die Festplatte hat keine Partition %1</translation>
    </message>
    <message>
        <source>partition %1 is of type 0x%2, no FAT partition</source>
        <translation>Partition %1 ist vom Typ 0x%2, keine FAT-Partition</translation>
    </message>
    <message>
        <source>a bare FAT volume has no partitions</source>
        <translation>ein reiner FAT-Datenträger hat keine Partitionen</translation>
    </message>
    <message>
        <source>a bare FAT volume has no further partition</source>
        <translation>ein reiner FAT-Datenträger hat keine weitere Partition</translation>
    </message>
    <message>
        <source>the FAT volume is larger than the image</source>
        <translation>der FAT-Datenträger ist größer als das Abbild</translation>
    </message>
    <message>
        <source>neither a partition table nor a FAT boot sector was found</source>
        <translation>weder eine Partitionstabelle noch ein FAT-Startsektor wurde gefunden</translation>
    </message>
    <message>
        <source>the partition table is damaged</source>
        <translation>die Partitionstabelle ist beschädigt</translation>
    </message>
    <message>
        <source>FAT partition %1</source>
        <translation>FAT-Partition %1</translation>
    </message>
    <message>
        <source>partition %1</source>
        <translation>Partition %1</translation>
    </message>
    <message>
        <source>%1 reaches past the end of the image</source>
        <translation>%1 reicht über das Ende des Abbilds hinaus</translation>
    </message>
    <message>
        <source>the boot sector of %1 is damaged</source>
        <translation>der Startsektor von %1 ist beschädigt</translation>
    </message>
    <message>
        <source>the FAT volume of partition %1 is larger than its partition</source>
        <translation>der FAT-Datenträger der Partition %1 ist größer als seine Partition</translation>
    </message>
    <message>
        <source>the image cannot be opened: %1</source>
        <translation>das Abbild kann nicht geöffnet werden: %1</translation>
    </message>
</context>
<context>
    <name>FileBytes</name>
    <message>
        <source>a pipe, a device or a socket, not a file</source>
        <translation>eine Pipe, ein Gerät oder ein Socket, keine Datei</translation>
    </message>
    <message>
        <source>larger than 16 MiB, far more than such a file ever holds</source>
        <translation>größer als 16 MiB, weit mehr, als eine solche Datei je enthält</translation>
    </message>
</context>
<context>
    <name>Findings</name>
    <message>
        <source>Missing on the DOS machine: %1</source>
        <translation>Fehlt auf der DOS-Maschine: %1</translation>
    </message>
    <message>
        <source>%1 line %2: %3</source>
        <translation>%1 Zeile %2: %3</translation>
    </message>
    <message>
        <source>These problems were found in the files of preset %1:</source>
        <translation>In den Dateien der Vorgabe %1 wurden diese Probleme gefunden:</translation>
    </message>
    <message>
        <source>These problems were found in the selected files:</source>
        <translation>In den gewählten Dateien wurden diese Probleme gefunden:</translation>
    </message>
</context>
<context>
    <name>FreedosMenu</name>
    <message>
        <source>Error!  %1 has a boot menu of its own.  Processing of this file has been skipped.</source>
        <translation>Fehler!  %1 hat ein eigenes Startmenü.  Diese Datei wurde übersprungen.</translation>
    </message>
</context>
<context>
    <name>HistoryCommand</name>
    <message>
        <source>List the Use history, newest first: the entry&apos;s id (restore takes it), its time, what it was (a Use of a preset and its two files, an undo, a redo or a restore) and the live files it puts back, tab-separated.</source>
        <translation>Den Verlauf der Verwendungen auflisten, das Neueste zuerst: die Kennung des Eintrags (restore nimmt sie), seine Zeit, was er war (ein Verwenden einer Vorgabe und ihre beiden Dateien, ein undo, ein redo oder ein restore) und die aktiven Startdateien, die er zurücklegt, durch Tabulatoren getrennt.</translation>
    </message>
    <message>
        <source>Print one JSON array of the entries.</source>
        <translation>Ein JSON-Array der Einträge ausgeben.</translation>
    </message>
</context>
<context>
    <name>HistoryFolder</name>
    <message>
        <source>leads outside the machine directory</source>
        <translation>führt aus dem Maschinenverzeichnis hinaus</translation>
    </message>
</context>
<context>
    <name>HostSystem</name>
    <message>
        <source>%1 runs this machine already (process %2): it is not started a second time. The new start-up files count at its next boot.</source>
        <translation>%1 führt diese Maschine bereits aus (Prozess %2): Sie wird nicht ein zweites Mal gestartet. Die neuen Startdateien gelten beim nächsten Start.</translation>
    </message>
    <message>
        <source>%1 is not found on PATH. Name its program with EmulatorProgram= under [Machine] in %2.</source>
        <translation>%1 wurde im PATH nicht gefunden. Geben Sie sein Programm mit EmulatorProgram= unter [Machine] in %2 an.</translation>
    </message>
    <message>
        <source>The emulator&apos;s file %1 (EmulatorConfig= in %2) does not exist.</source>
        <translation>Die Datei des Emulators %1 (EmulatorConfig= in %2) existiert nicht.</translation>
    </message>
    <message>
        <source>%1 cannot be started: %2</source>
        <translation>%1 kann nicht gestartet werden: %2</translation>
    </message>
    <message>
        <source>The machine cannot be started: %1</source>
        <translation>Die Maschine kann nicht gestartet werden: %1</translation>
    </message>
</context>
<context>
    <name>ImageCache</name>
    <message>
        <source>the disk image is missing</source>
        <translation>das Festplattenabbild fehlt</translation>
    </message>
</context>
<context>
    <name>ImageView</name>
    <message>
        <source>Install the packages qemu-system-common and fuse3 (on Debian or Ubuntu: sudo apt install qemu-system-common fuse3), then start Bootdeck again.</source>
        <translation>Installieren Sie die Pakete qemu-system-common und fuse3 (unter Debian oder Ubuntu: sudo apt install qemu-system-common fuse3), und starten Sie Bootdeck erneut.</translation>
    </message>
    <message>
        <source>Bootdeck reads this image through QEMU&apos;s qemu-storage-daemon, which is not installed. %1</source>
        <translation>Bootdeck liest dieses Abbild über qemu-storage-daemon von QEMU, das nicht installiert ist. %1</translation>
    </message>
    <message>
        <source>Bootdeck reads this image through a FUSE file, but this system has no %1 (load the module with sudo modprobe fuse; a container must be given the device).</source>
        <translation>Bootdeck liest dieses Abbild über eine FUSE-Datei, aber dieses System hat kein %1 (laden Sie das Modul mit sudo modprobe fuse; einem Container muss das Gerät gegeben werden).</translation>
    </message>
    <message>
        <source>Bootdeck reads this image through a FUSE file, but %1 cannot be opened: %2 (Debian makes it usable by every user, mode 0666: sudo chmod 0666 %1).</source>
        <translation>Bootdeck liest dieses Abbild über eine FUSE-Datei, aber %1 kann nicht geöffnet werden: %2 (Debian macht es für jeden Benutzer nutzbar, Modus 0666: sudo chmod 0666 %1).</translation>
    </message>
    <message>
        <source>Bootdeck reads this image through a FUSE file, which needs fusermount3; it is not installed. %1</source>
        <translation>Bootdeck liest dieses Abbild über eine FUSE-Datei, die fusermount3 braucht; es ist nicht installiert. %1</translation>
    </message>
    <message>
        <source>the image is an encrypted %1 image, which Bootdeck does not open; make a copy without encryption (qemu-img convert) and link that one instead</source>
        <translation>das Abbild ist ein verschlüsseltes %1-Abbild, das Bootdeck nicht öffnet; machen Sie eine unverschlüsselte Kopie (qemu-img convert), und verknüpfen Sie stattdessen diese</translation>
    </message>
    <message>
        <source>the image is a differencing VHD (a snapshot on top of a parent image), which QEMU reads without its parent; merge the snapshot into its parent in the emulator that made it, and link that image instead</source>
        <translation>das Abbild ist eine differenzierende VHD (ein Snapshot über einem Elternabbild), die QEMU ohne ihr Elternabbild liest; führen Sie den Snapshot im Emulator, der ihn erstellt hat, mit dem Elternabbild zusammen, und verknüpfen Sie stattdessen dieses Abbild</translation>
    </message>
    <message>
        <source>the folder for its raw view cannot be made: %1</source>
        <translation>der Ordner für seine Rohansicht kann nicht angelegt werden: %1</translation>
    </message>
    <message>
        <source>the lock of its raw view cannot be taken: %1</source>
        <translation>die Sperre seiner Rohansicht kann nicht gesetzt werden: %1</translation>
    </message>
    <message>
        <source>its backing file %1 cannot be opened (%2); put it back where the image names it, as qemu-img info shows</source>
        <translation>seine Basisdatei %1 kann nicht geöffnet werden (%2); legen Sie sie dorthin zurück, wo das Abbild sie angibt, wie qemu-img info zeigt</translation>
    </message>
    <message>
        <source>QEMU cannot open the %1 image: %2</source>
        <translation>QEMU kann das %1-Abbild nicht öffnen: %2</translation>
    </message>
    <message>
        <source>its raw view %1 cannot be made: %2</source>
        <translation>seine Rohansicht %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>%1 cannot start: %2</source>
        <translation>%1 kann nicht starten: %2</translation>
    </message>
    <message>
        <source>the view did not come up</source>
        <translation>die Ansicht ist nicht bereit geworden</translation>
    </message>
</context>
<context>
    <name>ImportCommand</name>
    <message>
        <source>Split the boot menu of the machine&apos;s live CONFIG into presets: one pair of files per menu choice (the CONFIG lines and the AUTOEXEC lines that choice runs), written into C:\CONFIGS under 8.3 names from the choice&apos;s block, never over a file that exists, and stored on the next free of presets 2 to 10 with the menu&apos;s text as description. A CONFIG without a menu becomes one pair. Understands the menus of MS-DOS 6 and PC DOS, Novell DOS and DR-DOS, and FreeDOS.</source>
        <translation>Das Startmenü der aktiven CONFIG der Maschine in Vorgaben aufteilen: ein Dateipaar je Menüpunkt (die CONFIG-Zeilen und die AUTOEXEC-Zeilen, die dieser Punkt ausführt), nach C:\CONFIGS geschrieben unter 8.3-Namen aus dem Block des Punkts, nie über eine vorhandene Datei, und auf der nächsten freien der Vorgaben 2 bis 10 abgelegt, mit dem Menütext als Beschreibung. Eine CONFIG ohne Menü wird ein Paar. Versteht die Menüs von MS-DOS 6 und PC DOS, Novell DOS und DR-DOS sowie FreeDOS.</translation>
    </message>
    <message>
        <source>Read this CONFIG-type file instead of the live one (with --autoexec), such as C:\OLD\CONFIG.SYS.</source>
        <translation>Diese Datei der Art CONFIG statt der aktiven lesen (mit --autoexec), etwa C:\OLD\CONFIG.SYS.</translation>
    </message>
    <message>
        <source>Read this AUTOEXEC-type file instead of the live one (with --config).</source>
        <translation>Diese Datei der Art AUTOEXEC statt der aktiven lesen (mit --config).</translation>
    </message>
    <message>
        <source>The folder for the files (default C:\CONFIGS).</source>
        <translation>Der Ordner für die Dateien (Vorgabewert C:\CONFIGS).</translation>
    </message>
    <message>
        <source>Only print what would be made; write nothing.</source>
        <translation>Nur ausgeben, was entstünde; nichts schreiben.</translation>
    </message>
    <message>
        <source>--config and --autoexec go together.</source>
        <translation>--config und --autoexec gehören zusammen.</translation>
    </message>
    <message>
        <source>--%1 &apos;%2&apos; is no full DOS path (such as C:\OLD\CONFIG.SYS).</source>
        <translation>--%1 &apos;%2&apos; ist kein vollständiger DOS-Pfad (etwa C:\OLD\CONFIG.SYS).</translation>
    </message>
    <message>
        <source>--into &apos;%1&apos; is no full DOS path to a folder short enough for a preset&apos;s files (such as C:\CONFIGS).</source>
        <translation>--into &apos;%1&apos; ist kein vollständiger DOS-Pfad zu einem Ordner, der kurz genug für die Dateien einer Vorgabe ist (etwa C:\CONFIGS).</translation>
    </message>
    <message>
        <source>neither %1 nor %2 holds a line: there is nothing to import.</source>
        <translation>weder %1 noch %2 enthält eine Zeile: es gibt nichts zu importieren.</translation>
    </message>
    <message>
        <source>Dry run: nothing is written or stored.</source>
        <translation>Probelauf: nichts wird geschrieben oder abgelegt.</translation>
    </message>
    <message>
        <source>Preset %1: </source>
        <translation>Vorgabe %1: </translation>
    </message>
    <message>
        <source>Not stored (no preset from 2 to 10 is free): </source>
        <translation>Nicht abgelegt (keine Vorgabe von 2 bis 10 ist frei): </translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>Open Bootdeck on the machine %1</source>
        <translation>Bootdeck auf der Maschine %1 öffnen</translation>
    </message>
</context>
<context>
    <name>LineDiff</name>
    <message>
        <source>The files are identical.</source>
        <translation>Die Dateien sind gleich.</translation>
    </message>
</context>
<context>
    <name>ListCommand</name>
    <message>
        <source>List the presets that name a file: number, label, the two files and the description, tab-separated; &quot;*&quot; marks those whose files are the live pair byte for byte. A preset that cannot be read is told on standard error, and the others are listed.</source>
        <translation>Die Vorgaben auflisten, die eine Datei nennen: Nummer, Bezeichnung, die beiden Dateien und die Beschreibung, durch Tabulatoren getrennt; &quot;*&quot; markiert die, deren Dateien Byte für Byte das aktive Paar sind. Eine Vorgabe, die sich nicht lesen lässt, wird auf der Standardfehlerausgabe gemeldet, und die übrigen werden aufgelistet.</translation>
    </message>
    <message>
        <source>Print one JSON array of objects with number, label, autoexec, config, description and live (true or false) instead.</source>
        <translation>Stattdessen ein JSON-Array von Objekten mit number, label, autoexec, config, description und live (true oder false) ausgeben.</translation>
    </message>
</context>
<context>
    <name>LiveChange</name>
    <message>
        <source>putting back %1</source>
        <translation>beim Zurücklegen von %1</translation>
    </message>
</context>
<context>
    <name>LivePair</name>
    <message>
        <source>The new Config runs %1 at startup; Use replaces %2.</source>
        <translation>Die neue Config führt beim Start %1 aus; Verwenden ersetzt %2.</translation>
    </message>
    <message>
        <source> or </source>
        <translation> oder </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
</context>
<context>
    <name>Machine</name>
    <message>
        <source>partition %1 of %2</source>
        <translation>Partition %1 von %2</translation>
    </message>
    <message>
        <source>%1: is %2, as %3 says; %4 %5</source>
        <translation>%1: ist %2, wie %3 angibt; %4 %5</translation>
    </message>
    <message>
        <source>gives that partition no letter</source>
        <translation>gibt dieser Partition keinen Buchstaben</translation>
    </message>
    <message>
        <source>calls that partition %1:</source>
        <translation>nennt diese Partition %1:</translation>
    </message>
    <message>
        <source>%1, which %2 calls %3:, has no letter here: %4 names another drive</source>
        <translation>%1, die %2 %3: nennt, hat hier keinen Buchstaben: %4 nennt ein anderes Laufwerk</translation>
    </message>
</context>
<context>
    <name>MachineConfig</name>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, Zeile %2: %3</translation>
    </message>
    <message>
        <source>%1: cannot be read (%2)</source>
        <translation>%1: kann nicht gelesen werden (%2)</translation>
    </message>
    <message>
        <source>a section name lacks its &quot;]&quot;</source>
        <translation>einem Abschnittsnamen fehlt sein &quot;]&quot;</translation>
    </message>
    <message>
        <source>unknown section %1 (only [Machine])</source>
        <translation>unbekannter Abschnitt %1 (nur [Machine])</translation>
    </message>
    <message>
        <source>not Key=Value: %1</source>
        <translation>nicht Schlüssel=Wert: %1</translation>
    </message>
    <message>
        <source>%1 comes before [Machine]</source>
        <translation>%1 steht vor [Machine]</translation>
    </message>
    <message>
        <source>DosVersion is not a DOS version such as 6.22: %1</source>
        <translation>DosVersion ist keine DOS-Version wie 6.22: %1</translation>
    </message>
    <message>
        <source>Os is MSDOS, NWDOS, FREEDOS, DRDOS, PCDOS or WIN9X, not %1</source>
        <translation>Os ist MSDOS, NWDOS, FREEDOS, DRDOS, PCDOS oder WIN9X, nicht %1</translation>
    </message>
    <message>
        <source>Emulator is dosbox, dosbox-x, dosbox-staging, 86box, pcem or qemu, not %1</source>
        <translation>Emulator ist dosbox, dosbox-x, dosbox-staging, 86box, pcem oder qemu, nicht %1</translation>
    </message>
    <message>
        <source>unknown key %1 (Name, Restart, DosVersion, Os, AllowLinksTo, Emulator, EmulatorConfig or EmulatorProgram)</source>
        <translation>unbekannter Schlüssel %1 (Name, Restart, DosVersion, Os, AllowLinksTo, Emulator, EmulatorConfig oder EmulatorProgram)</translation>
    </message>
    <message>
        <source>DosVersion of a WIN9X machine is 7.0 or 7.1, not %1</source>
        <translation>DosVersion einer WIN9X-Maschine ist 7.0 oder 7.1, nicht %1</translation>
    </message>
</context>
<context>
    <name>MachineMaker</name>
    <message>
        <source>a machine named &apos;%1&apos; exists already (bootdeck machines lists them)</source>
        <translation>eine Maschine namens &apos;%1&apos; gibt es schon (bootdeck machines listet sie auf)</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 ist nicht vorhanden</translation>
    </message>
    <message>
        <source>drive C was not found</source>
        <translation>Laufwerk C wurde nicht gefunden</translation>
    </message>
    <message>
        <source> (not ready)</source>
        <translation> (nicht bereit)</translation>
    </message>
    <message>
        <source>preset 1 is stored already: no backup preset made</source>
        <translation>Vorgabe 1 ist schon belegt: keine Sicherungsvorgabe angelegt</translation>
    </message>
    <message>
        <source>preset 1: %1 (the live pair, copied to %2 and %3)</source>
        <translation>Vorgabe 1: %1 (das aktive Paar, kopiert nach %2 und %3)</translation>
    </message>
    <message>
        <source>no backup preset: drive C lacks a start-up file or cannot be written (the window&apos;s first start tries again)</source>
        <translation>keine Sicherungsvorgabe: auf Laufwerk C fehlt eine Startdatei, oder es lässt sich nicht beschreiben (der erste Start des Fensters versucht es erneut)</translation>
    </message>
    <message>
        <source>no restart command: give one with --restart</source>
        <translation>kein Neustartbefehl: mit --restart einen angeben</translation>
    </message>
    <message>
        <source>%1 on PATH: nothing restarts until it is there, or give the program with --emulator</source>
        <translation>%1 im PATH: nichts startet neu, bis es dort ist, oder das Programm mit --emulator angeben</translation>
    </message>
    <message>
        <source> or </source>
        <translation> oder </translation>
    </message>
    <message>
        <source>restart: %1</source>
        <translation>Neustart: %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no machine name: 1 to 32 letters, digits, &quot;-&quot;, &quot;_&quot; or &quot;.&quot;, not beginning with &quot;.&quot;</source>
        <translation>&apos;%1&apos; ist kein Maschinenname: 1 bis 32 Buchstaben, Ziffern, &quot;-&quot;, &quot;_&quot; oder &quot;.&quot;, nicht mit &quot;.&quot; am Anfang</translation>
    </message>
    <message>
        <source>bootdeck.conf cannot hold a value of several lines</source>
        <translation>bootdeck.conf kann keinen Wert aus mehreren Zeilen aufnehmen</translation>
    </message>
    <message>
        <source>%1 is a machine directory: set its restart, DOS and emulator in its own bootdeck.conf</source>
        <translation>%1 ist ein Maschinenverzeichnis: Neustart, DOS und Emulator in seiner eigenen bootdeck.conf einstellen</translation>
    </message>
    <message>
        <source>machine directory: %1 (registered in place, its history kept)</source>
        <translation>Maschinenverzeichnis: %1 (an Ort und Stelle registriert, sein Verlauf bleibt)</translation>
    </message>
    <message>
        <source>%1 machine: %2</source>
        <translation>%1-Maschine: %2</translation>
    </message>
    <message>
        <source>%1 is the emulator&apos;s own configuration, which it reads without -conf: a change to it changes every game</source>
        <translation>%1 ist die eigene Konfiguration des Emulators, die er ohne -conf liest: eine Änderung daran ändert jedes Spiel</translation>
    </message>
    <message>
        <source>its [autoexec] boots DOS from the image: drive C is that image</source>
        <translation>sein [autoexec] startet DOS aus dem Abbild: Laufwerk C ist dieses Abbild</translation>
    </message>
    <message>
        <source>%1 is neither a folder nor a file</source>
        <translation>%1 ist weder ein Ordner noch eine Datei</translation>
    </message>
    <message>
        <source>no hard disk for drive C</source>
        <translation>keine Festplatte für Laufwerk C</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>der Ordner %1 lässt sich nicht anlegen</translation>
    </message>
    <message>
        <source>cannot link %1: %2</source>
        <translation>%1 lässt sich nicht verknüpfen: %2</translation>
    </message>
    <message>
        <source>cannot make a folder in %1: %2</source>
        <translation>in %1 lässt sich kein Ordner anlegen: %2</translation>
    </message>
    <message>
        <source>cannot write the new machine: %1</source>
        <translation>die neue Maschine lässt sich nicht schreiben: %1</translation>
    </message>
    <message>
        <source>cannot rename the new machine into %1: %2</source>
        <translation>die neue Maschine lässt sich nicht in %1 umbenennen: %2</translation>
    </message>
    <message>
        <source>%1 has no drive C (dosdevices/c:) yet: no backup preset</source>
        <translation>%1 hat noch kein Laufwerk C (dosdevices/c:): keine Sicherungsvorgabe</translation>
    </message>
    <message>
        <source>no backup preset: drive C is not ready</source>
        <translation>keine Sicherungsvorgabe: Laufwerk C ist nicht bereit</translation>
    </message>
    <message>
        <source>launcher: %1</source>
        <translation>Starter: %1</translation>
    </message>
    <message>
        <source>the launcher cannot be written: %1</source>
        <translation>der Starter lässt sich nicht schreiben: %1</translation>
    </message>
</context>
<context>
    <name>MachineRegistry</name>
    <message>
        <source>&apos;%1&apos; is a registered machine; for the directory of that name, give --machine ./%1</source>
        <translation>&apos;%1&apos; ist eine registrierte Maschine; für das Verzeichnis dieses Namens --machine ./%1 angeben</translation>
    </message>
    <message>
        <source>no machine named &apos;%1&apos; (bootdeck machines lists them)</source>
        <translation>keine Maschine namens &apos;%1&apos; (bootdeck machines listet sie auf)</translation>
    </message>
</context>
<context>
    <name>MachineRemoval</name>
    <message>
        <source>no machine named &apos;%1&apos; (bootdeck machines lists them)</source>
        <translation>keine Maschine namens &apos;%1&apos; (bootdeck machines listet sie auf)</translation>
    </message>
    <message>
        <source>%1 was not made by bootdeck machines add: it is left as it is; move it out of the machines folder yourself</source>
        <translation>%1 wurde nicht von bootdeck machines add angelegt: es bleibt, wie es ist; verschieben Sie es selbst aus dem Maschinenordner</translation>
    </message>
    <message>
        <source>cannot remove the link %1: %2</source>
        <translation>die Verknüpfung %1 lässt sich nicht entfernen: %2</translation>
    </message>
    <message>
        <source>%1 is in use (%2): nothing more removed</source>
        <translation>%1 ist in Gebrauch (%2): nichts weiter entfernt</translation>
    </message>
    <message>
        <source>some of Bootdeck&apos;s files in %1 cannot be removed</source>
        <translation>einige der Dateien von Bootdeck in %1 lassen sich nicht entfernen</translation>
    </message>
</context>
<context>
    <name>MachinesCommand</name>
    <message>
        <source>The registered machines (opened with --machine NAME). &quot;machines&quot; or &quot;machines list&quot; lists them, one a line: name, drive C (the folder or image it leads to, or &quot;not ready&quot;), the DOS, the emulator and whether a restart command is set, tab-separated. &quot;machines add NAME FROM&quot; makes one from FROM: an existing machine directory (linked in place), an 86Box machine&apos;s folder or 86box.cfg, a PCem .cfg, a DOSBox configuration file, or a disk image or folder that is drive C; it writes the machine&apos;s bootdeck.conf and drive links, makes its backup preset and its launcher, says what it found and ends with 1 when it found no drive C. &quot;machines remove NAME&quot; asks, then removes the registration, the launcher and, in a directory that add made, Bootdeck&apos;s own files; drives, images and the emulator&apos;s files are never touched.</source>
        <translation>Die registrierten Maschinen (geöffnet mit --machine NAME). &quot;machines&quot; oder &quot;machines list&quot; listet sie auf, eine je Zeile: Name, Laufwerk C (der Ordner oder das Abbild, auf das es führt, oder &quot;not ready&quot;), das DOS, der Emulator und ob ein Neustartbefehl gesetzt ist, durch Tabulatoren getrennt. &quot;machines add NAME FROM&quot; legt eine aus FROM an: einem vorhandenen Maschinenverzeichnis (an Ort und Stelle verknüpft), dem Ordner oder der 86box.cfg einer 86Box-Maschine, einer .cfg von PCem, einer Konfigurationsdatei von DOSBox oder einem Datenträgerabbild oder Ordner, das bzw. der Laufwerk C ist; es schreibt die bootdeck.conf und die Laufwerksverknüpfungen der Maschine, legt ihre Sicherungsvorgabe und ihren Starter an, sagt, was es gefunden hat, und endet mit 1, wenn es kein Laufwerk C gefunden hat. &quot;machines remove NAME&quot; fragt und entfernt dann die Registrierung, den Starter und, in einem Verzeichnis, das add angelegt hat, die eigenen Dateien von Bootdeck; Laufwerke, Abbilder und die Dateien des Emulators werden nie angerührt.</translation>
    </message>
    <message>
        <source>list: print one JSON array of objects with name, directory, drive_c, dos, emulator and restart instead.</source>
        <translation>list: stattdessen ein JSON-Array von Objekten mit name, directory, drive_c, dos, emulator und restart ausgeben.</translation>
    </message>
    <message>
        <source>add: the restart command (Restart=), over what the emulator&apos;s file gives.</source>
        <translation>add: der Neustartbefehl (Restart=), vor dem, was die Datei des Emulators angibt.</translation>
    </message>
    <message>
        <source>add: the DOS version, such as 6.22 (DosVersion=).</source>
        <translation>add: die DOS-Version, etwa 6.22 (DosVersion=).</translation>
    </message>
    <message>
        <source>add: the DOS kind, MSDOS, NWDOS, FREEDOS, DRDOS, PCDOS or WIN9X (Os=).</source>
        <translation>add: die DOS-Art, MSDOS, NWDOS, FREEDOS, DRDOS, PCDOS oder WIN9X (Os=).</translation>
    </message>
    <message>
        <source>add: the emulator&apos;s program, when it is not found on PATH (EmulatorProgram=).</source>
        <translation>add: das Programm des Emulators, wenn es nicht im PATH zu finden ist (EmulatorProgram=).</translation>
    </message>
    <message>
        <source>add: write no launcher.</source>
        <translation>add: keinen Starter schreiben.</translation>
    </message>
    <message>
        <source>remove: answer Yes to the question.</source>
        <translation>remove: die Frage mit Ja beantworten.</translation>
    </message>
    <message>
        <source>list (when left out), add or remove.</source>
        <translation>list (wenn weggelassen), add oder remove.</translation>
    </message>
    <message>
        <source>The machine&apos;s name: 1 to 32 letters, digits, &quot;-&quot;, &quot;_&quot; or &quot;.&quot;, not beginning with &quot;.&quot;.</source>
        <translation>Der Name der Maschine: 1 bis 32 Buchstaben, Ziffern, &quot;-&quot;, &quot;_&quot; oder &quot;.&quot;, nicht mit &quot;.&quot; am Anfang.</translation>
    </message>
    <message>
        <source>add: what the machine is made from.</source>
        <translation>add: woraus die Maschine angelegt wird.</translation>
    </message>
    <message>
        <source>Unknown action &apos;%1&apos; (list, add or remove).</source>
        <translation>Unbekannte Aktion &apos;%1&apos; (list, add oder remove).</translation>
    </message>
    <message>
        <source>--%1 is no option of machines %2.</source>
        <translation>--%1 ist keine Option von machines %2.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Missing argument %1.</source>
        <translation>Argument %1 fehlt.</translation>
    </message>
    <message>
        <source>--dos takes a DOS version such as 6.22, not &apos;%1&apos;.</source>
        <translation>--dos nimmt eine DOS-Version wie 6.22, nicht &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--os takes MSDOS, NWDOS, FREEDOS, DRDOS, PCDOS or WIN9X, not &apos;%1&apos;.</source>
        <translation>--os nimmt MSDOS, NWDOS, FREEDOS, DRDOS, PCDOS oder WIN9X, nicht &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--restart needs a command.</source>
        <translation>--restart braucht einen Befehl.</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>Warnung: %1</translation>
    </message>
    <message>
        <source>not found: %1</source>
        <translation>nicht gefunden: %1</translation>
    </message>
    <message>
        <source>made the machine %1: bootdeck --machine %1</source>
        <translation>Maschine %1 angelegt: bootdeck --machine %1</translation>
    </message>
    <message>
        <source>%1; nothing was made.</source>
        <translation>%1; nichts wurde angelegt.</translation>
    </message>
    <message>
        <source>no machine named &apos;%1&apos; (bootdeck machines lists them)</source>
        <translation>keine Maschine namens &apos;%1&apos; (bootdeck machines listet sie auf)</translation>
    </message>
    <message>
        <source>Remove the machine %1? Its registration (the link to %2) and its launcher go; the machine directory stays.</source>
        <translation>Die Maschine %1 entfernen? Ihre Registrierung (die Verknüpfung auf %2) und ihr Starter werden entfernt; das Maschinenverzeichnis bleibt.</translation>
    </message>
    <message>
        <source>Remove the machine %1? Its launcher and Bootdeck&apos;s own files in %2 go; drives, images and the emulator&apos;s files stay.</source>
        <translation>Die Maschine %1 entfernen? Ihr Starter und die eigenen Dateien von Bootdeck in %2 werden entfernt; Laufwerke, Abbilder und die Dateien des Emulators bleiben.</translation>
    </message>
    <message>
        <source>removed %1</source>
        <translation>entfernt: %1</translation>
    </message>
    <message>
        <source>kept %1</source>
        <translation>behalten: %1</translation>
    </message>
    <message>
        <source>%1 stays listed while %2 holds what is not Bootdeck&apos;s (kept above): move it elsewhere or delete it yourself</source>
        <translation>%1 bleibt aufgelistet, solange %2 enthält, was nicht Bootdeck gehört (oben behalten): verschieben oder löschen Sie es selbst</translation>
    </message>
</context>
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
    <name>MenuCommand</name>
    <message>
        <source>Build the DOS multi-configuration menu from presets 1 to 10 into the DefaultPath folder and assign it to preset 11, as Setup&apos;s DOS MultiConfig button does; its default is the stored Preset.</source>
        <translation>Das DOS-Menü mit mehreren Konfigurationen aus den Vorgaben 1 bis 10 im Ordner DefaultPath erstellen und der Vorgabe 11 zuweisen, wie es die Schaltfläche DOS-MultiConfig im Setup tut; seine Vorauswahl ist der gespeicherte Wert Preset.</translation>
    </message>
    <message>
        <source>DOS %1 has no multi-configuration menu (DOS 6 or later has).</source>
        <translation>DOS %1 hat kein Menü mit mehreren Konfigurationen (erst DOS 6 und neuer).</translation>
    </message>
</context>
<context>
    <name>MsdosSys</name>
    <message>
        <source>%1 has the system attribute, which a write would take away: only a user with the privilege CAP_LINUX_IMMUTABLE can give it back on this FAT disk. Nothing has been changed.</source>
        <translation>%1 hat das Systemattribut, das ein Schreiben entfernen würde: nur ein Benutzer mit dem Recht CAP_LINUX_IMMUTABLE kann es auf diesem FAT-Datenträger zurückgeben. Es wurde nichts geändert.</translation>
    </message>
</context>
<context>
    <name>MtoolsRunner</name>
    <message>
        <source>Bootdeck cannot read the drives that are disk images: they need the program mtools, which is not installed. Install the package mtools (on Debian or Ubuntu: sudo apt install mtools), then start Bootdeck again. Until then these drives are not ready.</source>
        <translation>Bootdeck kann die Laufwerke, die Festplattenabbilder sind, nicht lesen: Sie brauchen das Programm mtools, das nicht installiert ist. Installieren Sie das Paket mtools (unter Debian oder Ubuntu: sudo apt install mtools), und starten Sie Bootdeck erneut. Bis dahin sind diese Laufwerke nicht bereit.</translation>
    </message>
    <message>
        <source>Bootdeck could not start %1 (mtools), which reads the drives that are disk images: %2. Until it can, these drives are not ready.</source>
        <translation>Bootdeck konnte %1 (mtools) nicht starten, das die Laufwerke liest, die Festplattenabbilder sind: %2. Bis dahin sind diese Laufwerke nicht bereit.</translation>
    </message>
</context>
<context>
    <name>MultiConfigCommand</name>
    <message>
        <source>Unknown Operating System: %1</source>
        <translation>Unbekanntes Betriebssystem: %1</translation>
    </message>
    <message>
        <source>An MSDOS Multi-Configuration has been built%1and assigned to the &apos;DOS MultiConfig&apos; Preset%1Button.</source>
        <translation>Ein MSDOS-Startmenü für mehrere Konfigurationen wurde erstellt%1und dem Vorgabeknopf%1&apos;DOS-MultiConfig&apos; zugewiesen.</translation>
    </message>
    <message>
        <source>An NWDOS Multi-Configuration has been built%1and assigned to the &apos;DOS MultiConfig&apos; Preset%1Button.</source>
        <translation>Ein NWDOS-Startmenü für mehrere Konfigurationen wurde erstellt%1und dem Vorgabeknopf%1&apos;DOS-MultiConfig&apos; zugewiesen.</translation>
    </message>
    <message>
        <source>A FreeDOS Multi-Configuration has been built%1and assigned to the &apos;DOS MultiConfig&apos; Preset%1Button.</source>
        <translation>Ein FreeDOS-Startmenü für mehrere Konfigurationen wurde erstellt%1und dem Vorgabeknopf%1&apos;DOS-MultiConfig&apos; zugewiesen.</translation>
    </message>
    <message>
        <source>A DRDOS Multi-Configuration has been built%1and assigned to the &apos;DOS MultiConfig&apos; Preset%1Button.</source>
        <translation>Ein DRDOS-Startmenü für mehrere Konfigurationen wurde erstellt%1und dem Vorgabeknopf%1&apos;DOS-MultiConfig&apos; zugewiesen.</translation>
    </message>
    <message>
        <source>A PCDOS Multi-Configuration has been built%1and assigned to the &apos;DOS MultiConfig&apos; Preset%1Button.</source>
        <translation>Ein PCDOS-Startmenü für mehrere Konfigurationen wurde erstellt%1und dem Vorgabeknopf%1&apos;DOS-MultiConfig&apos; zugewiesen.</translation>
    </message>
    <message>
        <source>A WIN9X Multi-Configuration has been built%1and assigned to the &apos;DOS MultiConfig&apos; Preset%1Button.</source>
        <translation>Ein WIN9X-Startmenü für mehrere Konfigurationen wurde erstellt%1und dem Vorgabeknopf%1&apos;DOS-MultiConfig&apos; zugewiesen.</translation>
    </message>
    <message>
        <source>A %1 Multi-Configuration has been built%2and assigned to the &apos;DOS MultiConfig&apos; Preset%2Button.</source>
        <translation>Ein %1-Startmenü für mehrere Konfigurationen wurde erstellt%2und dem Vorgabeknopf%2&apos;DOS-MultiConfig&apos; zugewiesen.</translation>
    </message>
</context>
<context>
    <name>OncePutBack</name>
    <message>
        <source>The start-up files have changed since use --once made them live: they are left as they are, nothing is put back.</source>
        <translation>Die Startdateien haben sich geändert, seit use --once sie aktiv gemacht hat: sie bleiben, wie sie sind, nichts wird zurückgelegt.</translation>
    </message>
    <message>
        <source>A use --once ended while its emulator still runs: the start-up files it made live are put back at the first start after the emulator has ended.</source>
        <translation>Ein use --once endete, während sein Emulator noch läuft: die Startdateien, die es aktiv gemacht hat, werden beim ersten Start nach dem Ende des Emulators zurückgelegt.</translation>
    </message>
    <message>
        <source>A use --once ended before it could put back the start-up files that were live before it: they are put back now.</source>
        <translation>Ein use --once endete, bevor es die Startdateien zurücklegen konnte, die vorher aktiv waren: sie werden jetzt zurückgelegt.</translation>
    </message>
</context>
<context>
    <name>PairReview</name>
    <message>
        <source>No file is missing on the DOS machine.</source>
        <translation>Auf der DOS-Maschine fehlt keine Datei.</translation>
    </message>
    <message>
        <source>reading %1</source>
        <translation>beim Lesen von %1</translation>
    </message>
    <message>
        <source>The files differ only in their line ends.</source>
        <translation>Die Dateien unterscheiden sich nur in ihren Zeilenenden.</translation>
    </message>
</context>
<context>
    <name>PartitionTable</name>
    <message>
        <source>the extended boot record at sector %1 %2; the logical drives from there on are not read</source>
        <translation>der erweiterte Startsatz bei Sektor %1 %2; die logischen Laufwerke ab dort werden nicht gelesen</translation>
    </message>
    <message>
        <source>lies outside the extended partition</source>
        <translation>liegt außerhalb der erweiterten Partition</translation>
    </message>
    <message>
        <source>lies past the end of the image</source>
        <translation>liegt hinter dem Ende des Abbilds</translation>
    </message>
    <message>
        <source>is linked to twice, in a loop</source>
        <translation>wird zweimal verknüpft, in einer Schleife</translation>
    </message>
    <message>
        <source>comes after more logical drives than DOS has letters for</source>
        <translation>folgt auf mehr logische Laufwerke, als DOS Buchstaben hat</translation>
    </message>
    <message>
        <source>is damaged</source>
        <translation>ist beschädigt</translation>
    </message>
</context>
<context>
    <name>PcemFile</name>
    <message>
        <source>no hard disk in hdc_fn to hdi_fn</source>
        <translation>keine Festplatte in hdc_fn bis hdi_fn</translation>
    </message>
</context>
<context>
    <name>PresetAssignment</name>
    <message>
        <source>Sorry, you can&apos;t assign your current %1 to a preset.  Use  SAVE AS  first, and then assign the file you create.</source>
        <translation>Ihre aktuelle %1 kann leider keiner Vorgabe zugewiesen werden.  Verwenden Sie zuerst  SICHERN ALS  und weisen Sie dann die neue Datei zu.</translation>
    </message>
    <message>
        <source>Sorry, a file of type %1 is not a valid file type to use in a boot configuration.</source>
        <translation>Eine Datei vom Typ %1 ist leider kein gültiger Dateityp für eine Startkonfiguration.</translation>
    </message>
</context>
<context>
    <name>PresetFiles</name>
    <message>
        <source>Error!  Cannot access path for output file.</source>
        <translation>Fehler!  Kein Zugriff auf den Pfad der Ausgabedatei.</translation>
    </message>
    <message>
        <source>Error!  Invalid path for output file.  Select path from the Drive / Path box.</source>
        <translation>Fehler!  Ungültiger Pfad für die Ausgabedatei.  Wählen Sie den Pfad im Feld Laufwerk / Pfad.</translation>
    </message>
    <message>
        <source>Error!  Unable to locate file %1.  Processing of this file has been skipped.</source>
        <translation>Fehler!  Die Datei %1 wurde nicht gefunden.  Diese Datei wurde übersprungen.</translation>
    </message>
</context>
<context>
    <name>PresetNumberArgument</name>
    <message>
        <source>&apos;%1&apos; is no preset number (1 to 11).</source>
        <translation>&apos;%1&apos; ist keine Vorgabennummer (1 bis 11).</translation>
    </message>
</context>
<context>
    <name>ProfileMessages</name>
    <message>
        <source>Could not get : %1</source>
        <translation>Konnte nicht lesen : %1</translation>
    </message>
    <message>
        <source>Could not write : %1</source>
        <translation>Konnte nicht schreiben : %1</translation>
    </message>
    <message>
        <source>Could not get profile: %1</source>
        <translation>Konnte Profil nicht lesen: %1</translation>
    </message>
    <message>
        <source>Could not get profile string: %1</source>
        <translation>Konnte Profilzeichenfolge nicht lesen: %1</translation>
    </message>
    <message>
        <source>Could not write profile string: %1</source>
        <translation>Konnte Profilzeichenfolge nicht schreiben: %1</translation>
    </message>
    <message>
        <source>Application name not specified in %1</source>
        <translation>Anwendungsname nicht angegeben in %1</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>FEHLER</translation>
    </message>
</context>
<context>
    <name>RequireDrives</name>
    <message>
        <source>%1 is no folder</source>
        <translation>%1 ist kein Ordner</translation>
    </message>
    <message>
        <source>%1 links to %2, which cannot be reached</source>
        <translation>%1 verweist auf %2, das nicht erreichbar ist</translation>
    </message>
    <message>
        <source>%1 links to %2, which does not exist</source>
        <translation>%1 verweist auf %2, das nicht vorhanden ist</translation>
    </message>
    <message>
        <source>%1 is no machine directory: it has no dosdevices folder.</source>
        <translation>%1 ist kein Maschinenverzeichnis: es hat keinen Ordner dosdevices.</translation>
    </message>
    <message>
        <source>drive C is not ready (%1: %2)</source>
        <translation>Laufwerk C ist nicht bereit (%1: %2)</translation>
    </message>
</context>
<context>
    <name>Restart</name>
    <message>
        <source>No restart command is set for this machine. Add Restart= under [Machine] in %1 (see the README).</source>
        <translation>Für diese Maschine ist kein Neustartbefehl gesetzt. Fügen Sie Restart= unter [Machine] in %1 hinzu (siehe README).</translation>
    </message>
</context>
<context>
    <name>RunCommand</name>
    <message>
        <source>cannot write the standard output: %1</source>
        <translation>die Standardausgabe lässt sich nicht schreiben: %1</translation>
    </message>
</context>
<context>
    <name>SetCommand</name>
    <message>
        <source>Store a pair of files on preset N (1 to 10), as the window&apos;s Set does: the same check of the files (not the live AUTOEXEC.BAT or CONFIG.SYS, no .COM or .EXE), the same keys. The paths are DOS paths on the machine&apos;s drives, such as C:\CONFIGS\NET.BAT. On a DOSBox machine (Emulator=dosbox, dosbox-x or dosbox-staging in bootdeck.conf) --config may be left out; the preset then names no Config.</source>
        <translation>Ein Dateipaar auf Vorgabe N (1 bis 10) ablegen, wie es Set im Fenster tut: dieselbe Prüfung der Dateien (nicht die aktive AUTOEXEC.BAT oder CONFIG.SYS, keine .COM oder .EXE), dieselben Schlüssel. Die Pfade sind DOS-Pfade auf den Laufwerken der Maschine, etwa C:\CONFIGS\NET.BAT. Auf einer DOSBox-Maschine (Emulator=dosbox, dosbox-x oder dosbox-staging in bootdeck.conf) darf --config fehlen; die Vorgabe nennt dann keine Config.</translation>
    </message>
    <message>
        <source>The AUTOEXEC-type file (required).</source>
        <translation>Die Datei der Art AUTOEXEC (erforderlich).</translation>
    </message>
    <message>
        <source>The CONFIG-type file (required, but for a DOSBox machine).</source>
        <translation>Die Datei der Art CONFIG (erforderlich, außer bei einer DOSBox-Maschine).</translation>
    </message>
    <message>
        <source>The button&apos;s label, up to 20 characters; a &quot;&amp;&quot; marks its Alt key. Default: &quot;Preset &amp;N&quot;.</source>
        <translation>Die Bezeichnung der Schaltfläche, bis zu 20 Zeichen; ein &quot;&amp;&quot; markiert ihre Alt-Taste. Vorgabewert: &quot;Preset &amp;N&quot;.</translation>
    </message>
    <message>
        <source>The description, up to 43 characters (the DOS boot menus show the first 30). Default: none.</source>
        <translation>Die Beschreibung, bis zu 43 Zeichen (die DOS-Startmenüs zeigen die ersten 30). Vorgabewert: keine.</translation>
    </message>
    <message>
        <source>On a Windows 9x machine: whether a Use of the preset starts Windows (on) or stops at the DOS prompt (off), as BootGUI= of C:\MSDOS.SYS. Given alone, it changes only this of the preset.</source>
        <translation>Auf einer Maschine mit Windows 9x: ob ein Verwenden der Vorgabe Windows startet (on) oder an der DOS-Eingabeaufforderung hält (off), wie BootGUI= in C:\MSDOS.SYS. Allein angegeben, ändert es nur dies an der Vorgabe.</translation>
    </message>
    <message>
        <source>The preset number, 1 to 10.</source>
        <translation>Die Nummer der Vorgabe, 1 bis 10.</translation>
    </message>
    <message>
        <source>preset 11 holds the DOS MultiConfig menu, which &apos;bootdeck menu&apos; builds.</source>
        <translation>Vorgabe 11 enthält das DOS-MultiConfig-Menü, das &apos;bootdeck menu&apos; erstellt.</translation>
    </message>
    <message>
        <source>--boot-gui takes on or off, not &apos;%1&apos;.</source>
        <translation>--boot-gui nimmt on oder off, nicht &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--autoexec is required.</source>
        <translation>--autoexec ist erforderlich.</translation>
    </message>
    <message>
        <source>--config is required (only a DOSBox machine may leave it out).</source>
        <translation>--config ist erforderlich (nur eine DOSBox-Maschine darf es weglassen).</translation>
    </message>
    <message>
        <source>--label is empty (leave it out for the preset&apos;s own).</source>
        <translation>--label ist leer (für die eigene der Vorgabe weglassen).</translation>
    </message>
    <message>
        <source>--%1 is longer than %2 characters.</source>
        <translation>--%1 ist länger als %2 Zeichen.</translation>
    </message>
    <message>
        <source>--%1 holds a control character (a line break?).</source>
        <translation>--%1 enthält ein Steuerzeichen (einen Zeilenumbruch?).</translation>
    </message>
    <message>
        <source>--%1 holds &apos;%2&apos;, which the settings file cannot keep.</source>
        <translation>--%1 enthält &apos;%2&apos;, das die Einstellungsdatei nicht aufnehmen kann.</translation>
    </message>
    <message>
        <source>--%1 &apos;%2&apos; is no full DOS path (such as C:\CONFIGS\NET.BAT).</source>
        <translation>--%1 &apos;%2&apos; ist kein vollständiger DOS-Pfad (etwa C:\CONFIGS\NET.BAT).</translation>
    </message>
    <message>
        <source>--%1 %2 is longer than %3 characters, the most a preset keeps.</source>
        <translation>--%1 %2 ist länger als %3 Zeichen, das Meiste, was eine Vorgabe aufnimmt.</translation>
    </message>
    <message>
        <source>The file %1 could not be located.</source>
        <translation>Die Datei %1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Free preset N, as the window&apos;s Clear does: its label becomes the default one, it names no files and its description leaves the lists. The files themselves stay.</source>
        <translation>Vorgabe N freigeben, wie es Leeren im Fenster tut: ihre Bezeichnung wird die vorgegebene, sie nennt keine Dateien, und ihre Beschreibung verschwindet aus den Listen. Die Dateien selbst bleiben.</translation>
    </message>
    <message>
        <source>The preset number, 1 to 11.</source>
        <translation>Die Nummer der Vorgabe, 1 bis 11.</translation>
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
    <name>SoundCheck</name>
    <message>
        <source>BLASTER says port %1, the emulator&apos;s Sound Blaster is at %2</source>
        <translation>BLASTER nennt Port %1, der Sound Blaster des Emulators liegt auf %2</translation>
    </message>
    <message>
        <source>BLASTER says IRQ %1, the emulator&apos;s Sound Blaster uses IRQ %2</source>
        <translation>BLASTER nennt IRQ %1, der Sound Blaster des Emulators nutzt IRQ %2</translation>
    </message>
    <message>
        <source>BLASTER says DMA %1, the emulator&apos;s Sound Blaster uses DMA %2</source>
        <translation>BLASTER nennt DMA %1, der Sound Blaster des Emulators nutzt DMA %2</translation>
    </message>
    <message>
        <source>BLASTER gives a high DMA, which only a Sound Blaster 16 has</source>
        <translation>BLASTER gibt einen hohen DMA an, den nur ein Sound Blaster 16 hat</translation>
    </message>
    <message>
        <source>BLASTER says high DMA %1, the emulator&apos;s Sound Blaster uses %2</source>
        <translation>BLASTER nennt hohen DMA %1, der Sound Blaster des Emulators nutzt %2</translation>
    </message>
    <message>
        <source>BLASTER says type %1, which the emulator&apos;s %2 cannot be</source>
        <translation>BLASTER nennt Typ %1, der der %2 des Emulators nicht sein kann</translation>
    </message>
    <message>
        <source>BLASTER says type T%1, the emulator&apos;s Sound Blaster is type T%2</source>
        <translation>BLASTER nennt Typ T%1, der Sound Blaster des Emulators ist Typ T%2</translation>
    </message>
    <message>
        <source>The emulator has a Sound Blaster but no SET BLASTER= line tells DOS programs where it is.</source>
        <translation>Der Emulator hat einen Sound Blaster, aber keine Zeile SET BLASTER= sagt DOS-Programmen, wo er liegt.</translation>
    </message>
    <message>
        <source>ULTRASND describes a Gravis Ultrasound, but the emulator has none</source>
        <translation>ULTRASND beschreibt eine Gravis Ultrasound, aber der Emulator hat keine</translation>
    </message>
    <message>
        <source>ULTRASND says port %1, the emulator&apos;s Gravis Ultrasound is at %2</source>
        <translation>ULTRASND nennt Port %1, die Gravis Ultrasound des Emulators liegt auf %2</translation>
    </message>
    <message>
        <source>ULTRASND says DMA %1, the emulator&apos;s Gravis Ultrasound uses DMA %2</source>
        <translation>ULTRASND nennt DMA %1, die Gravis Ultrasound des Emulators nutzt DMA %2</translation>
    </message>
    <message>
        <source>ULTRASND says IRQ %1, the emulator&apos;s Gravis Ultrasound uses IRQ %2</source>
        <translation>ULTRASND nennt IRQ %1, die Gravis Ultrasound des Emulators nutzt IRQ %2</translation>
    </message>
    <message>
        <source>The emulator has a Gravis Ultrasound but no SET ULTRASND= line tells DOS programs where it is.</source>
        <translation>Der Emulator hat eine Gravis Ultrasound, aber keine Zeile SET ULTRASND= sagt DOS-Programmen, wo sie liegt.</translation>
    </message>
    <message>
        <source>ULTRADIR names %1, a folder that is not on the DOS machine</source>
        <translation>ULTRADIR nennt %1, einen Ordner, der auf der DOS-Maschine nicht vorhanden ist</translation>
    </message>
    <message>
        <source>The emulator&apos;s file %1 cannot be read (%2), so its sound settings were not checked</source>
        <translation>Die Datei %1 des Emulators kann nicht gelesen werden (%2), daher wurden ihre Soundeinstellungen nicht geprüft</translation>
    </message>
</context>
<context>
    <name>TerminalUserInterface</name>
    <message>
        <source>yes</source>
        <comment>answered by --yes</comment>
        <translation>ja</translation>
    </message>
    <message>
        <source>[y/N]</source>
        <translation>[j/N]</translation>
    </message>
    <message>
        <source>y</source>
        <comment>the short answer yes</comment>
        <translation>j</translation>
    </message>
    <message>
        <source>yes</source>
        <comment>the answer yes, in full</comment>
        <translation>ja</translation>
    </message>
    <message>
        <source>Use --yes to answer the questions without a terminal.</source>
        <translation>Mit --yes werden die Fragen ohne Terminal beantwortet.</translation>
    </message>
</context>
<context>
    <name>UndoCommand</name>
    <message>
        <source>Answer Yes to the questions.</source>
        <translation>Die Fragen mit Ja beantworten.</translation>
    </message>
    <message>
        <source>Put the live files back as they were before the last Use; each undo steps one Use further back.</source>
        <translation>Die aktiven Startdateien so zurücklegen, wie sie vor dem letzten Verwenden waren; jedes undo geht ein Verwenden weiter zurück.</translation>
    </message>
    <message>
        <source>Make live again what the last undo put back, while nothing else has changed the live files since.</source>
        <translation>Wieder aktiv machen, was das letzte undo zurückgelegt hat, solange seither nichts anderes die aktiven Startdateien geändert hat.</translation>
    </message>
    <message>
        <source>Put the live files back as they were before the history entry ID.</source>
        <translation>Die aktiven Startdateien so zurücklegen, wie sie vor dem Verlaufseintrag ID waren.</translation>
    </message>
    <message>
        <source>The entry, as the first column of history shows it.</source>
        <translation>Der Eintrag, wie ihn die erste Spalte von history zeigt.</translation>
    </message>
</context>
<context>
    <name>UndoLastUse</name>
    <message>
        <source>Confirm</source>
        <translation>Bestätigung</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>preset %1 (%2)</source>
        <translation>Vorgabe %1 (%2)</translation>
    </message>
    <message>
        <source>Put back %1 as they were before the Use of %2 on %3?</source>
        <translation>%1 so zurücklegen, wie sie vor dem Verwenden von %2 am %3 waren?</translation>
    </message>
    <message>
        <source>Put back %1 as they were before the undo on %2?</source>
        <translation>%1 so zurücklegen, wie sie vor dem Rückgängigmachen am %2 waren?</translation>
    </message>
    <message>
        <source>Put back %1 as they were before the redo on %2?</source>
        <translation>%1 so zurücklegen, wie sie vor dem Wiederholen am %2 waren?</translation>
    </message>
    <message>
        <source>Put back %1 as they were before the restore on %2?</source>
        <translation>%1 so zurücklegen, wie sie vor dem Zurücksetzen am %2 waren?</translation>
    </message>
    <message>
        <source>The history is full: the disk of the machine directory has no room for the files this undo replaces. Undo without keeping the files it replaces?</source>
        <translation>Der Verlauf ist voll: auf dem Datenträger des Maschinenverzeichnisses ist kein Platz für die Dateien, die dieses Rückgängigmachen ersetzt. Rückgängig machen, ohne die ersetzten Dateien aufzubewahren?</translation>
    </message>
    <message>
        <source>The history is full: the disk of the machine directory has no room for the files this redo replaces. Redo without keeping the files it replaces?</source>
        <translation>Der Verlauf ist voll: auf dem Datenträger des Maschinenverzeichnisses ist kein Platz für die Dateien, die dieses Wiederholen ersetzt. Wiederholen, ohne die ersetzten Dateien aufzubewahren?</translation>
    </message>
    <message>
        <source>keeping the live files in the history</source>
        <translation>beim Aufbewahren der aktiven Startdateien im Verlauf</translation>
    </message>
    <message>
        <source>putting back %1</source>
        <translation>beim Zurücklegen von %1</translation>
    </message>
    <message>
        <source>reading the history</source>
        <translation>beim Lesen des Verlaufs</translation>
    </message>
    <message>
        <source>There is no Use to undo.</source>
        <translation>Es gibt kein Verwenden zum Rückgängigmachen.</translation>
    </message>
    <message>
        <source>There is no undo to redo.</source>
        <translation>Es gibt kein Rückgängigmachen zum Wiederholen.</translation>
    </message>
    <message>
        <source>There is no undo to redo: %1 have changed since the undo on %2.</source>
        <translation>Es gibt kein Rückgängigmachen zum Wiederholen: %1 haben sich seit dem Rückgängigmachen am %2 geändert.</translation>
    </message>
    <message>
        <source>Make %1 live again, as the undone Use of %2 left it?</source>
        <translation>%1 wieder aktiv machen, wie es das rückgängig gemachte Verwenden vom %2 hinterließ?</translation>
    </message>
    <message>
        <source>Put back %1 as the undone restore of %2 left them?</source>
        <translation>%1 so zurücklegen, wie sie das rückgängig gemachte Zurücksetzen vom %2 hinterließ?</translation>
    </message>
    <message>
        <source>There is no entry %1 in the history.</source>
        <translation>Im Verlauf gibt es keinen Eintrag %1.</translation>
    </message>
</context>
<context>
    <name>UsageText</name>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Unbekannte Option &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>&apos;%1 --help&apos; gibt weitere Informationen.</translation>
    </message>
</context>
<context>
    <name>UseCommand</name>
    <message>
        <source>The machine&apos;s emulator is running already: use --once changes nothing while it runs.</source>
        <translation>Der Emulator der Maschine läuft schon: use --once ändert nichts, solange er läuft.</translation>
    </message>
    <message>
        <source>Another use --once (process %1) has this machine until its emulator has ended.</source>
        <translation>Ein anderes use --once (Prozess %1) hat diese Maschine, bis sein Emulator beendet ist.</translation>
    </message>
    <message>
        <source>An earlier use --once still has start-up files to put back once its emulator has ended.</source>
        <translation>Ein früheres use --once hat noch Startdateien zurückzulegen, sobald sein Emulator beendet ist.</translation>
    </message>
    <message>
        <source>Nothing was made live: the machine is not started.</source>
        <translation>Nichts wurde aktiv gemacht: die Maschine wird nicht gestartet.</translation>
    </message>
    <message>
        <source>the machine runs; the start-up files that were live before go back once it has ended.</source>
        <translation>die Maschine läuft; die Startdateien, die vorher aktiv waren, kommen zurück, sobald sie beendet ist.</translation>
    </message>
    <message>
        <source>Make preset N live: copy its two files over the live pair, as the window&apos;s Use does (history, check, all or nothing); the questions are asked on the terminal.</source>
        <translation>Vorgabe N aktiv machen: ihre beiden Dateien über das aktive Paar kopieren, wie es Verwenden im Fenster tut (Verlauf, Prüfung, alles oder nichts); die Fragen werden im Terminal gestellt.</translation>
    </message>
    <message>
        <source>Answer Yes to every question.</source>
        <translation>Jede Frage mit Ja beantworten.</translation>
    </message>
    <message>
        <source>Fail (exit 1) when a file the preset loads at boot is missing, instead of asking &quot;Use anyway?&quot;.</source>
        <translation>Fehlschlagen (Ende mit 1), wenn eine Datei fehlt, die die Vorgabe beim Start lädt, statt &quot;Trotzdem verwenden?&quot; zu fragen.</translation>
    </message>
    <message>
        <source>Run the restart command after the copies.</source>
        <translation>Nach dem Kopieren den Neustartbefehl ausführen.</translation>
    </message>
    <message>
        <source>Start the machine after the copies and wait until its emulator has ended, then put back the pair that was live before (as undo does), unless the start-up files have changed meanwhile.</source>
        <translation>Nach dem Kopieren die Maschine starten und warten, bis ihr Emulator beendet ist, dann das Paar zurücklegen, das vorher aktiv war (wie undo), außer die Startdateien haben sich inzwischen geändert.</translation>
    </message>
    <message>
        <source>The preset number, 1 to 11.</source>
        <translation>Die Nummer der Vorgabe, 1 bis 11.</translation>
    </message>
    <message>
        <source>--once starts the machine itself; leave out --restart.</source>
        <translation>--once startet die Maschine selbst; --restart weglassen.</translation>
    </message>
    <message>
        <source>the restart command failed.</source>
        <translation>der Neustartbefehl ist fehlgeschlagen.</translation>
    </message>
</context>
<context>
    <name>UseLivePair</name>
    <message>
        <source>Confirm</source>
        <translation>Bestätigung</translation>
    </message>
    <message>
        <source>The file %1 is empty.</source>
        <translation>Die Datei %1 ist leer.</translation>
    </message>
    <message>
        <source>reading %1</source>
        <translation>beim Lesen von %1</translation>
    </message>
    <message>
        <source>Use anyway?</source>
        <translation>Trotzdem verwenden?</translation>
    </message>
    <message>
        <source>Autoexec and Config require valid file names to perform Use.</source>
        <translation>Autoexec und Config brauchen gültige Dateinamen, um Verwenden auszuführen.</translation>
    </message>
    <message>
        <source>The line %1 of %2 would end the [autoexec] section of %3: it cannot be used on DOSBox.</source>
        <translation>Die Zeile %1 von %2 würde den Abschnitt [autoexec] von %3 beenden: sie kann unter DOSBox nicht verwendet werden.</translation>
    </message>
    <message>
        <source>Overwrite %1 with %2?</source>
        <translation>%1 mit %2 überschreiben?</translation>
    </message>
    <message>
        <source>keeping the live files in the history</source>
        <translation>beim Aufbewahren der aktiven Startdateien im Verlauf</translation>
    </message>
    <message>
        <source>copying %1 over %2</source>
        <translation>beim Kopieren von %1 über %2</translation>
    </message>
    <message>
        <source>Set %1 in %2?</source>
        <translation>%1 in %2 setzen?</translation>
    </message>
    <message>
        <source>setting %1 in %2</source>
        <translation>beim Setzen von %1 in %2</translation>
    </message>
    <message>
        <source>%1 is running: it reads %2 only at its start, so the change takes effect at the next start of the emulator.</source>
        <translation>%1 läuft: es liest %2 nur beim Start, daher wirkt die Änderung erst beim nächsten Start des Emulators.</translation>
    </message>
</context>
<context>
    <name>UseMessages</name>
    <message>
        <source>The file %1 could not be located. 
Use Aborted.</source>
        <translation>Die Datei %1 wurde nicht gefunden. 
Verwenden abgebrochen.</translation>
    </message>
    <message>
        <source>Cannot copy an open file. Close it and try again.</source>
        <translation>Eine geöffnete Datei kann nicht kopiert werden. Schließen Sie sie und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Error during Use: %1: %2</source>
        <translation>Fehler beim Verwenden: %1: %2</translation>
    </message>
    <message>
        <source>Please report this error to the Author.</source>
        <translation>Bitte melden Sie diesen Fehler dem Autor.</translation>
    </message>
</context>
<context>
    <name>WindowLibrary</name>
    <message>
        <source>cannot open the window: %1</source>
        <translation>das Fenster kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>the program&apos;s own folder is unknown</source>
        <translation>der Ordner des Programms ist unbekannt</translation>
    </message>
    <message>
        <source>%1 has no %2</source>
        <translation>%1 hat kein %2</translation>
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
    <name>bootdeck::DisplayOpening</name>
    <message>
        <source> (DISPLAY is not set)</source>
        <translation> (DISPLAY ist nicht gesetzt)</translation>
    </message>
    <message>
        <source>cannot open a display: %1; the commands (bootdeck --help) work without one</source>
        <translation>kann keine Anzeige öffnen: %1; die Befehle (bootdeck --help) brauchen keine</translation>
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
    <message>
        <source>(default)</source>
        <translation>(Standard)</translation>
    </message>
    <message>
        <source>not ready</source>
        <translation>nicht bereit</translation>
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
        <translation>Bearbeiten:     Bei manueller Auswahl öffnet es die gewählte Datei im Editor.  Bei Auswahl einer Vorgabe öffnet es Autoexec und/oder Config im Editor.</translation>
    </message>
    <message>
        <source>Save As:  Copies the selected file to a new name.</source>
        <translation>Sichern als:   Kopiert die gewählte Datei unter einem neuen Namen.</translation>
    </message>
    <message>
        <source>Delete:     During Manual selection, deletes the file selected in the file window.  During Preset selection, deletes both the Autoexec and Config files associated with the preset button and then Clears the preset.</source>
        <translation>Löschen:        Bei manueller Auswahl löscht es die in der Dateiliste gewählte Datei.  Bei Auswahl einer Vorgabe löscht es die Autoexec- und die Config-Datei des Vorgabeknopfes und leert dann die Vorgabe.</translation>
    </message>
    <message>
        <source>Clear:       Clears the Autoexec, Config, and Description fields.  During Preset selection, Clear also frees the preset button.</source>
        <translation>Leeren:         Leert die Felder Autoexec, Config und Beschreibung.  Bei Auswahl einer Vorgabe gibt Leeren auch den Vorgabeknopf frei.</translation>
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
        <translation>Vorgaben belegen:  Ziehen Sie Dateien aus der Dateiliste, oder wählen Sie eine andere Vorgabe, um Autoexec und Config zu füllen.  Klicken Sie auf das Feld Set, und geben Sie eine eigene Knopfbeschriftung und eine lange Beschreibung ein.  Klicken Sie dann auf den gewünschten Vorgabeknopf.</translation>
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
        <translation>Sie müssen diesen Vorgabeknopf neu belegen (Set), um ihn zu verwenden.</translation>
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
