#!/usr/bin/env bash
# The exported journals read back by the real tools: hledger, ledger and
# beancount accept them, and value the assets on the report's ending date
# at the gains report's totals, market value and cost, within a cent per
# lot: on the demo data (splits, cash accounts, sales) on its last day and
# on a day before later sales and prices, and on securities whose symbols
# no tool takes as they are, one without any price and one not in the
# catalog.
set -euo pipefail
SUITE=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data() { python3 "$(dirname "$0")/report_data.py" "$@"; }
cli() { "$SUITE/tallyhorn-cli" "$@"; }
for tool in hledger ledger bean-check bean-query; do
    command -v $tool >/dev/null || { echo "FAILED: $tool is not installed (scripts/install-packages)" >&2; exit 1; }
done

export TALLYHORN_TODAY=1991-01-04 TALLYHORN_HOME=$work
mkdir "$work/DEMO"
(cd "$work" && "$SUITE/tallyhorn-demo" >/dev/null)

odd=$work/odd
mkdir "$odd"
data "$odd" catalog - A:MMKT:MONEY\ FUND H:10%BND:TEN\ PCT H:F:ONE\ LETTER H:USD:NOT\ DOLLARS H:X-:DASH\ END \
    K:9CALL:DIGIT\ FIRST H:NOPX:NO\ PRICES
data "$odd" portfolio IRA AMMKT:0:500:1990-01-02 AMMKT:0:750:1990-06-01 H10%BND:3:300:1989-03-01 \
    HF:10:100:1989-03-01 HF:5:50:1989-04-01:1990-03-01:80 HUSD:1:10:1990-01-01 HX-:2:20:1990-01-01 \
    K9CALL:100:150:1990-02-01 HNOPX:7:70:1990-01-01 HNOPX:3:60:1990-02-01 HGONE:4:40:1990-01-01
for symbol in 10%BND F USD X- 9CALL GONE; do
    data "$odd" prices "D$symbol.QXP" 1990-06-29:10.5 1990-12-31:12.25 1991-01-04:13.125
done
data "$odd" prices "W10%BND.QXP" 1990-12-28:11.875

failures=0
check() {
    local label=$1 to=$2
    shift 2
    local next
    next=$(date -d "$to + 1 day" +%F)
    cli report --gains --to "$to" --format json "$@" >"$work/report.json"
    for format in hledger ledger beancount; do
        cli export --format $format --to "$to" "$@" >"$work/journal.$format"
    done
    hledger -f "$work/journal.hledger" check || { echo "FAILED: $label: hledger check" >&2; failures=$((failures + 1)); }
    ledger -f "$work/journal.ledger" bal >/dev/null || { echo "FAILED: $label: ledger bal" >&2; failures=$((failures + 1)); }
    bean-check "$work/journal.beancount" || { echo "FAILED: $label: bean-check" >&2; failures=$((failures + 1)); }
    {
        echo "hledger $(hledger -f "$work/journal.hledger" bal Assets -V -e "$next" | tail -1) \
            $(hledger -f "$work/journal.hledger" bal Assets -B -e "$next" | tail -1)"
        echo "ledger $(ledger -f "$work/journal.ledger" bal ^Assets -V --end "${next//-//}" | tail -1) \
            $(ledger -f "$work/journal.ledger" bal ^Assets -B --end "${next//-//}" | tail -1)"
        echo "beancount $(bean-query "$work/journal.beancount" "SELECT convert(sum(position), 'USD', $to), \
            sum(cost(position)) WHERE account ~ '^Assets' AND date <= $to" | tail -1)"
    } >"$work/values"
    python3 - "$work/report.json" "$work/values" "$label" <<'PYTHON' || failures=$((failures + 1))
import json, re, sys
report = json.load(open(sys.argv[1]))
total, lots = report["total"], len(report["lots"])
ok = True
for line in open(sys.argv[2]):
    tool, rest = line.split(" ", 1)
    value, cost = (float(n) for n in re.findall(r"-?[0-9]+\.[0-9]+", rest.replace(",", ""))[:2])
    for what, mine, theirs in (("market value", value, total["market_value"]), ("cost", cost, total["cost"])):
        if abs(mine - theirs) > 0.01 * lots + 1e-9:
            print(f"FAILED: {sys.argv[3]}: {tool} {what} {mine}, the report {theirs}", file=sys.stderr)
            ok = False
sys.exit(0 if ok else 1)
PYTHON
    # The CSV of the export is the gains report's.
    cmp -s <(cli export --format csv --to "$to" "$@") <(cli report --gains --to "$to" --format csv "$@") ||
        { echo "FAILED: $label: the export's CSV is not the gains report's" >&2; failures=$((failures + 1)); }
}

check "demo" 1991-01-04 --portfolios GROWTH,INCOME
check "demo before later sales" 1990-09-28 --portfolios GROWTH,INCOME
check "demo without cash" 1991-01-04 --portfolios GROWTH,INCOME --types DEFGHIJKLM
check "odd symbols" 1991-01-04 --data "$odd" --portfolios IRA
grep -q '10%BND -> X10PCTBND' "$work/journal.beancount" || { echo "FAILED: the symbol mapping" >&2; failures=$((failures + 1)); }

# A sale price far beyond any real one (a tiny lot sold for the most a file
# holds, near 1e68) is written with all its digits.
huge=$work/huge
mkdir "$huge"
data "$huge" catalog - H:BIG:HUGE\ AMOUNTS
data "$huge" portfolio TOP HBIG:1e-30:1:1990-01-02:1990-06-01:1e38
cli export --format beancount --data "$huge" --portfolios TOP >"$work/huge.beancount"
grep -Eq '\{"TOP-1"\} @ [0-9]{68} USD$' "$work/huge.beancount" ||
    { echo "FAILED: the sale price of a huge amount" >&2; failures=$((failures + 1)); }
[ "$failures" = 0 ]
