#!/usr/bin/env bash
# Lists the cases of every test program given and names each one whose
# parameter prints as raw bytes (it lacks a PrintTo).
set -euo pipefail
status=0
for program in "$@"; do
    list=$("$program" --gtest_list_tests)
    unreadable=$(awk '/^[^ ]/ { suite = $1 } /^  / && /-byte object/ { print suite $1 }' <<<"$list")
    if [ -n "$unreadable" ]; then
        echo "$(basename "$program"): cases whose parameter prints as bytes:"
        echo "$unreadable"
        status=1
    fi
done
exit $status
