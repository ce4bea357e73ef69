#!/usr/bin/env bash
# Counts the file-system calls of Bootdeck's start-up to its idle window, against the bare
# window with one label, with strace -f -c, on a machine whose DefaultPath is four folders
# deep (C:\ALPHA\BETA\GAMMA\DELTA, 50 files there) and ten presets on files in that folder.
# Prints both totals, the difference, and the directory opens that name the machine.
# Usage: bench/count_file_calls.sh [BUILD_DIR]   (a build with -DBOOTDECK_BENCH=ON)
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build-bench}
bootdeck="$dir/src/bootdeck"
bare="$dir/bench/bare_window"
if [ ! -x "$bootdeck" ] || [ ! -x "$bare" ]; then
  echo "count_file_calls.sh: build first:" >&2
  echo "  cmake -S . -B $dir -DCMAKE_BUILD_TYPE=Release -DBOOTDECK_BENCH=ON -DBOOTDECK_TESTS=OFF" >&2
  echo "  cmake --build $dir --target bootdeck bare_window -j8" >&2
  exit 2
fi
command -v strace >/dev/null || { echo "count_file_calls.sh: strace is missing" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
machine=$work/machine
c=$machine/drive_c
deep=$c/ALPHA/BETA/GAMMA/DELTA
mkdir -p "$machine/dosdevices" "$c/WINDOWS/SYSTEM" "$deep"
ln -s ../drive_c "$machine/dosdevices/c:"
printf '@ECHO OFF\r\n' >"$c/AUTOEXEC.BAT"
printf 'FILES=40\r\n' >"$c/CONFIG.SYS"
for n in $(seq -w 1 25); do
  printf '@ECHO OFF\r\nREM %s\r\n' "$n" >"$deep/AUTO00$n.BAT"
  printf 'FILES=30\r\nREM %s\r\n' "$n" >"$deep/CONF00$n.SYS"
done
{
  for n in $(seq 1 10); do
    f=$(printf '%02d' $((n * 2)))
    printf '[Button %s]\r\nLabel=&%s Setup\r\n' "$n" "$n"
    printf 'Autoexec=C:\\ALPHA\\BETA\\GAMMA\\DELTA\\AUTO00%s.BAT\r\n' "$f"
    printf 'Config=C:\\ALPHA\\BETA\\GAMMA\\DELTA\\CONF00%s.SYS\r\n' "$f"
    printf 'Description=Configuration %s\r\n' "$n"
  done
  printf '[Preferences]\r\nDefaultPath=C:\\ALPHA\\BETA\\GAMMA\\DELTA\r\nPreset=1\r\n'
} >"$c/WINDOWS/Bootdeck.Ini"

calls=openat,newfstatat,statx,readlink,readlinkat,getdents64,access,faccessat2,stat,lstat,fstat,open
count() {  # the calls of the listed kinds in an strace -c summary (its fourth column)
  awk -v kinds="^(${calls//,/|})\$" '$NF ~ kinds { n += $4 } END { print n + 0 }' "$1"
}
export QT_QPA_PLATFORM=offscreen BOOTDECK_QUIT_WHEN_IDLE=1 BOOTDECK_RESTART=true
BOOTDECK_PREFIX=$machine strace -f -qq -c -e trace="$calls" -o "$work/bootdeck.txt" "$bootdeck" </dev/null >/dev/null 2>&1 || true
strace -f -qq -c -e trace="$calls" -o "$work/bare.txt" "$bare" --label </dev/null >/dev/null 2>&1 || true
BOOTDECK_PREFIX=$machine strace -f -qq -e trace=openat -o "$work/opens.txt" "$bootdeck" </dev/null >/dev/null 2>&1 || true
b=$(count "$work/bootdeck.txt")
w=$(count "$work/bare.txt")
opens=$(grep -c "O_DIRECTORY" "$work/opens.txt" | tr -d ' ' || true)
machineOpens=$(grep "O_DIRECTORY" "$work/opens.txt" | grep -c "$machine" || true)
echo "file-system calls: bootdeck $b, bare window with a label $w, difference $((b - w))"
echo "directory opens: $opens in all, $machineOpens naming the machine directory"
