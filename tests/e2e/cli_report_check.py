"""Checks the command line's report against the reports program's printout
of the same selection:

    cli_report_check.py gains|performance PRINTOUT TEXT CSV JSON

The text must be the printout's lines without its page breaks. The lots of
the CSV and JSON must carry the printout's cost and values, and the JSON's
totals must be the printout's totals rows; the sums are computed here from
the printed lot lines and compared with the printed TOTALS row as well.
"""
import csv
import json
import sys

# Columns (1-based, inclusive) of the printed money fields of a lot.
GAINS = {"cost": (23, 35, 0), "market_value": (47, 59, 0)}
PERFORMANCE = {"cost": (25, 37, 0), "begin_value": (49, 61, 0), "end_value": (49, 61, 1)}


def pages(path):
    with open(path, encoding="ascii") as printout:
        text = printout.read().replace("\r\n", "\n")
    # Every line ends in a line end, so each page's last split is empty.
    return [page.split("\n")[:-1] for page in text.rstrip("\f").split("\f")]


def unpaged(printed):
    """The printout as one page: later pages lose their title and headings."""
    lines = list(printed[0])
    for page in printed[1:]:
        heading = 4 if len(page) > 1 and page[1].startswith(("NAME OF SECURITY",)) else 1
        body = page[heading:]
        if heading == 1:
            # The totals on a page of their own: the rule before them.
            lines += ["", "", "-" * 79]
        lines += body
    while lines and lines[-1] == "":
        lines.pop()
    return lines


def amount(line, first, last):
    text = line[first - 1:last].strip().replace(",", "")
    return float(text) if text and text not in ("purchased", "item sold") else None


def lot_lines(lines):
    """The two lines of each lot, between the headings and the totals."""
    body = lines[4:lines.index("-" * 79, 4)]
    while body and body[-1] == "":
        body.pop()
    return [body[i:i + 2] for i in range(0, len(body), 3)]


def close(a, b):
    return a is not None and b is not None and abs(a - b) < 0.005


def main():
    report, printout, text_path, csv_path, json_path = sys.argv[1:]
    printed = unpaged(pages(printout))
    with open(text_path, encoding="utf-8") as text_file:
        text = text_file.read().rstrip("\n").split("\n")
    if text != printed:
        for number, (mine, theirs) in enumerate(zip(text, printed), 1):
            if mine != theirs:
                print(f"line {number}:\n  cli:      {mine!r}\n  printout: {theirs!r}")
                break
        print(f"{len(text)} lines against {len(printed)}")
        return 1
    columns = GAINS if report == "gains" else PERFORMANCE
    lots = lot_lines(printed)
    with open(csv_path, encoding="utf-8") as csv_file:
        rows = list(csv.DictReader(csv_file))
    with open(json_path, encoding="utf-8") as json_file:
        document = json.load(json_file)
    if len(rows) != len(lots) or len(document["lots"]) != len(lots):
        print(f"{len(rows)} CSV rows and {len(document['lots'])} JSON lots for {len(lots)} printed lots")
        return 1
    sums = {}
    for lines, row, lot in zip(lots, rows, document["lots"]):
        for key, (first, last, line) in columns.items():
            shown = amount(lines[line], first, last)
            mine = float(row[key]) if row[key] else None
            if shown is None and mine is None:
                continue
            if not close(shown, mine) or not close(mine, lot[key]):
                print(f"{key} of {row['symbol']}: printed {shown}, CSV {row[key]}, JSON {lot[key]}")
                return 1
            sums[key] = sums.get(key, 0) + shown
    totals = next(line for line in printed if line.startswith("TOTALS"))
    total = document["total"]
    # Each total: its printed columns and the lot column that sums to it.
    if report == "gains":
        expected = {"market_value": ((14, 26), "market_value"), "cost": ((36, 48), None)}
    else:
        expected = {"begin_market_value": ((13, 25), "begin_value"), "end_market_value": ((39, 51), "end_value")}
    for key, ((first, last), lot_key) in expected.items():
        value = amount(totals, first, last)
        if not close(total[key], value):
            print(f"total {key}: JSON {total[key]}, printed {value}")
            return 1
        if lot_key and not close(round(sums.get(lot_key, 0), 2), value):
            print(f"total {key}: the printed lots sum to {sums.get(lot_key, 0)}, printed {value}")
            return 1
    return 0


sys.exit(main())
