#!/usr/bin/env bash
# A session started by the launcher clears away, before its first screen,
# the temporary copy that a write killed in an earlier session left in its
# directory; the user's files stay as they were.
set -euo pipefail
SUITE=$1
source "$(dirname "$0")/tmux_driver.sh"
source_dir=$(cd "$(dirname "$0")/../.." && pwd)

home=$e2e_work/home
mkdir -p "$home"
echo "half a control file" > "$home/.tallyhorn-Ab12Cd"
echo "the user's own" > "$home/NOTES.TXT"
tmux -L "$e2e_socket" -f /dev/null new-session -d -x 80 -y 25 -c "$e2e_work" \
    "env TERM=xterm-256color TALLYHORN_BEEP=0 TALLYHORN_HOME=$home TALLYHORN_PROGRAMS=$SUITE \
     $source_dir/startup/tallyhorn; echo ENDED-\$?; sleep 60"
wait_for "MASTER MENU SCREEN"
[ ! -e "$home/.tallyhorn-Ab12Cd" ] || fail "the killed write's copy is still there"
[ "$(cat "$home/NOTES.TXT")" = "the user's own" ] || fail "the user's file changed"
keys q
wait_for "ENDED-0"
echo "passed"
