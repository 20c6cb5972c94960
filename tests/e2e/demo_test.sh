#!/usr/bin/env bash
# "tallyhorn demo": each start makes a new copy of the demo data under
# TALLYHORN_HOME (or the temporary directory), leaves the user's own files
# alone, and the reports over it show every price.
set -euo pipefail
SUITE=$1
source "$(dirname "$0")/tmux_driver.sh"
source_dir=$(cd "$(dirname "$0")/../.." && pwd)

# Starts the launcher with "demo" and the environment given; when it
# ends, the shell prints its exit status.
start_demo() {
    tmux -L "$e2e_socket" -f /dev/null new-session -d -x 80 -y 25 -c "$e2e_work" \
        "env TERM=xterm-256color TALLYHORN_BEEP=0 TALLYHORN_TODAY=2025-03-12 TALLYHORN_PROGRAMS=$SUITE $1 \
         $source_dir/startup/tallyhorn demo; echo ENDED-\$?; sleep 60"
}

home=$e2e_work/home
mkdir -p "$home"
printf 'mine' > "$home/QXSETUP3.CTL"
start_demo "TALLYHORN_HOME=$home"
wait_for "MASTER MENU SCREEN"
screen | grep -q 'path is now \\DEMO\\' || fail "the control file names the demo directory"
screen | grep -q 'now GROWTH' || fail "GROWTH is the active portfolio"
keys r
wait_for "do you wish to accept these"
keys y Enter Enter Enter
wait_for "Accept these date"
keys y
wait_for "AS OF MAR-12-25"
while :; do
    screen | grep -q missing && fail "a report price is missing"
    screen | grep -q "already at end of data" && break
    keys PgDn
done
keys t
wait_for "TOTALS"
keys Escape
wait_for "scan through the individual tax lots"
keys x
wait_for "MASTER MENU SCREEN"
keys q
wait_for "ENDED-0"
[ "$(cat "$home/QXSETUP3.CTL")" = mine ] || fail "the user's control file is left alone"
copies=("$home"/tallyhorn-demo.*)
[ "${#copies[@]}" = 1 ] && [ -s "${copies[0]}/DEMO/CATALOG.POR" ] || fail "one demo copy under TALLYHORN_HOME"

# Without TALLYHORN_HOME the copy goes to the temporary directory, a new
# one each time.
tmux -L "$e2e_socket" kill-server
mkdir -p "$e2e_work/tmp"
for run in 1 2; do
    e2e_socket=$e2e_socket-$run
    start_demo "TMPDIR=$e2e_work/tmp"
    wait_for "MASTER MENU SCREEN"
    keys q
    wait_for "ENDED-0"
    tmux -L "$e2e_socket" kill-server
done
copies=("$e2e_work"/tmp/tallyhorn-demo.*)
[ "${#copies[@]}" = 2 ] || fail "a new demo copy for each start"
cmp -s "${copies[0]}/DEMO/GROWTH.POR" "${copies[1]}/DEMO/GROWTH.POR" || fail "the same day gives the same data"
# The generator writes nothing where the suite's files are already.
again=$e2e_work/again
mkdir -p "$again/DEMO"
(cd "$again" && TALLYHORN_TODAY=2025-03-12 "$SUITE/tallyhorn-demo" 3) || fail "the generator writes the demo"
printf 'mine' > "$again/DEMO/GROWTH.POR"
status=0
(cd "$again" && TALLYHORN_TODAY=2025-03-12 "$SUITE/tallyhorn-demo" 3 2>/dev/null) || status=$?
[ "$status" = 1 ] || fail "a second run over the demo is refused"
[ "$(cat "$again/DEMO/GROWTH.POR")" = mine ] || fail "an existing portfolio is left alone"
echo "passed"
