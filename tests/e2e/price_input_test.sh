#!/usr/bin/env bash
# From the master menu into daily price input: the prices of Friday
# 4 January 1991 for two securities, saved; back at the menu, the transfer
# makes that week a weekly record in both weekly files. The files are
# decoded and checked.
set -euo pipefail
SUITE=$1
source "$(dirname "$0")/tmux_driver.sh"

# Two stocks whose files end with Thursday 3 January (daily, 10 weekdays)
# and Friday 28 December (weekly, 4 Fridays), as the stock select program
# would have made them the day before.
write_price_fixture <<'PY'
daily = [70355, 70358, 70359, 70360, 70361, 70362, 70365, 71001, 71002, 71003]
weekly = [70341, 70348, 70355, 70362]
open(work + "/CATALOG.POR", "wb").write(catalog([("AAA", "ALPHA", 10, 4), ("BBB", "BETA", 10, 4)]))
for symbol in ("AAA", "BBB"):
    open(work + "/D" + symbol + ".QXP", "wb").write(price_file(1, daily))
    open(work + "/W" + symbol + ".QXP", "wb").write(price_file(7, weekly))
PY

start_suite QX3
wait_for "MASTER MENU SCREEN"
keys d
wait_for "Date of the prices"
keys Enter
wait_for "DAILY PRICE INPUT FOR JAN-04-91"
keys Enter 1 2 Space 1 / 2 Enter 1 3 Enter 1 2 Enter 1 5 0 0 Enter
keys 4 0 . 2 5 Enter Enter Enter Enter
wait_for "That was the last security."
keys Escape
wait_for "Save the prices typed"
keys y
wait_for "MASTER MENU SCREEN"
[ "$(files newest "$e2e_work/DAAA.QXP")" = "71004 12.5 13 12 1500" ] || fail "Friday in the daily file of AAA"
[ "$(files newest "$e2e_work/DBBB.QXP")" = "71004 40.25 0 0 0" ] || fail "Friday in the daily file of BBB"
[ "$(files current-price "$e2e_work/CATALOG.POR" 1)" = "12.5" ] || fail "current price of AAA"
[ "$(files current-price "$e2e_work/CATALOG.POR" 2)" = "40.25" ] || fail "current price of BBB"

keys t
wait_for "2 securities, 2 weeks transferred."
[ "$(files newest "$e2e_work/WAAA.QXP")" = "71004 12.5 13 12 1500" ] || fail "the week in the weekly file of AAA"
[ "$(files newest "$e2e_work/WBBB.QXP")" = "71004 40.25 0 0 0" ] || fail "the week in the weekly file of BBB"
keys Enter
wait_for "MASTER MENU SCREEN"

keys q
wait_for "ENDED-0"
echo "passed"
