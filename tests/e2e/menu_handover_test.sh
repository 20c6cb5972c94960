#!/usr/bin/env bash
# The start-up program creates the control file and starts the master menu;
# the menu's options screens take arrow keys and Esc; a hand-over to the
# price input program and back keeps the terminal in place; Q leaves the
# terminal as it was.
set -euo pipefail
SUITE=$1
source "$(dirname "$0")/tmux_driver.sh"

start_suite QX3
wait_for "MASTER MENU SCREEN"
wait_for "Press appropriate key for required function:"
[ "$(byte_at QXSETUP3.CTL 1 4)" = "QXS3" ] || fail "control file created"

# Options: Esc in the text colour screen comes straight back.
keys o
wait_for "T E X T   C O L O R   D I S P L A Y   O P T I O N S"
keys Escape
wait_for "MASTER MENU SCREEN"

# Options again: keep both colour schemes, move down one date format.
keys o
wait_for "T E X T   C O L O R"
keys Enter
wait_for "G R A P H I C S   C O L O R"
keys Enter
wait_for "DATE FORMAT OPTION SCREEN"
keys Down Enter
wait_for "MASTER MENU SCREEN"

# A hand-over to the price input program writes the new options; with no
# catalog in the data directory it says so and goes back.
keys d
wait_for "File CATALOG.POR missing from data disk."
[ "$(byte_at QXSETUP3.CTL 21 2)" = "M/" ] || fail "date code M/ written by the hand-over"
[ "$(byte_at QXSETUP3.CTL 15 1)" = "@" ] || fail "letter consumed by the started program"
keys Enter
wait_for "MASTER MENU SCREEN"

keys q
wait_for "ENDED-0"
screen | grep -q "MASTER MENU" && fail "the menu is gone from the shell's screen"
screen | grep -qE '(^| )icanon echo' || fail "line settings restored"
[ "$(byte_at QXSETUP3.CTL 15 1)" = "@" ] || fail "quitting leaves the control file at rest"
echo "passed"
