#!/usr/bin/env bash
# From the master menu into the reports: a common stock added in stock
# select, bought into two portfolios by the transactions program, its daily
# price history filled by the test; then R, both report formats and their
# totals on the screen, the printout in the printer file, and back to the
# menu with the portfolio names remembered.
set -euo pipefail
SUITE=$1
source "$(dirname "$0")/tmux_driver.sh"
data() { python3 "$(dirname "$0")/report_data.py" "$e2e_work" "$@"; }

# Answers the transactions program's questions for a lot of ABC, from the
# symbol on.
buy_abc() {
    local date=$1 shares=$2 cost=$3 count=$4
    wait_for "Enter the ticker symbol"
    keys a b c Enter
    wait_for "Enter the date of purchase"
    keys $date Enter
    wait_for "Enter the number of shares"
    keys $shares Enter
    wait_for "Enter the purchase cost basis"
    keys $cost Enter
    wait_for "$count/ 31 full"
}

start_suite QX3
wait_for "Press appropriate key for required function:"
keys c
wait_for "The active portfolio for update is:"
keys g r o w t h Enter
wait_for "GROWTH"
keys s
wait_for "Are you starting a new catalog file"
keys y
wait_for "maximum number of entries"
keys Enter
wait_for "to select security type"
keys Enter
wait_for "Enter the ticker symbol"
keys a b c Enter
wait_for "Enter name of security"
keys a b c Space c o r p Enter
# Enter alone keeps the default of the items before and after the capacities.
for _ in $(seq 10); do
    screen | grep -q "How many days of data" && break
    keys Enter
done
keys 4 0 Enter
wait_for "How many weeks of data"
keys 4 0 Enter
for _ in $(seq 10); do
    screen | grep -q "Press appropriate key for required function:" && break
    keys Enter
done
wait_for "1/127 full"

# GROWTH: bought from stock select, then once more in the transactions program.
keys b
wait_for "Do you want to start a new portfolio"
keys y
wait_for "What is the maximum number of entries"
keys 3 1 Enter
wait_for "Do you want to buy ABC"
keys y
wait_for "Enter the date of purchase"
keys 0 3 0 1 8 9 Enter
wait_for "Enter the number of shares"
keys 1 0 0 Enter
wait_for "Enter the purchase cost basis"
keys 1 0 0 0 Enter
wait_for "Enter the current price"
keys 1 2 Enter
wait_for "1/ 31 full"
keys b
buy_abc "0 6 0 1 8 9" "5 0" "4 0 0" 2
keys x
wait_for "MASTER MENU SCREEN"

# IRA: from the master menu.
keys c
wait_for "The active portfolio for update is:"
keys i r a Enter
wait_for "IRA"
keys b
wait_for "Do you want to start a new portfolio"
keys y
wait_for "What is the maximum number of entries"
# A new portfolio starts with a purchase.
keys 3 1 Enter
buy_abc "0 4 0 3 8 9" "1 0 0" "9 0 0" 1
keys x
wait_for "MASTER MENU SCREEN"

# 11.00 at the beginning of 1990, 12.10 at its end (a Monday, so the
# beginning price is Friday's).
data prices DABC.QXP 1989-12-29:11 1990-12-28:12 1990-12-31:12.10

keys r
# The active portfolio is offered; GROWTH is typed after it.
wait_for "Type the new portfolio names here: IRA"
keys g r o w t h Enter
wait_for "Type the letters that correspond"
keys Enter
wait_for "Beginning report date"
keys 0 1 0 1 9 0 Enter
wait_for "Ending report date"
keys 1 2 3 1 9 0 Enter
wait_for "Accept these date(s)"
keys y
wait_for "PORTFOLIO PERFORMANCE"
wait_for "  3/999 full"
# 100 units from 1,100.00 to 1,210.00 over the year: 10.00%.
screen | grep -E -q "1,000.00 +11.000 +1,100.00 +110.00\(G\)" || fail "the first lot's beginning value and gain"
screen | grep -q " 10.00%" || fail "the annual appreciation"

keys t
wait_for "NET UNREALIZED DOLLAR GAIN/LOSS ON SECURITIES THAT ARE STILL OWNED"
screen | grep -E -q "^COMMON STOCK +2,750.00 +2,300.00 +3,025.00 +2,300.00  10.00%" || fail "the performance totals"
keys Tab
wait_for "*** WARNING ***"
screen | grep -E -q "^TOTALS +3,025.00 +2,300.00" || fail "the gains totals"
keys Escape
wait_for "PORTFOLIO GAINS/LOSSES SINCE PURCHASE, BY TAX LOT"

keys p
wait_for "Do you wish to pause between pages"
keys n
wait_for "Press appropriate key for required function:"
printout="$e2e_work/LPT1.PRN"
[ -f "$printout" ] || fail "the printout went to the printer file"
grep -q "PORTFOLIO GAINS/LOSSES SINCE PURCHASE, BY TAX LOT" "$printout" || fail "the printout's title"
grep -E -q "^TOTALS +3,025.00 +2,300.00" "$printout" || fail "the printed totals"
[ "$(grep -c "ABC CORP" "$printout")" = 3 ] || fail "three lots printed"

keys x
wait_for "MASTER MENU SCREEN"
[ "$(byte_at QXSETUP3.CTL 65 16)" = "IRA     GROWTH  " ] || fail "the portfolio names are remembered"
keys q
wait_for "ENDED-0"
