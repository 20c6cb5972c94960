#!/usr/bin/env bash
# Stock select into the chart: two mutual funds with daily prices, the
# second tagged for relative strength, G on the first draws its chart with
# the newest close under the cursor, R adds the relative strength, X
# returns to the master menu; the chart leaves every data file as it was.
set -euo pipefail
SUITE=$1
FILL_PRICES=$2
source "$(dirname "$0")/tmux_driver.sh"

# A mutual fund with 40 days and 31 weeks of price history.
add_fund() {
    local symbol=$1
    wait_for "to select security type"
    keys Right Enter
    wait_for "Enter the ticker symbol"
    # shellcheck disable=SC2046
    keys $(echo "$symbol" | sed 's/./& /g') Enter
    wait_for "Enter name of security"
    keys f u n d Space "$(echo "$symbol" | tail -c 2 | head -c 1)" Enter
    wait_for "Enter the industry or other category"
    keys e q u i t y Enter
    wait_for "How many days of data"
    keys 4 0 Enter
    wait_for "How many weeks of data"
    keys 3 1 Enter
    for _ in 1 2 3 4 5 6; do
        screen | grep -q "Press appropriate key for required function:" && break
        keys Enter
    done
}

start_with_new_catalog
add_fund FUNDA
wait_for "1/127 full"
keys a
add_fund FUNDB
wait_for "2/127 full"

"$FILL_PRICES" "$e2e_work/DFUNDA.QXP" 20
"$FILL_PRICES" "$e2e_work/DFUNDB.QXP" 10

# FUNDB, the newest added, is selected: tag it, then chart FUNDA.
keys t
wait_for "for rel.strength"
keys Up g
wait_for "FUNDA  FUND A  DAILY"
# Stock select has written the catalog with the selection and the tag.
# (The catalog is stock select's again once the chart returns there; the
# graphics tests show that the chart leaves it as it was.)
before=$(cd "$e2e_work" && md5sum DFUNDA.QXP DFUNDB.QXP WFUNDA.QXP WFUNDB.QXP)
screen | grep -q "Close 20.000" || fail "the newest record is under the cursor"
screen | grep -q "Volume 1000" || fail "with its volume"
screen | grep -qE "^ +2[0-4]\S" || fail "a price scale of whole numbers"
screen | grep -q "DEC" || fail "month names under the chart"

keys r
wait_for "RS vs FUNDB"
keys Left
wait_for "Close 20.100"
keys x
wait_for "STOCK SELECT SCREEN"
after=$(cd "$e2e_work" && md5sum DFUNDA.QXP DFUNDB.QXP WFUNDA.QXP WFUNDB.QXP)
[ "$before" = "$after" ] || fail "the chart changed a data file"
keys x
wait_for "MASTER MENU SCREEN"
[ "$(byte_at QXSETUP3.CTL 15 1)" = "@" ] || fail "the menu consumed its letter"

keys q
wait_for "ENDED-0"
echo "passed"
