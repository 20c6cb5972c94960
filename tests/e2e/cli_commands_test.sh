#!/usr/bin/env bash
# The command line's answers to good and bad command lines and damaged
# data: each case's exit status and the words its standard error must hold;
# a failure never leaves output on standard output.
set -euo pipefail
SUITE=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data() { python3 "$(dirname "$0")/report_data.py" "$@"; }

# A data directory for each kind of damage, beside a sound one.
make_data() {
    mkdir -p "$1"
    data "$1" catalog - H:ABC:ABC\ CORP
    data "$1" portfolio GROWTH HABC:10:100:1989-03-01 HABC:20:300:1989-06-01
    data "$1" prices DABC.QXP 1990-12-31:12
}
make_data "$work/sound"
make_data "$work/no-catalog" && rm "$work/no-catalog/CATALOG.POR"
make_data "$work/bad-catalog" && printf 'CAT9' | dd of="$work/bad-catalog/CATALOG.POR" conv=notrunc 2>/dev/null
make_data "$work/short-portfolio" && truncate -s 100 "$work/short-portfolio/GROWTH.POR"
make_data "$work/interrupted" && printf 'TALLYHORN INTENT 1\n' > "$work/interrupted/QXINTENT.\$\$\$"
mkdir "$work/empty-home"
printf 'Date,Close\n1990-12-31,12.5\n' >"$work/abc.csv"
printf 'Date,Open\n1990-12-31,12.5\n' >"$work/noclose.csv"

export TALLYHORN_TODAY=1991-01-04 TALLYHORN_HOME=$work/empty-home
sound="--data $work/sound --portfolios GROWTH"

# status | words of standard error | arguments (and a redirection of standard output)
cases=(
    "0||--help"
    "0||--version"
    "0||report --help"
    "0||export --help"
    "0||import-prices --help"
    "0||report --gains $sound"
    "0||report --gains $sound --format csv --types H"
    "0||report --performance --from 1990-01-01 --to 1990-12-31 $sound --format json"
    "2|unknown subcommand frobnicate|frobnicate"
    "2|unknown option --bogus|report --bogus"
    "2|unknown option --symbol|report --symbol ABC"
    "2|--to needs a value|report --to"
    "2|is not a date|report --gains --to 1990-13-01 $sound"
    "2|outside the years|report --gains --to 2060-01-01 $sound"
    "2|needs a --from date|report --performance $sound"
    "2|takes no --from date|report --gains --from 1990-01-01 $sound"
    "2|Begin. cannot be later than ending date.|report --performance --from 1990-02-01 --to 1990-01-01 $sound"
    "2|Too many portfolio names were entered!|report --data $work/sound --portfolios A,B,C,D,E,F"
    "2|Too many portfolio names were entered!|report --data $work/sound --portfolios A,B,C,D,E,F,G"
    "2|Reserved name not allowed.|report --data $work/sound --portfolios MYINDEX"
    "2|Portfolio name is too long.|report --data $work/sound --portfolios ABCDEFGHI"
    "2|Type the letters A through M only.|report --gains --types AZ $sound"
    "2|unknown format xml|report --gains --format xml $sound"
    "2|report writes --format text, csv or json|report --gains --format ledger $sound"
    "2|export writes --format hledger, ledger, beancount or csv|export --format json $sound"
    "2|unknown option --from|export --from 1990-01-01 $sound"
    "2|--currency needs a currency code|export --currency U2 $sound"
    "0||export --currency eur $sound"
    "0||export --format beancount --types A $sound"
    "2|--performance and --gains exclude each other|report --gains --performance $sound"
    "2|no active portfolio|report --gains --data $work/sound"
    "1|no control file QXSETUP3.CTL|report --gains"
    "1|no such directory|report --gains --data $work/missing --portfolios GROWTH"
    "1|NOPE.POR not found in data directory|report --gains --data $work/sound --portfolios NOPE"
    "1|File CATALOG.POR missing from data disk.|report --gains --data $work/no-catalog --portfolios GROWTH"
    "1|Catalog is unuseable-probably defective!|report --gains --data $work/bad-catalog --portfolios GROWTH"
    "1|GROWTH.POR is damaged-lots missing.|report --gains --data $work/short-portfolio --portfolios GROWTH"
    "1|was interrupted (QXINTENT.\$\$\$): start the suite|report --gains --data $work/interrupted --portfolios GROWTH"
    "1|No data was selected.|report --gains --types A $sound"
    "1|cannot write the output: No space left on device|report --gains $sound --format csv >/dev/full"
    "1|cannot write the output|report --gains $sound --format json >&-"
    "1|cannot write the output: No space left on device|export --format ledger $sound >/dev/full"
    "2|import-prices needs the CSV file to read|import-prices --data $work/sound"
    "2|unexpected argument b.csv|import-prices a.csv b.csv --data $work/sound"
    "2|unknown option --portfolios|import-prices a.csv --portfolios GROWTH --data $work/sound"
    "1|cannot read $work/none.csv: No such file or directory|import-prices $work/none.csv --data $work/sound"
    "2|has no Symbol column: name its security with --symbol|import-prices $work/abc.csv --data $work/sound"
    "1|has no Close column.|import-prices $work/noclose.csv --symbol ABC --data $work/sound"
    "1|XYZ is not in the catalog|import-prices $work/abc.csv --symbol XYZ --data $work/sound"
    "1|was interrupted|import-prices $work/abc.csv --symbol ABC --data $work/interrupted"
    "0||import-prices $work/abc.csv --symbol ABC --data $work/sound"
)

failures=0
for case in "${cases[@]}"; do
    IFS='|' read -r status words arguments <<<"$case"
    : >"$work/stdout"
    set +e
    if [[ $arguments == *">"* ]]; then
        # The case sends standard output where it says.
        eval "\"$SUITE/tallyhorn-cli\" $arguments" 2>"$work/stderr"
    else
        eval "\"$SUITE/tallyhorn-cli\" $arguments" 2>"$work/stderr" >"$work/stdout"
    fi
    got=$?
    set -e
    if [ "$got" != "$status" ] || { [ -n "$words" ] && ! grep -qF -- "$words" "$work/stderr"; }; then
        echo "FAILED: tallyhorn $arguments: status $got (wanted $status), stderr:" >&2
        cat "$work/stderr" >&2
        failures=$((failures + 1))
    elif [ "$status" != 0 ] && [ -s "$work/stdout" ]; then
        echo "FAILED: tallyhorn $arguments failed with output on standard output" >&2
        failures=$((failures + 1))
    elif [ "$status" = 0 ] && { [ ! -s "$work/stdout" ] || [ -s "$work/stderr" ]; }; then
        echo "FAILED: tallyhorn $arguments: no output, or a message on standard error" >&2
        failures=$((failures + 1))
    fi
done
[ "$failures" = 0 ]

# The launcher hands every first argument but "demo" to the command line,
# in the directory it was called from.
launcher="$(dirname "$0")/../../startup/tallyhorn"
export TALLYHORN_PROGRAMS=$SUITE
[ "$("$launcher" --version)" = "tallyhorn 3.11" ] || { echo "FAILED: the launcher's --version" >&2; exit 1; }
(cd "$work" && "$launcher" report --gains --data sound --portfolios GROWTH --format csv >"$work/stdout") ||
    { echo "FAILED: the launcher's report from a relative data directory" >&2; exit 1; }
grep -q "^GROWTH,H,COMMON STOCK,ABC," "$work/stdout" || { echo "FAILED: the launcher's report" >&2; exit 1; }
set +e
"$launcher" frobnicate 2>"$work/stderr"
got=$?
set -e
[ "$got" = 2 ] && grep -q "usage: tallyhorn" "$work/stderr" || { echo "FAILED: the launcher's usage" >&2; exit 1; }
