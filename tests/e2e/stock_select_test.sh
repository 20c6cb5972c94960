#!/usr/bin/env bash
# From the master menu into stock select: a new catalog, a mutual fund with
# daily and weekly price history files, graphics for it (whose new files
# hold no prices yet, so the chart says so and returns to the menu), back
# into stock select and out with X; the files are on disk in their sizes.
set -euo pipefail
SUITE=$1
source "$(dirname "$0")/tmux_driver.sh"

start_with_new_catalog
# The choice starts at common stocks; mutual funds come next.
keys Right Enter
wait_for "Enter the ticker symbol"
screen | grep -q "MUTUAL FUND" || fail "the chosen type is shown"
keys f u n d x Enter
wait_for "Enter name of security"
keys g r o w t h Space f u n d Enter
wait_for "Enter the industry or other category"
keys e q u i t y Enter
wait_for "How many days of data"
keys 4 0 Enter
wait_for "How many weeks of data"
keys 5 2 Enter
# Enter alone keeps the default of every remaining item.
for _ in 1 2 3 4 5 6; do
    screen | grep -q "Press appropriate key for required function:" && break
    keys Enter
done
wait_for "FUNDX"
wait_for "1/127 full"
screen | grep -q "GROWTH FUND" || fail "the new security is listed"

keys x
wait_for "MASTER MENU SCREEN"
[ "$(byte_at QXSETUP3.CTL 31 2 | od -An -tu2 | tr -d ' ')" = 0 ] || fail "no identifier back at the menu"

# Back in stock select, the catalog is stamped with a fresh diskette
# identifier, which G hands over with the selected security.
keys s
wait_for "1/127 full"
keys g
wait_for "No prices in this price history."
disk_id=$(byte_at CATALOG.POR 23 2 | od -An -tu2 | tr -d ' ')
[ "$disk_id" != 0 ] || fail "the catalog carries a diskette identifier"
[ "$(byte_at QXSETUP3.CTL 31 2 | od -An -tu2 | tr -d ' ')" = "$disk_id" ] || fail "the identifier is handed over"
keys Enter
wait_for "MASTER MENU SCREEN"
[ "$(byte_at QXSETUP3.CTL 15 1)" = "@" ] || fail "the menu consumed its letter"
[ "$(stat -c %s "$e2e_work/DFUNDX.QXP")" = $(((40 + 1) * 32)) ] || fail "daily price history of 40 records"
[ "$(stat -c %s "$e2e_work/WFUNDX.QXP")" = $(((52 + 1) * 32)) ] || fail "weekly price history of 52 records"
[ "$(byte_at CATALOG.POR 9 1 | od -An -tu1 | tr -d ' ')" = 1 ] || fail "one security in the catalog"

keys q
wait_for "ENDED-0"
echo "passed"
