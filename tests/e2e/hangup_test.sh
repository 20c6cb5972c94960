#!/usr/bin/env bash
# Termination and hang-up of the real stock select program: a chart
# interval chosen but not yet written reaches the catalog without a
# prompt, and the terminal is restored. First SIGTERM, then the terminal
# window closed under the program.
set -euo pipefail
SUITE=$1
source "$(dirname "$0")/tmux_driver.sh"

chart_interval() { byte_at CATALOG.POR 25 2 | od -An -tu2 | tr -d ' '; }
running_program() { ps -o pid=,comm= --ppid "$(tmux -L "$e2e_socket" display -p -t 0 '#{pane_pid}')"; }

start_with_new_catalog
keys Escape
wait_for "=eXit to Master Menu"
[ "$(chart_interval)" = 1 ] || fail "a new catalog starts with the daily interval"
keys Tab
wait_for "Weekly"
[ "$(chart_interval)" = 1 ] || fail "the interval is only written on leaving"

read -r pid name < <(running_program)
[ "$name" = QXADDEL3 ] || fail "stock select is running (found $name)"
kill -TERM "$pid"
wait_for "ENDED-0"
screen | grep -qE '(^| )icanon echo' || fail "line settings restored"
[ "$(chart_interval)" = 7 ] || fail "the weekly interval written at termination"
[ "$(byte_at QXSETUP3.CTL 15 1)" = "@" ] || fail "no hand-over written"

# The terminal closed: the program sees the hang-up, saves and ends.
tmux -L "$e2e_socket" kill-server
e2e_socket=$e2e_socket-closed
start_suite QX3
wait_for "Press appropriate key for required function:"
keys s
# The catalog is still empty: stock select asks for a first security.
wait_for "to select security type"
keys Escape
wait_for "=eXit to Master Menu"
keys Tab
wait_for "Daily"
read -r pid name < <(running_program)
tmux -L "$e2e_socket" kill-server
for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "stock select still running after the hang-up"
[ "$(chart_interval)" = 1 ] || fail "the daily interval written at the hang-up"
echo "passed"
