"""Builds and reads the suite's catalog and price history files for the
end-to-end tests: MBF singles, 16-bit integers and the record layouts."""
import math
import struct
import sys


def mbf(value):
    if value == 0:
        return bytes(4)
    mantissa, exponent = math.frexp(abs(value))
    bits = round((2 * mantissa - 1) * (1 << 23))
    if bits == 1 << 23:
        bits, exponent = 0, exponent + 1
    sign = 0x80 if value < 0 else 0
    return bytes([bits & 0xFF, (bits >> 8) & 0xFF, ((bits >> 16) & 0x7F) | sign, exponent + 128])


def single(data, at):
    """The MBF single at 0-based offset `at`."""
    if data[at + 3] == 0:
        return 0.0
    bits = data[at] | data[at + 1] << 8 | (data[at + 2] & 0x7F) << 16
    value = (1 + bits / (1 << 23)) * 2.0 ** (data[at + 3] - 129)
    return -value if data[at + 2] & 0x80 else value


def int16(data, at):
    return struct.unpack_from("<h", data, at)[0]


def catalog(entries):
    """A "CAT2" catalog of 15 entries: (symbol, name, daily, weekly) each."""
    header = bytearray(128)
    header[0:4] = b"CAT2"
    struct.pack_into("<hhh", header, 4, 128, 15, len(entries))
    struct.pack_into("<hh", header, 14, 1, 1)
    struct.pack_into("<h", header, 24, 1)
    records = [bytes(header)]
    for symbol, name, daily, weekly in entries:
        record = bytearray(128)
        record[0:1] = b"H"
        record[1:9] = (symbol.ljust(6) + "NY").encode()
        record[9:29] = name.ljust(20).encode()
        record[42] = 3
        struct.pack_into("<hh", record, 64, daily, weekly)
        records.append(bytes(record))
    records += [bytes(128)] * (15 - len(entries))
    return b"".join(records)


def price_file(interval, dates):
    """A "QXP2" file of zero-valued records with these dates, oldest first."""
    header = bytearray(32)
    header[0:4] = b"QXP2"
    struct.pack_into("<hhhhh", header, 4, 32, len(dates), len(dates), interval, len(dates))
    return bytes(header) + b"".join(mbf(date) + bytes(28) for date in dates)


def newest_record(data, age=0):
    """Date, close, high, low and volume of the newest record, or of the
    one `age` records older."""
    records = int16(data, 8)
    at = ((int16(data, 12) - 1 - age) % records + 1) * 32
    return [single(data, at)] + [single(data, at + offset) for offset in (16, 4, 8, 12)]


if __name__ == "__main__":
    command, path = sys.argv[1], sys.argv[2]
    if command == "newest":
        age = int(sys.argv[3]) if len(sys.argv) > 3 else 0
        print(" ".join("%g" % value for value in newest_record(open(path, "rb").read(), age)))
    elif command == "current-price":
        data = open(path, "rb").read()
        print("%g" % single(data, int(sys.argv[3]) * 128 + 52))
