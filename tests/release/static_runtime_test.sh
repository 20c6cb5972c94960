# Every program of the suite carries its own C++ runtime and libgcc, so a
# hand-over does not load them again. Argument: the program directory.
set -euo pipefail
suite=$1
checked=0
for program in "$suite"/QX*; do
    [ -x "$program" ] || continue
    needed=$(readelf -d "$program" | grep NEEDED || true)
    if grep -qE 'libstdc\+\+|libgcc_s' <<<"$needed"; then
        echo "FAILED: $(basename "$program") loads the runtime dynamically:" >&2
        echo "$needed" >&2
        exit 1
    fi
    checked=$((checked + 1))
done
[ "$checked" -gt 0 ] || { echo "FAILED: no programs in $suite" >&2; exit 1; }
