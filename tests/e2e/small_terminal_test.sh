#!/usr/bin/env bash
# A terminal smaller than 80x25: the program asks it to grow (the
# window-size request), at the start and after each resize that leaves it
# too small, keeping a dimension already large enough; its notice ignores
# ordinary keys, a terminal grown to 80x25 gets the program's screen, and
# Ctrl-C at the notice ends the program with the terminal restored.
set -euo pipefail
SUITE=$1
source "$(dirname "$0")/tmux_driver.sh"

# The program starts only once everything it writes is piped to the file.
output=$e2e_work/output
tmux -L "$e2e_socket" -f /dev/null new-session -d -x 80 -y 24 -c "$e2e_work" \
    "tmux -L $e2e_socket wait-for piped; env TERM=xterm-256color TALLYHORN_BEEP=0 $SUITE/QX3; \
     status=\$?; stty -a | tr ' ;' '\n\n' | grep -E '^-?(icanon|echo)$' | tr '\n' ' '; \
     echo; echo ENDED-\$status; sleep 60"
tmux -L "$e2e_socket" pipe-pane -t 0 -o "cat >> $output"
tmux -L "$e2e_socket" wait-for -S piped

resize() { tmux -L "$e2e_socket" resize-window -t 0 -x "$1" -y "$2"; }
# Waits up to 10 seconds for the count of window-size requests for rows x
# columns in the program's output.
wait_for_requests() {
    local count=$1 request=$'\e'"[8;$2;$3t"
    for _ in $(seq 200); do
        [ "$(grep -aoF -- "$request" "$output" | wc -l)" -ge "$count" ] && return 0
        sleep 0.05
    done
    fail "waited for $count request(s) for $2 rows by $3 columns"
}

wait_for "or press Ctrl-C to"
wait_for_requests 1 25 80

# The master menu would quit on Q; typed at the notice it is dropped. The
# resize after it is seen only once the key has been read.
tmux -L "$e2e_socket" send-keys -t 0 q
resize 100 20
wait_for_requests 1 25 100
wait_for "or press Ctrl-C to"
screen | grep -q "ENDED" && fail "an ordinary key ends nothing"

resize 80 25
wait_for "Press appropriate key for required function:"

resize 80 24
wait_for_requests 2 25 80
wait_for "or press Ctrl-C to"
tmux -L "$e2e_socket" send-keys -t 0 C-c
wait_for "ENDED-0"
screen | grep -qE '(^| )icanon echo' || fail "line settings restored"
[ "$(tmux -L "$e2e_socket" display -p -t 0 '#{alternate_on}')" = 0 ] || fail "back on the normal screen"
echo "passed"
