#!/usr/bin/env bash
# Remakes the pictures of the README: docs/main-window.png and docs/setup-dialog.png show the
# real program (through scripts/screenshot) on a demo machine that has been used a little:
# the backup preset, three presets of the sample files in C:\CONFIGS, preset 2 selected.
# Everything happens in a temporary folder; BOOTDECK_BINARY may name a program already built.
set -euo pipefail
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
machine="$work/machine"
scripts/make-demo-machine "$machine" >/dev/null
c="$machine/drive_c"

# The backup that the first start makes, as it would have made it today.
cp "$c/AUTOEXEC.BAT" "$c/AutoExec.BD\$"
cp "$c/CONFIG.SYS" "$c/Config.BD\$"
sed 's/$/\r/' >"$c/WINDOWS/Bootdeck.Ini" <<INI
[Button 1]
Label=&1 - BD Backup
Autoexec=c:\\AutoExec.BD\$
Config=c:\\Config.BD\$
Description=BD Backup Dated: $(date +%m-%d-%Y)
[Button 2]
Label=&2 - Network
Autoexec=C:\\CONFIGS\\AUTONET.BAT
Config=C:\\CONFIGS\\CONNET.SYS
Description=Network: NE2000 and LAN Manager
[Button 3]
Label=&3 - Games
Autoexec=C:\\CONFIGS\\AUTOGAME.BAT
Config=C:\\CONFIGS\\CONGAME.SYS
Description=Games: Sound Blaster, 4 MB EMS
[Button 4]
Label=&4 - Clean boot
Autoexec=C:\\CONFIGS\\AUTOCLN.BAT
Config=C:\\CONFIGS\\CONCLN.SYS
Description=Clean boot: no drivers
[Preferences]
DefaultPath=C:\\CONFIGS
DefaultFilter=auto*.*;con*.*;*.bat;*.sys
Editor=NotePad.Exe
EditorArgs= 1
Preset= 2
Confirm=Yes
AutoExit=No
FileSelect=Drag
INI

BOOTDECK_SCREENSHOT_MACHINE="$machine" scripts/screenshot "$work/main.png" "$work/setup.png" \
  >/dev/null
# 64 colours keep every caption sharp: the windows use a handful of greys and the icons.
mkdir -p docs
convert "$work/main.png" -colors 64 -strip docs/main-window.png
convert "$work/setup.png" -colors 64 -strip docs/setup-dialog.png
ls -l docs/main-window.png docs/setup-dialog.png
