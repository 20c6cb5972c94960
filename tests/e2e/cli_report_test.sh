#!/usr/bin/env bash
# The command line's reports against the reports program on the demo data:
# its text is the printout's lines, and the lots and totals of its CSV and
# JSON are those the printout shows. It reads beside a running session and
# leaves every file as it was.
set -euo pipefail
SUITE=$1
source "$(dirname "$0")/tmux_driver.sh"
check() { python3 "$(dirname "$0")/cli_report_check.py" "$@"; }

export TALLYHORN_TODAY=1991-01-04 TALLYHORN_HOME=$e2e_work
mkdir "$e2e_work/DEMO"
# What the commands write, apart from the data.
out=$e2e_work/out
mkdir "$out"
(cd "$e2e_work" && "$SUITE/tallyhorn-demo" >/dev/null)
cli() { "$SUITE/tallyhorn-cli" "$@"; }

# Prints the report of the dates typed (six digits each, or nothing) with
# the reports program, into the printer file named.
print_report() {
    local printout=$1 begin=$2
    export TALLYHORN_PRINTER=$printout
    start_suite QX3
    wait_for "MASTER MENU SCREEN"
    keys r
    wait_for "do you wish to accept these"
    keys y Enter
    wait_for "Beginning report date"
    keys $begin Enter Enter
    wait_for "Accept these date"
    keys y
    wait_for "full"
    keys p
    wait_for "Do you wish to pause between pages"
    keys n
    wait_for "Press appropriate key for required function:"
    # The session stays: the command line reads beside it.
}

print_report "$out/gains.prn" ""
before=$(cd "$e2e_work" && find . -path ./out -prune -o -type f -exec sha1sum {} + | sort)
cli report --gains --portfolios GROWTH,INCOME > "$out/gains.txt" || fail "text report beside a session"
cli report --gains --portfolios GROWTH,INCOME --format csv > "$out/gains.csv"
cli report --gains --portfolios GROWTH,INCOME --format json > "$out/gains.json"
after=$(cd "$e2e_work" && find . -path ./out -prune -o -type f -exec sha1sum {} + | sort)
[ "$before" = "$after" ] || fail "a report changed a file beside the session"
keys q
wait_for "ENDED-0"
tmux -L "$e2e_socket" kill-server
e2e_socket="$e2e_socket-performance"

print_report "$out/performance.prn" "0 7 0 1 9 0"
cli report --performance --from 1990-07-01 --portfolios GROWTH,INCOME > "$out/performance.txt"
cli report --performance --from 1990-07-01 --portfolios GROWTH,INCOME --format csv > "$out/performance.csv"
cli report --performance --from 1990-07-01 --portfolios GROWTH,INCOME --format json > "$out/performance.json"
keys q
wait_for "ENDED-0"

for report in gains performance; do
    check "$report" "$out/$report.prn" "$out/$report.txt" "$out/$report.csv" "$out/$report.json" || fail "the $report report differs from the printout"
done
