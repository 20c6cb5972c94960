#!/usr/bin/env bash
# A security bought from the stock select screen: the master menu names a
# portfolio, stock select adds a common stock and hands it over with B, the
# transactions program creates the portfolio and buys it, buys it again and
# leaves; the portfolio and the catalog price are decoded from the disk.
# Back in through the master menu, a third purchase is saved at a hang-up.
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

keys x
wait_for "MASTER MENU SCREEN"
[ "$(stat -c %s "$e2e_work/GROWTH.POR")" = 2048 ] || fail "a portfolio of 31 lots"
[ "$(byte_at GROWTH.POR 1 4)" = "POR2" ] || fail "signature"
[ "$(int16_at GROWTH.POR 9)" = 2 ] || fail "two lots"
[ "$(byte_at GROWTH.POR 65 8)" = "HACME   " ] || fail "first lot's key"
[ "$(mbf_at GROWTH.POR 73 8)" = 100.000000 ] || fail "first lot's units"
[ "$(mbf_at GROWTH.POR 81 4)" = 71002.000000 ] || fail "first lot's date"
[ "$(mbf_at GROWTH.POR 93 8)" = 2000.000000 ] || fail "first lot's cost"
[ "$(byte_at GROWTH.POR 129 8)" = "HACME   " ] || fail "second lot's key"
[ "$(mbf_at GROWTH.POR 137 8)" = 50.000000 ] || fail "second lot's units"
[ "$(mbf_at GROWTH.POR 157 8)" = 1150.000000 ] || fail "second lot's cost"
[ "$(mbf_at CATALOG.POR 181 4)" = 22.500000 ] || fail "the price in the catalog entry"
[ "$(mbf_at CATALOG.POR 19 4)" = 71004.000000 ] || fail "the transactions date in the catalog header"
[ "$(byte_at QXSETUP3.CTL 15 1)" = "@" ] || fail "the menu consumed its letter"

# The master menu's B enters the same portfolio; a third purchase is saved
# when the terminal hangs up, without a prompt.
keys b
wait_for "2/ 31 full"
keys b
wait_for "key alone to select"
keys Enter
wait_for "Enter the date of purchase"
keys 0 1 0 4 9 1 Enter
wait_for "Enter the number of shares"
keys 2 5 Enter
wait_for "Enter the purchase cost basis"
keys 5 0 0 Enter
wait_for "3/ 31 full"
read -r pid name < <(ps -o pid=,comm= --ppid "$(tmux -L "$e2e_socket" display -p -t 0 '#{pane_pid}')")
[ "$name" = QXTRANS3 ] || fail "the transactions program is running (found $name)"
kill -HUP "$pid"
wait_for "ENDED-0"
[ "$(int16_at GROWTH.POR 9)" = 3 ] || fail "three lots after the hang-up"
[ "$(mbf_at GROWTH.POR 201 8)" = 25.000000 ] || fail "the third lot's units"
[ "$(byte_at QXSETUP3.CTL 15 1)" = "@" ] || fail "no hand-over written at the hang-up"
echo "passed"
