"""Writes portfolio and price history files for the end-to-end report test,
byte by byte from their layouts (MBF reals, 16-bit integers, blank-padded
text).

    report_data.py DIR portfolio NAME KEY:UNITS:COST:PURCHASED[:SOLD:PROCEEDS] ...
    report_data.py DIR prices FILE DATE:PRICE ...   (oldest first)
    report_data.py DIR catalog - TYPE:SYMBOL:NAME ...  (in key order)

Dates are written YYYY-MM-DD and stored as the suite's date numbers.
"""
import datetime
import math
import struct
import sys


def date_number(text):
    day = datetime.date.fromisoformat(text)
    return (day.year - 1920) * 1000 + day.timetuple().tm_yday


def mbf(value, mantissa_bits, size):
    if value == 0:
        return bytes(size)
    fraction, exponent = math.frexp(abs(value))  # value = fraction * 2^exponent, 0.5 <= fraction < 1
    mantissa = round((fraction * 2 - 1) * (1 << mantissa_bits))
    if mantissa == 1 << mantissa_bits:
        mantissa, exponent = 0, exponent + 1
    if value < 0:
        mantissa |= 1 << (mantissa_bits)  # the sign takes the implied leading bit's place
    return mantissa.to_bytes(size - 1, "little") + bytes([exponent + 128])


def single(value):
    return mbf(value, 23, 4)


def double(value):
    return mbf(value, 55, 8)


def portfolio(path, lots):
    header = b"POR2" + struct.pack("<hhh", 64, 255, len(lots))
    records = [header.ljust(64, b"\0")]
    for lot in lots:
        fields = lot.split(":")
        key, units, cost, purchased = fields[0], float(fields[1]), float(fields[2]), fields[3]
        sold = date_number(fields[4]) if len(fields) > 4 else 0
        proceeds = float(fields[5]) if len(fields) > 5 else 0
        record = (key.ljust(8).encode() + double(units) + single(date_number(purchased)) + bytes(8) +
                  double(cost) + bytes(8) + single(sold) + bytes(8) + double(proceeds))
        records.append(record)
    with open(path, "wb") as out:
        out.write(b"".join(records))


def prices(path, dated):
    header = b"QXP2" + struct.pack("<hhhhh", 32, len(dated), len(dated), 1, len(dated))
    records = [header.ljust(32, b"\0")]
    for item in dated:
        day, price = item.split(":")
        records.append(single(date_number(day)) + bytes(12) + single(float(price)) + bytes(12))
    with open(path, "wb") as out:
        out.write(b"".join(records))


def catalog(path, entries):
    header = b"CAT2" + struct.pack("<hhh", 128, 127, len(entries))
    records = [header.ljust(128, b"\0")]
    for entry in entries:
        kind, symbol, name = entry.split(":")
        record = (kind + symbol.ljust(6) + "  " + name.ljust(20)).encode()
        records.append(record.ljust(128, b"\0"))
    records.extend([bytes(128)] * (127 - len(entries)))
    with open(path, "wb") as out:
        out.write(b"".join(records))


def main():
    directory, kind, name, *items = sys.argv[1:]
    if kind == "portfolio":
        portfolio(f"{directory}/{name}.POR", items)
    elif kind == "catalog":
        catalog(f"{directory}/CATALOG.POR", items)
    else:
        prices(f"{directory}/{name}", items)


main()
