#!/usr/bin/env bash
# Hang-up and termination of the real stock select program: a chart
# interval chosen but not yet written reaches the catalog without a
# prompt, and the terminal is restored. SIGHUP, SIGTERM, then the terminal
# window closed under the program.
set -euo pipefail
SUITE=$1
source "$(dirname "$0")/tmux_driver.sh"

chart_interval() { byte_at CATALOG.POR 25 2 | od -An -tu2 | tr -d ' '; }
running_program() { ps -o pid=,comm= --ppid "$(tmux -L "$e2e_socket" display -p -t 0 '#{pane_pid}')"; }

# At the stock select screen of the empty catalog, Tab for the interval
# named; the pid of stock select in `pid`.
choose_interval() {
    keys Escape
    wait_for "=eXit to Master Menu"
    keys Tab
    wait_for "$1"
    local name
    read -r pid name < <(running_program)
    [ "$name" = QXADDEL3 ] || fail "stock select is running (found $name)"
}

# A new terminal, and stock select on the catalog made first (still
# empty, so it asks for a first security).
reopen() {
    tmux -L "$e2e_socket" kill-server
    e2e_socket=$e2e_socket-$1
    start_suite QX3
    wait_for "Press appropriate key for required function:"
    keys s
    wait_for "to select security type"
}

# Signals sent to the program: it saves, restores the terminal and ends.
ends_by_signal() {
    kill "-$1" "$pid"
    wait_for "ENDED-0"
    screen | grep -qE '(^| )icanon echo' || fail "line settings restored after SIG$1"
    [ "$(byte_at QXSETUP3.CTL 15 1)" = "@" ] || fail "no hand-over written at SIG$1"
}

start_with_new_catalog
choose_interval Weekly
[ "$(chart_interval)" = 1 ] || fail "the interval is only written on leaving"
ends_by_signal HUP
[ "$(chart_interval)" = 7 ] || fail "the weekly interval written at the hang-up"

reopen term
choose_interval Daily
ends_by_signal TERM
[ "$(chart_interval)" = 1 ] || fail "the daily interval written at termination"

# The terminal closed under the program.
reopen closed
choose_interval Weekly
tmux -L "$e2e_socket" kill-server
for _ in $(seq 300); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "stock select still running after the terminal closed"
[ "$(chart_interval)" = 7 ] || fail "the weekly interval written when the terminal closed"
echo "passed"
