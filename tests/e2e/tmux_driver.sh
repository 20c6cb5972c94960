# Drives the real programs in a real terminal: a tmux session of 80x25 on
# a private server, with helpers to type and to wait for screen text.
# Sourced by the end-to-end tests; needs SUITE (the program directory).

e2e_socket="tallyhorn-e2e-$$"
e2e_work=$(mktemp -d)
e2e_cleanup() {
    # A program still on screen is stopped before its terminal goes, so
    # that no test leaves one running behind it.
    local pane
    if pane=$(tmux -L "$e2e_socket" display -p -t 0 '#{pane_pid}' 2>/dev/null); then
        pkill -KILL -P "$pane" 2>/dev/null || true
    fi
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

# From the master menu into stock select with a new catalog of the default
# size, up to the choice of its first security's type.
new_catalog_from_menu() {
    keys s
    wait_for "Are you starting a new catalog file"
    keys y
    wait_for "maximum number of entries"
    keys Enter
    wait_for "to select security type"
}

# The same from the start-up program.
start_with_new_catalog() {
    start_suite QX3
    wait_for "Press appropriate key for required function:"
    new_catalog_from_menu
}

# The screen with its colours and the cursor, to see that anything changed.
screen_state() {
    tmux -L "$e2e_socket" capture-pane -e -p -t 0
    tmux -L "$e2e_socket" display-message -p -t 0 '#{cursor_x},#{cursor_y},#{cursor_flag}'
}

# Sends each key on its own and waits until the screen shows its effect.
# Every menu wait empties the type-ahead, as the suite always has, and a
# program sends its screen only when it waits for the next key (the beep,
# which would send it early, is off): a key sent
# once the screen has changed is never thrown away. Up to 20 seconds a key.
keys() {
    local key before
    for key in "$@"; do
        before=$(screen_state)
        tmux -L "$e2e_socket" send-keys -t 0 "$key"
        for _ in $(seq 400); do
            [ "$(screen_state)" != "$before" ] && continue 2
            sleep 0.05
        done
        fail "the screen did not change after key: $key"
    done
}

# Waits up to 10 seconds for the text to appear on the screen.
wait_for() {
    local text=$1
    for _ in $(seq 600); do
        # Not grep -q: it would stop reading at the match and the capture,
        # cut off by SIGPIPE, would fail the pipeline under pipefail.
        screen | grep -F -- "$text" >/dev/null && return 0
        sleep 0.05
    done
    fail "waited for: $text"
}

# The price-file tool beside this driver: `files` runs its commands, and
# `write_price_fixture` runs the Python on standard input with `catalog`,
# `price_file` and `work` (the work directory) at hand.
e2e_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
files() { python3 "$e2e_dir/price_files.py" "$@"; }
write_price_fixture() {
    python3 -c 'import sys; sys.path.insert(0, sys.argv[1]); from price_files import catalog, price_file; work = sys.argv[2]; exec(sys.stdin.read())' \
        "$e2e_dir" "$e2e_work"
}

# The byte at a 1-based position of a file in the work directory, as a character.
byte_at() { dd if="$e2e_work/$1" bs=1 skip=$(($2 - 1)) count=$3 2>/dev/null; }
