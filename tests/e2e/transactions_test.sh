#!/usr/bin/env bash
# A day's trading through the real programs: the master menu names the
# portfolio, stock select adds a common stock and B hands it to the
# transactions program, which creates the portfolio, buys it twice, sells
# part first-in first-out and records a 3-for-2 split; after X the
# portfolio and the catalog hold exactly those lots and that split.
set -euo pipefail
SUITE=$1
source "$(dirname "$0")/tmux_driver.sh"

# The bytes from a 1-based position of a file, as hexadecimal.
hex_at() { od -An -tx1 -j $(($2 - 1)) -N "$3" "$e2e_work/$1" | tr -d ' \n'; }
# Field of a lot record (lot n is record n + 1 of 64 bytes).
lot_field() { hex_at GROWTH.POR $((64 * $1 + $2)) "$3"; }
expect_hex() {
    [ "$2" = "$3" ] || fail "$1: $2, expected $3"
}

start_suite QX3
wait_for "Press appropriate key for required function:"
keys c
wait_for "The active portfolio for update is:"
keys G R O W T H Enter
wait_for "active portfolio, now GROWTH"

keys s
wait_for "Are you starting a new catalog file"
keys y
wait_for "maximum number of entries"
keys Enter
wait_for "to select security type"
keys Enter
wait_for "Enter the ticker symbol"
screen | grep -q "COMMON STOCK" || fail "common stock is the first choice"
keys A C M E Enter
wait_for "Enter name of security"
keys A C M E Space C O Enter
for _ in $(seq 20); do
    screen | grep -q "Press appropriate key for required function:" && break
    if screen | grep -q "Continue data entry"; then keys y; else keys Enter; fi
done
wait_for "1/127 full"

keys b
wait_for "Do you want to start a new portfolio"
keys y
wait_for "What is the maximum number of entries"
keys Enter
wait_for "Do you want to buy ACME"
keys y
wait_for "Enter the date of purchase"
keys 0 6 0 1 9 0 Enter
wait_for "Enter the number of shares"
keys 1 0 0 Enter
wait_for "Enter the purchase cost basis"
keys 1 0 0 0 Enter
wait_for "Enter the current price per share"
keys 3 0 Enter
wait_for "1/255 full"

# Enter alone buys more of the selected security.
keys b
wait_for "key alone to select ACME"
keys Enter
wait_for "Enter the date of purchase"
keys 0 8 0 1 9 0 Enter
wait_for "Enter the number of shares"
keys 5 0 Enter
wait_for "Enter the purchase cost basis"
keys 6 0 0 Enter
wait_for "2/255 full"

# 120 of the 150 shares, first-in first-out, for 40.00 a share: the first
# lot is sold whole and the second broken up into 20 sold and 30 kept.
keys s
wait_for "How do you want to allocate the shares"
keys f
wait_for "(You now own  150.000 shares with a total cost of   1600.00)."
keys 1 2 0 Enter
wait_for "Please enter the date of sale"
keys 1 2 0 1 9 0 Enter
wait_for "Enter the net proceeds of sale"
keys 4 8 0 0 Enter
wait_for "3/255 full"

# A 3-for-2 split: every lot shows half as many shares again.
keys d
wait_for "Your choice?"
keys s
wait_for "Type the numbers here:"
keys 3 Enter 2 Enter
wait_for "Is this OK"
keys y
wait_for "when you see the menu."
screen | grep -q "ACME      150.000   JUN-01-90     1000.00    DEC-01-90     4000.00" || fail "sold lot after the split"
screen | grep -q "ACME       45.000   AUG-01-90      360.00       20.000      900.00" || fail "open lot after the split"
keys Enter
wait_for "3/255 full"
keys x
wait_for "MASTER MENU SCREEN"

[ "$(stat -c %s "$e2e_work/GROWTH.POR")" = 16384 ] || fail "a portfolio of 255 lots"
expect_hex "signature, length, capacity, count" "$(hex_at GROWTH.POR 1 10)" "504f52324000ff000300"
# MBF doubles: 100 = ..48 87, 20 = ..20 85, 30 = ..70 85, 1000 = ..7a 8a,
# 240 = ..70 88, 360 = ..34 89, 4000 = ..7a 8c, 800 = ..48 8a; dates are
# singles: 70152 (JUN-01-90), 70213 (AUG-01-90), 70335 (DEC-01-90).
zero8=0000000000000000
for lot in 1 2 3; do expect_hex "lot $lot key" "$(lot_field $lot 1 8)" "4841434d45202020"; done
expect_hex "lot 1 units" "$(lot_field 1 9 8)" 0000000000004887
expect_hex "lot 1 bought" "$(lot_field 1 17 4)" 00040991
expect_hex "lot 1 cost" "$(lot_field 1 29 8)" 0000000000007a8a
expect_hex "lot 1 units sold" "$(lot_field 1 37 8)" 0000000000004887
expect_hex "lot 1 sold" "$(lot_field 1 45 4)" 805f0991
expect_hex "lot 1 proceeds" "$(lot_field 1 57 8)" 0000000000007a8c
expect_hex "lot 2 units" "$(lot_field 2 9 8)" 0000000000002085
expect_hex "lot 2 bought" "$(lot_field 2 17 4)" 80220991
expect_hex "lot 2 cost" "$(lot_field 2 29 8)" 0000000000007088
expect_hex "lot 2 units sold" "$(lot_field 2 37 8)" 0000000000002085
expect_hex "lot 2 sold" "$(lot_field 2 45 4)" 805f0991
expect_hex "lot 2 proceeds" "$(lot_field 2 57 8)" 000000000000488a
expect_hex "lot 3 units" "$(lot_field 3 9 8)" 0000000000007085
expect_hex "lot 3 bought" "$(lot_field 3 17 4)" 80220991
expect_hex "lot 3 cost" "$(lot_field 3 29 8)" 0000000000003489
expect_hex "lot 3 open" "$(lot_field 3 37 28)" "$zero8$zero8$zero8${zero8:0:8}"
# The split lives in the catalog: multiplier 1.5 (00 00 40 81) and price
# 20 (00 00 20 85) in the entry, the day's date 71004 in the header.
expect_hex "multiplier and price" "$(hex_at CATALOG.POR $((128 + 49)) 8)" 0000408100002085
expect_hex "transactions date" "$(hex_at CATALOG.POR 19 4)" 00ae0a91

keys q
wait_for "ENDED-0"
echo "passed"
