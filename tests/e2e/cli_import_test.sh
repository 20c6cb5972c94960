#!/usr/bin/env bash
# tallyhorn import-prices on the demo data: a broker's quote download of
# several securities with a bad row stores nothing, and with --skip-bad
# stores the good rows and the catalog's current prices, which the
# reports then show; a file of one security with --symbol; and while a
# session of the suite holds the directory, nothing at all.
set -euo pipefail
SUITE=$1
source "$(dirname "$0")/tmux_driver.sh"
cli() { "$SUITE/tallyhorn-cli" "$@"; }
export TALLYHORN_TODAY=1991-01-07 TALLYHORN_HOME=$e2e_work
mkdir "$e2e_work/DEMO"
(cd "$e2e_work" && TALLYHORN_TODAY=1991-01-04 "$SUITE/tallyhorn-demo" >/dev/null)
out=$e2e_work/out
mkdir "$out"
state() { (cd "$e2e_work/DEMO" && sha1sum ./* | sort); }

cat >"$out/quotes.csv" <<'CSV'
Symbol,Date,Open,High,Low,Close,Volume
BRKWD,1991-01-07,49.5,50.5,49.25,50.125,12000
GOLD,1991-01-07,2050,2110,2040,2100,300
QUILL,1991-01-07,41,42,40,4x,1000
CSV

before=$(state)
set +e
cli import-prices "$out/quotes.csv" >"$out/stdout" 2>"$out/stderr"
status=$?
set -e
[ "$status" = 1 ] || fail "a bad row: status $status"
grep -q "quotes.csv: line 4: close '4x' is not a number (QUILL)" "$out/stderr" || fail "the bad row is named by its line"
grep -q "nothing stored" "$out/stderr" || fail "the refusal says nothing was stored"
[ ! -s "$out/stdout" ] || fail "a refused import writes no summary"
[ "$(state)" = "$before" ] || fail "a refused import changed a file"

cli import-prices "$out/quotes.csv" --skip-bad >"$out/stdout" 2>"$out/stderr" || fail "--skip-bad"
grep -q "BRKWD: 1 row, 1 stored" "$out/stdout" || fail "the summary of BRKWD"
grep -q "Current prices in the catalog: BRKWD 50.125, GOLD 2100.000" "$out/stdout" || fail "the current prices"
grep -q "line 4" "$out/stderr" || fail "the skipped row on standard error"
ls "$e2e_work/DEMO" | grep -q '\$\$\$' && fail "an import left a temporary file or its intent record"
cli report --gains --portfolios GROWTH --types HM --format csv >"$out/report.csv"
grep -q "^GROWTH,H,COMMON STOCK,BRKWD,.*,50.125,10025.00," "$out/report.csv" || fail "the report prices BRKWD on the new day"
grep -q "^GROWTH,M,PREC. METALS,GOLD,.*,2100.000," "$out/report.csv" || fail "the report prices GOLD on the new day"
# The catalog's current price, an MBF single at bytes 53-56 of the entry.
python3 - "$e2e_work/DEMO/CATALOG.POR" <<'PYTHON' || fail "the catalog's current price of BRKWD"
import sys
data = open(sys.argv[1], "rb").read()
for offset in range(128, len(data), 128):
    entry = data[offset:offset + 128]
    if entry[1:7].decode().strip() == "BRKWD":
        mantissa, exponent = int.from_bytes(entry[52:55], "little"), entry[55]
        value = (1 + (mantissa & 0x7FFFFF) / 2**23) * 2.0 ** (exponent - 129)
        sys.exit(0 if abs(value - 50.125) < 1e-6 else 1)
sys.exit(1)
PYTHON

printf 'Date,Close\n1991-01-04,40.5\n' >"$out/quill.csv"
cli import-prices "$out/quill.csv" --symbol quill --weekly >"$out/stdout" || fail "--symbol --weekly"
grep -q "weekly price histories" "$out/stdout" && grep -q "QUILL: 1 row, 1 stored" "$out/stdout" ||
    fail "the summary of a weekly import"

# A running session holds the directory: the import refuses and writes nothing.
start_suite QX3
wait_for "MASTER MENU SCREEN"
before=$(state)
set +e
cli import-prices "$out/quotes.csv" --skip-bad >"$out/stdout" 2>"$out/stderr"
status=$?
set -e
[ "$status" = 1 ] && grep -q "TALLYHORN is already running in this directory (process" "$out/stderr" ||
    fail "an import beside a session: status $status, $(cat "$out/stderr")"
[ "$(state)" = "$before" ] || fail "an import beside a session changed a file"
cli report --gains --portfolios GROWTH --format csv >/dev/null || fail "a report beside a session"
keys q
wait_for "ENDED-0"
