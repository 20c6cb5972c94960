#!/usr/bin/env bash
# A security bought from the stock select screen: the master menu names a
# portfolio, stock select adds a common stock and hands it over with B, the
# transactions program creates the portfolio and buys it, buys it again,
# sells part first-in first-out, records a 3-for-2 split and leaves; the
# portfolio and the catalog's price and multiplier are decoded from the disk.
# Back in through the master menu, a fourth purchase is saved at a hang-up.
set -euo pipefail
SUITE=$1
source "$(dirname "$0")/tmux_driver.sh"

# A little-endian int16 and the MBF single or double at a 1-based position.
int16_at() { byte_at "$1" "$2" 2 | od -An -tu2 | tr -d ' '; }
mbf_at() {
    python3 - "$e2e_work/$1" "$2" "$3" <<'PY'
import sys
data = open(sys.argv[1], "rb").read()
at, width = int(sys.argv[2]) - 1, int(sys.argv[3])
b = data[at:at + width]
exponent = b[-1]
if exponent == 0:
    print(0)
else:
    mantissa = int.from_bytes(b[:-1], "little")
    sign = -1 if mantissa & (1 << (8 * (width - 1) - 1)) else 1
    bits = 8 * (width - 1) - 1
    fraction = mantissa & ((1 << bits) - 1)
    print(f"{sign * (1 + fraction / 2 ** bits) * 2.0 ** (exponent - 129):.6f}")
PY
}

start_suite QX3
# All the programs send, for the progress texts that later frames overwrite.
output=$e2e_work/terminal-output
tmux -L "$e2e_socket" pipe-pane -t 0 -o "cat >> $output"
wait_for "Press appropriate key for required function:"
keys c
wait_for "The active portfolio for update is:"
keys g r o w t h Enter
wait_for "GROWTH"

new_catalog_from_menu
keys Enter
wait_for "Enter the ticker symbol"
keys a c m e Enter
wait_for "Enter name of security"
keys a c m e Space c o Enter
for _ in $(seq 20); do
    screen | grep -q "Press appropriate key for required function:" && break
    keys Enter
done
wait_for "1/127 full"

keys b
wait_for "Do you want to start a new portfolio"
keys y
wait_for "What is the maximum number of entries"
keys 3 1 Enter
wait_for "Do you want to buy ACME"
keys y
wait_for "Enter the date of purchase"
keys 0 1 0 2 9 1 Enter
wait_for "Enter the number of shares"
keys 1 0 0 Enter
wait_for "Enter the purchase cost basis"
keys 2 0 0 0 Enter
wait_for "Enter the current price"
keys 2 2 . 5 Enter
wait_for "1/ 31 full"
screen | grep -q " ACME      100.000   JAN-02-91     2000.00       22.500     2250.00      250.00" \
    || fail "the bought lot's row"

# Another purchase of the selected security: Enter alone at the symbol.
keys b
wait_for "key alone to select"
keys Enter
wait_for "Enter the date of purchase"
keys 0 1 0 3 9 1 Enter
wait_for "Enter the number of shares"
keys 5 0 Enter
wait_for "Enter the purchase cost basis"
keys 1 1 5 0 Enter
wait_for "2/ 31 full"
screen | grep -q "POSITIONS CURRENTLY OPEN          3150.00                   3375.00      225.00" \
    || fail "the open totals"

# 120 of the 150 shares first-in first-out, today, for 20.00 a share: the
# first lot is sold whole, the second broken up into 20 sold and 30 kept,
# the cost of the smaller part 1150 x 20 / 50 = 460.
keys s
wait_for "How do you want to allocate the shares"
keys f
wait_for "(You now own  150.000 shares with a total cost of   3150.00)."
keys 1 2 0 Enter
wait_for "Please enter the date of sale"
keys 0 1 0 4 9 1 Enter
wait_for "Enter the net proceeds of sale"
keys 2 4 0 0 Enter
wait_for "3/ 31 full"
screen | grep -q "POSITIONS CLOSED THIS YR.         2460.00                   2400.00      -60.00" \
    || fail "the closed totals"

# A 3-for-2 split: every lot, the sold ones too, shows half as many shares
# again, and the price falls to two thirds.
keys d
wait_for "Your choice?"
keys s
wait_for "Type the numbers here:"
keys 3 Enter 2 Enter
wait_for "Is this OK"
keys y
wait_for "when you see the menu."
screen | grep -q " ACME      150.000   JAN-02-91     2000.00    JAN-04-91     2000.00        0.00" \
    || fail "the first lot after the split"
screen | grep -q " ACME       30.000   JAN-03-91      460.00    JAN-04-91      400.00      -60.00" \
    || fail "the sold part after the split"
screen | grep -q " ACME       45.000   JAN-03-91      690.00       15.000      675.00      -15.00" \
    || fail "the open remainder after the split"
keys Enter
wait_for "3/ 31 full"

keys x
wait_for "MASTER MENU SCREEN"
for text in "One moment please, reading the catalog ..." "One moment please, writing portfolio data ..."; do
    grep -qF "$text" "$output" || fail "\"$text\" reached the terminal"
done
[ "$(stat -c %s "$e2e_work/GROWTH.POR")" = 2048 ] || fail "a portfolio of 31 lots"
[ "$(byte_at GROWTH.POR 1 4)" = "POR2" ] || fail "signature"
[ "$(int16_at GROWTH.POR 9)" = 3 ] || fail "three lots"
for lot in 1 2 3; do
    [ "$(byte_at GROWTH.POR $((64 * lot + 1)) 8)" = "HACME   " ] || fail "lot $lot's key"
done
# Lot n's field at byte b of its record lies at 64 n + b.
lot_at() { mbf_at GROWTH.POR $((64 * $1 + $2)) "$3"; }
[ "$(lot_at 1 9 8)" = 100.000000 ] || fail "first lot's units"
[ "$(lot_at 1 17 4)" = 71002.000000 ] || fail "first lot's date"
[ "$(lot_at 1 29 8)" = 2000.000000 ] || fail "first lot's cost"
[ "$(lot_at 1 37 8)" = 100.000000 ] || fail "first lot's units sold"
[ "$(lot_at 1 45 4)" = 71004.000000 ] || fail "first lot's sale date"
[ "$(lot_at 1 57 8)" = 2000.000000 ] || fail "first lot's proceeds"
[ "$(lot_at 2 9 8)" = 20.000000 ] || fail "sold part's units"
[ "$(lot_at 2 17 4)" = 71003.000000 ] || fail "sold part's date"
[ "$(lot_at 2 29 8)" = 460.000000 ] || fail "sold part's cost"
[ "$(lot_at 2 37 8)" = 20.000000 ] || fail "sold part's units sold"
[ "$(lot_at 2 45 4)" = 71004.000000 ] || fail "sold part's sale date"
[ "$(lot_at 2 57 8)" = 400.000000 ] || fail "sold part's proceeds"
[ "$(lot_at 3 9 8)" = 30.000000 ] || fail "remainder's units"
[ "$(lot_at 3 17 4)" = 71003.000000 ] || fail "remainder's date"
[ "$(lot_at 3 29 8)" = 690.000000 ] || fail "remainder's cost"
[ "$(byte_at GROWTH.POR $((64 * 3 + 37)) 28 | tr -d '\0')" = "" ] || fail "the remainder is open"
[ "$(mbf_at CATALOG.POR 177 4)" = 1.500000 ] || fail "the multiplier in the catalog entry"
[ "$(mbf_at CATALOG.POR 181 4)" = 15.000000 ] || fail "the price in the catalog entry"
[ "$(mbf_at CATALOG.POR 19 4)" = 71004.000000 ] || fail "the transactions date in the catalog header"
[ "$(byte_at QXSETUP3.CTL 15 1)" = "@" ] || fail "the menu consumed its letter"

# The master menu's B enters the same portfolio; a third purchase is saved
# when the terminal hangs up, without a prompt.
keys b
wait_for "3/ 31 full"
keys b
wait_for "key alone to select"
keys Enter
wait_for "Enter the date of purchase"
keys 0 1 0 4 9 1 Enter
wait_for "Enter the number of shares"
keys 2 5 Enter
wait_for "Enter the purchase cost basis"
keys 5 0 0 Enter
wait_for "4/ 31 full"
read -r pid name < <(ps -o pid=,comm= --ppid "$(tmux -L "$e2e_socket" display -p -t 0 '#{pane_pid}')")
[ "$name" = QXTRANS3 ] || fail "the transactions program is running (found $name)"
kill -HUP "$pid"
wait_for "ENDED-0"
[ "$(int16_at GROWTH.POR 9)" = 4 ] || fail "four lots after the hang-up"
[ "$(mbf_at GROWTH.POR 265 8)" = 16.666667 ] || fail "the fourth lot's raw units: 25 shares at the split's multiplier of 1.5"
[ "$(byte_at QXSETUP3.CTL 15 1)" = "@" ] || fail "no hand-over written at the hang-up"
echo "passed"
