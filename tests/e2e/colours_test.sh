#!/usr/bin/env bash
# Colours as a terminal shows them under scheme 0, the scheme of a new
# control file: the master menu in explicit white on black, and the
# samples of the text colour screen in their own colours.
set -euo pipefail
SUITE=$1
source "$(dirname "$0")/tmux_driver.sh"

# A row with its colours as SGR sequences, escape characters as "^[".
coloured_row() { tmux -L "$e2e_socket" capture-pane -e -p -t 0 | sed -n "$1p" | cat -v; }

start_suite QX3
wait_for "MASTER MENU SCREEN"
coloured_row 2 | grep -qF '^[[37m^[[40mTALLYHORN' || fail "the menu's white on black is explicit"

keys o
wait_for "T E X T   C O L O R"
coloured_row 8 | grep -qF '^[[37m^[[44m       2 = white on blue' || fail "scheme 2's sample in white on blue"
coloured_row 8 | grep -qF '^[[34m^[[47m       3 = blue on white' || fail "scheme 3's sample in blue on white"
echo "passed"
