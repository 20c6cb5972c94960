# Every program of the suite is linked whole, so a hand-over loads no
# library and needs no dynamic loader. Argument: the program directory.
set -euo pipefail
suite=$1
checked=0
for program in "$suite"/QX*; do
    [ -x "$program" ] || continue
    needed=$(readelf -d "$program" | grep NEEDED || true)
    if [ -n "$needed" ]; then
        echo "FAILED: $(basename "$program") loads libraries at its start:" >&2
        echo "$needed" >&2
        exit 1
    fi
    checked=$((checked + 1))
done
[ "$checked" -gt 0 ] || { echo "FAILED: no programs in $suite" >&2; exit 1; }
