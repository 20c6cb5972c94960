#!/usr/bin/env bash
# The command line's gains of a tax year and the returns of a performance
# report: the sales of the year with their terms and wash-sale marks, in
# each format, a year without sales, and the returns as top-level JSON keys.
set -euo pipefail
SUITE=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data() { python3 "$(dirname "$0")/report_data.py" "$@"; }
fail() {
    echo "FAILED: $*" >&2
    exit 1
}

data "$work" catalog - H:ABC:ABC\ CORP H:XYZ:XYZ\ INC
# ABC sold at a loss and bought again 17 days later in the other portfolio;
# XYZ bought and sold within the year at a gain, and a lot sold in 1989.
data "$work" portfolio GROWTH HABC:10:1000:1988-05-01:1990-03-15:800 HXYZ:5:400:1989-01-02:1989-12-20:300 \
    HXYZ:5:500:1990-01-10:1990-06-01:650
data "$work" portfolio IRA HABC:10:900:1990-04-01
data "$work" prices DABC.QXP 1989-12-29:95 1990-12-31:100
export TALLYHORN_TODAY=1991-01-04 TALLYHORN_HOME=$work
cli() { "$SUITE/tallyhorn-cli" "$@" --data "$work"; }

cli gains --year 1990 --portfolios GROWTH,IRA --format csv > "$work/gains.csv" || fail "gains as CSV"
diff - "$work/gains.csv" <<'CSV' || fail "the year's sales as CSV"
portfolio,symbol,name,type,units,purchase_date,sale_date,proceeds,cost,gain,term,wash_sale
GROWTH,ABC,ABC CORP,H,10.000,1988-05-01,1990-03-15,800.00,1000.00,-200.00,long,yes
GROWTH,XYZ,XYZ INC,H,5.000,1990-01-10,1990-06-01,650.00,500.00,150.00,short,no
CSV

cli gains --year 1990 --portfolios GROWTH,IRA --format json > "$work/gains.json" || fail "gains as JSON"
python3 - "$work/gains.json" <<'PY' || fail "the year's totals as JSON"
import json, sys
report = json.load(open(sys.argv[1]))
assert report["year"] == 1990 and len(report["sales"]) == 2, report
totals = report["totals"]
assert totals["short"] == {"lots": 1, "proceeds": 650, "cost": 500, "gain": 150}, totals
assert totals["long"]["gain"] == -200 and totals["all"]["lots"] == 2, totals
assert totals["wash_sale_losses"] == -200, totals
PY

cli gains --year 1990 --portfolios GROWTH,IRA > "$work/gains.txt" || fail "gains as text"
grep -q "GAINS/LOSSES REALIZED IN THE TAX YEAR 1990" "$work/gains.txt" || fail "the text's title"
grep -q "WASH SALE" "$work/gains.txt" || fail "the text's wash-sale mark"

# A year without sales: its empty table and zero totals, and no failure.
[ "$(cli gains --year 1991 --portfolios GROWTH,IRA --format csv | wc -l)" = 1 ] || fail "a year without sales"
cli gains --year 1991 --portfolios GROWTH,IRA --format json | python3 -c '
import json, sys
report = json.load(sys.stdin)
assert report["sales"] == [] and report["totals"]["all"]["lots"] == 0, report' || fail "a year without sales as JSON"

cli report --performance --from 1990-01-01 --to 1990-12-31 --portfolios IRA --format json > "$work/performance.json"
python3 - "$work/performance.json" <<'PY' || fail "the returns as JSON keys"
import json, sys
report = json.load(open(sys.argv[1]))
# Bought on 1 April for 900 (no close that day: valued at its cost), worth
# 1,000 at the end: 11.11% time-weighted; the money was in for 274 of the
# 364 days, (1000 / 900) ^ (365 / 274) - 1 = 15.07% a year.
assert abs(report["time_weighted_return_pct"] - 11.11) < 0.005, report
assert abs(report["money_weighted_return_pct"] - 15.07) < 0.005, report
assert report["period_days"] == 364 and not report["time_weighted_return_annualised"], report
assert report["reconciliation"]["balances"] is True, report
PY

# Wrong command lines: the usage and status 2, nothing on standard output.
for arguments in "gains" "gains --year 19x0" "gains --year 1919" "gains --year 1990 --format ledger" \
    "gains --year 1990 --from 1990-01-01"; do
    set +e
    out=$("$SUITE/tallyhorn-cli" $arguments --portfolios GROWTH --data "$work" 2>/dev/null)
    status=$?
    set -e
    [ "$status" = 2 ] && [ -z "$out" ] || fail "tallyhorn $arguments: status $status"
done
