#!/usr/bin/env bash
# A second session in the same directory is refused at its start with the
# first session's process id and writes nothing; the first goes on, its
# lock held across its hand-overs, and once it has ended a new session
# starts.
set -euo pipefail
SUITE=$1
source "$(dirname "$0")/tmux_driver.sh"

second() { tmux -L "$e2e_socket" "$@"; }
start_second() {
    second new-session -d -s second -x 80 -y 25 -c "$e2e_work" \
        "env TERM=xterm-256color TALLYHORN_BEEP=0 $SUITE/QX3; echo ENDED-\$?; sleep 60"
}
wait_in_second() {
    for _ in $(seq 200); do
        second capture-pane -p -t second | grep -qF -- "$1" && return 0
        sleep 0.05
    done
    second capture-pane -p -t second >&2
    fail "second session waited for: $1"
}

start_suite QX3
wait_for "MASTER MENU SCREEN"
# The first session has handed over from the start-up program to the menu.
keys d
wait_for "File CATALOG.POR missing from data disk."
keys Enter
wait_for "MASTER MENU SCREEN"
cp "$e2e_work/QXSETUP3.CTL" "$e2e_work/before.ctl"
first_pid=$(pgrep -P "$(tmux -L "$e2e_socket" display-message -p -t 0 '#{pane_pid}')" | head -1)

start_second
wait_in_second "TALLYHORN is already running in this directory (process $first_pid)."
second send-keys -t second Enter
wait_in_second "ENDED-0"
second kill-session -t second
cmp -s "$e2e_work/QXSETUP3.CTL" "$e2e_work/before.ctl" || fail "the second session wrote the control file"

keys d
wait_for "File CATALOG.POR missing from data disk."
keys Enter
wait_for "MASTER MENU SCREEN"
keys q
wait_for "ENDED-0"

start_second
wait_in_second "MASTER MENU SCREEN"
echo "passed"
