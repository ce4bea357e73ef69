#!/usr/bin/env bash
# Remakes the pictures of the README: docs/main-window.png and docs/setup-dialog.png show the
# real program (through scripts/screenshot) on the demo machine that scripts/make-demo-machine
# makes: the backup preset, three presets of the sample files in C:\CONFIGS, preset 2 selected.
# Everything happens in a temporary folder; BOOTDECK_BINARY may name a program already built.
set -euo pipefail
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
scripts/screenshot "$work/main.png" "$work/setup.png" \
  >/dev/null
# 64 colours keep every caption sharp: the windows use a handful of greys and the icons.
mkdir -p docs
convert "$work/main.png" -colors 64 -strip docs/main-window.png
convert "$work/setup.png" -colors 64 -strip docs/setup-dialog.png
ls -l docs/main-window.png docs/setup-dialog.png
