#!/usr/bin/env bash
# From stock select into historical data entry (E): a CSV download is
# imported into the daily file, one close is corrected, and leaving saves
# the file, which is then decoded and checked.
set -euo pipefail
SUITE=$1
source "$(dirname "$0")/tmux_driver.sh"

# A stock whose daily file of 6 records ends with Wednesday 2 January 1991.
write_price_fixture <<'PY'
open(work + "/CATALOG.POR", "wb").write(catalog([("AAA", "ALPHA", 6, 0)]))
open(work + "/DAAA.QXP", "wb").write(price_file(1, [70358, 70361, 70362, 70365, 71001, 71002]))
PY
# Newest first, semicolons, as a data site writes it; Saturday 29
# December is no day of the file.
cat > "$e2e_work/alpha.csv" <<'CSV'
"Date";"Open";"High";"Low";"Close";"Volume"
"1991-01-04";"1";"12.5";"11.5";"12.25";"3000"
"1991-01-03";"1";"11";"10";"10.5";"2500"
"1990-12-29";"1";"1";"1";"1";"1"
"1990-12-28";"1";"9.5";"8.5";"9";"900"
CSV

start_suite QX3
wait_for "MASTER MENU SCREEN"
keys s
wait_for "STOCK SELECT SCREEN"
keys e
wait_for "HISTORICAL DATA OF AAA  ALPHA  -  DAILY"
keys i
wait_for "Name or path of the CSV file to import"
keys a l p h a . c s v Enter
wait_for "Rows to store:                   3"
wait_for "Rows outside the series:         1"
keys y
wait_for "JAN-04-91        12.250"
# The close of Thursday 3 January, one row above the newest.
keys Up c
wait_for "New close of JAN-03-91"
keys 1 0 . 7 5 Enter
wait_for "JAN-03-91        10.750"
# A 2-for-1 split traded from Thursday 3 January on: the adjustment saves
# the history with the import and the correction.
keys a
wait_for "Ex-date (first day at new price)"
keys 0 1 0 3 9 1 Enter
wait_for "New shares for each old share"
keys 2 Enter
wait_for "To change: 1 record of the daily file."
keys y
wait_for "Prices before JAN-03-91 adjusted."
keys x
wait_for "MASTER MENU SCREEN"

[ "$(files newest "$e2e_work/DAAA.QXP")" = "71004 12.25 12.5 11.5 3000" ] || fail "Friday 4 January"
[ "$(files newest "$e2e_work/DAAA.QXP" 1)" = "71003 10.75 11 10 2500" ] || fail "Thursday 3 January, corrected"
[ "$(files newest "$e2e_work/DAAA.QXP" 2)" = "71002 0 0 0 0" ] || fail "Wednesday 2 January, as it was"
[ "$(files newest "$e2e_work/DAAA.QXP" 5)" = "70362 4.5 4.75 4.25 1800" ] || fail "Friday 28 December, adjusted"

keys q
wait_for "ENDED-0"
echo "passed"
