#!/usr/bin/env bash
# A printer that fails, as a command that exits with an error and as a file
# that cannot be written: "Printer fault", and the report goes on.
set -euo pipefail
SUITE=$1
source "$(dirname "$0")/tmux_driver.sh"
data() { python3 "$(dirname "$0")/report_data.py" "$e2e_work" "$@"; }

data catalog - H:ABC:ABC\ CORP
data portfolio GROWTH HABC:10:100:1989-03-01 HABC:20:300:1989-06-01
data prices DABC.QXP 1990-12-31:12

print_with() {
    export TALLYHORN_PRINTER=$1
    start_suite QX3
    wait_for "MASTER MENU SCREEN"
    keys r
    wait_for "Type the new portfolio names here:"
    keys g r o w t h Enter Enter Enter 1 2 3 1 9 0 Enter y
    wait_for "  2/999 full"
    keys p
    wait_for "Do you wish to pause between pages"
    keys n
    wait_for "Printer fault"
    wait_for "Press appropriate key for required function:"
    # The report is still there: Home goes to its first lot.
    keys Home
    wait_for "Display is already at beginning of data"
    keys q
    wait_for "ENDED-0"
    # The next run gets a server of its own; this one is gone by then.
    tmux -L "$e2e_socket" kill-server
    e2e_socket="$e2e_socket-next"
}

print_with "|exit 3"
print_with "$e2e_work/no-such-directory/printout"
