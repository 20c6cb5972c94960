#!/usr/bin/env bash
# The launchers: ./run says it is building before the first screen, and the
# installed launcher gives the shell back its terminal (line settings,
# normal screen) even when the suite is killed with SIGKILL.
set -euo pipefail
SUITE=$1
source "$(dirname "$0")/tmux_driver.sh"
source_dir=$(cd "$(dirname "$0")/../.." && pwd)

# Runs a command in the terminal; when it ends, the shell prints the line
# settings and the exit status, as start_suite does.
start_command() {
    tmux -L "$e2e_socket" -f /dev/null new-session -d -x 80 -y 25 -c "$e2e_work" \
        "env TERM=xterm-256color TALLYHORN_BEEP=0 TALLYHORN_HOME=$e2e_work/home $1; \
         status=\$?; stty -a | tr ' ;' '\n\n' | grep -E '^-?(icanon|echo)$' | tr '\n' ' '; \
         echo; echo ENDED-\$status; sleep 60"
}

# ./run in a copy of the checkout whose build is the one under test and
# whose cmake takes a while.
checkout=$e2e_work/checkout
mkdir -p "$checkout/scripts" "$checkout/startup" "$checkout/build/release" "$e2e_work/bin"
cp "$source_dir/run" "$checkout/run"
cp "$source_dir/startup/tallyhorn" "$checkout/startup/tallyhorn"
printf '#!/bin/sh\nexit 0\n' > "$checkout/scripts/install-packages"
printf '#!/bin/sh\nsleep 2\n' > "$e2e_work/bin/cmake"
chmod +x "$checkout/scripts/install-packages" "$e2e_work/bin/cmake"
ln -s "$SUITE" "$checkout/build/release/suite"
start_command "PATH=$e2e_work/bin:\$PATH $checkout/run"
wait_for "Building TALLYHORN"
wait_for "MASTER MENU SCREEN"
keys q
wait_for "ENDED-0"

# The installed launcher, its suite killed at the master menu.
tmux -L "$e2e_socket" kill-server
e2e_socket=$e2e_socket-killed
start_command "env TALLYHORN_PROGRAMS=$SUITE $source_dir/startup/tallyhorn"
wait_for "MASTER MENU SCREEN"
pane=$(tmux -L "$e2e_socket" display -p -t 0 '#{pane_pid}')
launcher=$(ps -o pid= --ppid "$pane" | tr -d ' ')
suite=$(ps -o pid= --ppid "$launcher" | tr -d ' ')
[ "$(ps -o comm= -p "$suite")" = QXMMENU3 ] || fail "the menu runs under the launcher"
kill -KILL "$suite"
wait_for "ENDED-137"
screen | grep -qE '(^| )icanon echo' || fail "line settings restored"
[ "$(tmux -L "$e2e_socket" display -p -t 0 '#{alternate_on}')" = 0 ] || fail "back on the normal screen"
echo "passed"
