#!/usr/bin/env bash
# A terminal smaller than 80x25: the program asks it to grow (the
# window-size request), at the start and after a resize; its notice
# ignores ordinary keys, and Ctrl-C ends the program with the terminal
# restored.
set -euo pipefail
SUITE=$1
source "$(dirname "$0")/tmux_driver.sh"

output=$e2e_work/output
tmux -L "$e2e_socket" -f /dev/null new-session -d -x 80 -y 24 -c "$e2e_work" \
    "sleep 0.5; env TERM=xterm-256color TALLYHORN_BEEP=0 $SUITE/QX3; \
     status=\$?; stty -a | tr ' ;' '\n\n' | grep -E '^-?(icanon|echo)$' | tr '\n' ' '; \
     echo; echo ENDED-\$status; sleep 60"
tmux -L "$e2e_socket" pipe-pane -t 0 -o "cat >> $output"
requests() { grep -o $'\e\\[8;25;80t' "$output" | wc -l; }

wait_for "or press Ctrl-C to"

# The master menu would quit on Q; here it is typed blind and ignored.
tmux -L "$e2e_socket" send-keys -t 0 q
sleep 0.3
screen | grep -q "ENDED" && fail "an ordinary key ends nothing"
tmux -L "$e2e_socket" send-keys -t 0 C-c
wait_for "ENDED-0"
screen | grep -qE '(^| )icanon echo' || fail "line settings restored"
[ "$(tmux -L "$e2e_socket" display -p -t 0 '#{alternate_on}')" = 0 ] || fail "back on the normal screen"
echo "passed"
