# Drives the real programs in a real terminal: a tmux session of 80x25 on
# a private server, with helpers to type and to wait for screen text.
# Sourced by the end-to-end tests; needs SUITE (the program directory).

e2e_socket="tallyhorn-e2e-$$"
e2e_work=$(mktemp -d)
e2e_cleanup() {
    tmux -L "$e2e_socket" kill-server 2>/dev/null || true
    rm -rf "$e2e_work"
}
trap e2e_cleanup EXIT

fail() {
    echo "FAILED: $*" >&2
    echo "--- screen ---" >&2
    screen >&2 || true
    exit 1
}

# Starts a program of the suite in the work directory; when it ends, the
# shell prints the terminal's line settings and the exit status.
start_suite() {
    local program=$1
    tmux -L "$e2e_socket" -f /dev/null new-session -d -x 80 -y 25 -c "$e2e_work" \
        "env TERM=xterm-256color TALLYHORN_BEEP=0 TALLYHORN_TODAY=1991-01-04 $SUITE/$program; \
         status=\$?; stty -a | tr ' ;' '\n\n' | grep -E '^-?(icanon|echo)$' | tr '\n' ' '; \
         echo; echo ENDED-\$status; sleep 60"
}

screen() { tmux -L "$e2e_socket" capture-pane -p -t 0; }

# Sends each key on its own and gives the program time to take it: every
# menu wait empties the type-ahead, as the suite always has.
keys() {
    local key
    for key in "$@"; do
        tmux -L "$e2e_socket" send-keys -t 0 "$key"
        sleep 0.3
    done
}

# Waits up to 10 seconds for the text to appear on the screen.
wait_for() {
    local text=$1
    for _ in $(seq 100); do
        # Not grep -q: it would stop reading at the match and the capture,
        # cut off by SIGPIPE, would fail the pipeline under pipefail.
        screen | grep -F -- "$text" >/dev/null && return 0
        sleep 0.1
    done
    fail "waited for: $text"
}

# The byte at a 1-based position of a file in the work directory, as a character.
byte_at() { dd if="$e2e_work/$1" bs=1 skip=$(($2 - 1)) count=$3 2>/dev/null; }
